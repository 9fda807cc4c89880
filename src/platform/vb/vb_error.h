// A VB run-time error (number and description), so a handler's error trap
// shows what the original program would have shown.
#pragma once

#include <QString>
#include <stdexcept>

namespace ui {

class VbError : public std::runtime_error {
public:
    VbError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }

    static VbError overflow() { return VbError(6, QStringLiteral("Overflow")); }
    static VbError subscriptOutOfRange() { return VbError(9, QStringLiteral("Subscript out of range")); }
    static VbError typeMismatch() { return VbError(13, QStringLiteral("Type mismatch")); }
    static VbError invalidUseOfNull() { return VbError(94, QStringLiteral("Invalid use of Null")); }
    static VbError objectNotSet() {
        return VbError(91, QStringLiteral("Object variable or With block variable not set"));
    }
    static VbError invalidProcedureCall() {
        return VbError(5, QStringLiteral("Invalid procedure call or argument"));
    }

private:
    int number_;
    QString description_;
};

}  // namespace ui
