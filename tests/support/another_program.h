// A call another of the hospital's programs makes (Billing printing its
// processing sheet), which a test makes in its place: the watch every window
// test runs under (test_main.cpp) holds the ward program's own calls only.
#pragma once

class AnotherProgramsCall {
public:
    AnotherProgramsCall() { ++depth(); }
    ~AnotherProgramsCall() { --depth(); }
    AnotherProgramsCall(const AnotherProgramsCall&) = delete;
    AnotherProgramsCall& operator=(const AnotherProgramsCall&) = delete;

    static bool underWay() { return depth() > 0; }

private:
    static int& depth() {
        static int calls = 0;
        return calls;
    }
};
