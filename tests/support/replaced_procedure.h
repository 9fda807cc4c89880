// A procedure in place of another for one test, as the server would hold it,
// and the one it stood for put back after.
#pragma once

#include "platform/db/sqlite/procedures.h"

#include <optional>

class ReplacedProcedure {
public:
    explicit ReplacedProcedure(db::Procedure standIn)
        : taken_(db::ProcedureRegistry::instance().take(standIn.database, standIn.name)) {
        db::ProcedureRegistry::instance().add(std::move(standIn));
    }
    ~ReplacedProcedure() {
        if (!taken_) return;
        db::ProcedureRegistry::instance().take(taken_->database, taken_->name);
        db::ProcedureRegistry::instance().add(std::move(*taken_));
    }
    ReplacedProcedure(const ReplacedProcedure&) = delete;
    ReplacedProcedure& operator=(const ReplacedProcedure&) = delete;

private:
    std::optional<db::Procedure> taken_;
};
