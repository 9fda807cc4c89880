// Turns a typed beginning of a name into a code and description from a
// master table: one query settles it when it finds one record; several open
// the search window for the nurse to pick.
#pragma once

#include <QString>

class clsSearcher {
public:
    const QString& Code() const { return code_; }
    const QString& Description() const { return description_; }

    // True when a hospital was found or chosen; Code and Description then hold it.
    bool SearchHospital(const QString& key);

private:
    QString code_;
    QString description_;
};
