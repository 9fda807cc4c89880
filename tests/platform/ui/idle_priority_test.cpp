// A helper thread lowered to idle priority (the heap grown ahead, the
// background picture read ahead) gives the core to the window thread.
#include "platform/ui/idle_priority.h"

#include <gtest/gtest.h>

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

TEST(IdlePriority, LowersOnlyTheCallingThread) {
#if !defined(__linux__)
    GTEST_SKIP() << "the idle class is Linux's";
#else
    int policy = -1;
    std::thread([&policy] {
        ui::LowerThisThreadToIdle();
        policy = sched_getscheduler(0);
    }).join();
    EXPECT_EQ(policy, SCHED_IDLE);
    EXPECT_NE(sched_getscheduler(0), SCHED_IDLE) << "the window thread keeps its priority";
#endif
}

}  // namespace
