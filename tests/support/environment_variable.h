// A variable of the environment that the program reads, set or cleared by a
// test for as long as it lives and then put back as it was: a test reads what
// it set, whatever the shell that started the tests holds (a developer's
// WARDSTATION_DATA, say).
#pragma once

#include <QByteArray>
#include <QtGlobal>

class EnvironmentVariable {
public:
    // Cleared until set.
    explicit EnvironmentVariable(const char* name)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
        qunsetenv(name_);
    }
    EnvironmentVariable(const char* name, const QByteArray& value) : EnvironmentVariable(name) { set(value); }
    ~EnvironmentVariable() {
        if (wasSet_)
            qputenv(name_, was_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void set(const QByteArray& value) { qputenv(name_, value); }
    void clear() { qunsetenv(name_); }

private:
    const char* name_;
    bool wasSet_;
    QByteArray was_;
};
