/*
 * Keeps the registered procedures in one vector and gives a running body its arguments, nested
 * queries and savepoints through the backend. Adding, replacing or taking a procedure raises a
 * counter, and the next lookup rebuilds its name index when that counter has moved. Lookups hand
 * out pointers into the vector, so they hold only until the list next changes.
 */
#include "procedures.h"

#include "../error.h"
#include "sqlite_backend.h"

namespace db {

ProcedureRegistry& ProcedureRegistry::instance() {
    static ProcedureRegistry registry;
    return registry;
}

void ProcedureRegistry::add(Procedure procedure) {
    for (Procedure& existing : procedures_) {
        if (existing.database.compare(procedure.database, Qt::CaseInsensitive) == 0 &&
            existing.name.compare(procedure.name, Qt::CaseInsensitive) == 0) {
            // Replaced in place, so the other procedures keep their positions and pointers to them
            // stay good; push_back below may move them all.
            existing = std::move(procedure);
            ++generation_;
            return;
        }
    }
    procedures_.push_back(std::move(procedure));
    ++generation_;
}

QString ProcedureRegistry::key(const QString& database, const QString& name) {
    // Folded so that lookups ignore case: "STATION" and "sp_A" give "station.sp_a".
    return (database + QLatin1Char('.') + name).toCaseFolded();
}

const Procedure* ProcedureRegistry::find(const QString& database, const QString& name) const {
    // placesGeneration_ starts at -1 and generation_ at 0, so the first lookup always builds the
    // index.
    if (placesGeneration_ != generation_) {
        places_.clear();
        for (std::size_t i = 0; i < procedures_.size(); ++i)
            places_.insert(key(procedures_[i].database, procedures_[i].name), i);
        placesGeneration_ = generation_;
    }
    const auto place = places_.constFind(key(database, name));
    return place == places_.constEnd() ? nullptr : &procedures_[*place];
}

std::optional<Procedure> ProcedureRegistry::take(const QString& database, const QString& name) {
    for (auto it = procedures_.begin(); it != procedures_.end(); ++it) {
        if (it->database.compare(database, Qt::CaseInsensitive) != 0 ||
            it->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Moved out before the erase, which shifts later entries down by one; the new generation
        // then makes find() drop its old positions.
        Procedure taken = std::move(*it);
        procedures_.erase(it);
        ++generation_;
        return taken;
    }
    return std::nullopt;
}

void ProcedureRegistry::markWriting(const QString& database, const QString& name) {
    writing_.insert(key(database, name));
}

bool ProcedureRegistry::writes(const QString& database, const QString& name) const {
    return writing_.contains(key(database, name));
}

std::vector<const Procedure*> ProcedureRegistry::all() const {
    std::vector<const Procedure*> list;
    for (const Procedure& p : procedures_) list.push_back(&p);
    return list;
}

const Value& ProcContext::arg(const QString& name) const {
    // Arguments are matched to parameters by position, so both lists must have the same order;
    // at() throws if an argument is lacking.
    for (std::size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name.compare(name, Qt::CaseInsensitive) == 0) return arguments_.at(i);
    throw Error(QStringLiteral("The procedure has no parameter %1.").arg(name));
}

ResultSet ProcContext::query(const QString& tsql) {
    return backend_.runProcedureStatement(tsql);
}

ResultSet ProcContext::keptAnswer(const QString& name, const std::function<ResultSet()>& ask) {
    QString key = name;
    // NULL gets a mark of its own, so that it does not share a key with an empty string.
    for (const Value& argument : arguments_)
        key += QLatin1Char('\x1f') + (argument.isNull() ? QStringLiteral("\x1e") : argument.toString());
    return backend_.keptAnswer(key, ask);
}

ResultSet ProcContext::inSavepoint(const std::function<ResultSet()>& body) {
    backend_.executeNative(QStringLiteral("SAVEPOINT procedure_body"));
    try {
        ResultSet result = body();
        backend_.executeNative(QStringLiteral("RELEASE procedure_body"));
        return result;
    } catch (...) {
        // ROLLBACK TO undoes the writes but leaves the savepoint open; without the RELEASE it
        // would stay on the connection.
        backend_.executeNative(QStringLiteral("ROLLBACK TO procedure_body"));
        backend_.executeNative(QStringLiteral("RELEASE procedure_body"));
        throw;
    }
}

}  // namespace db
