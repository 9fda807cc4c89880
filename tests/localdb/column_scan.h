// The columns a SQL text reads or writes on the tables it names, resolved as
// the server would resolve them: a qualified column by its alias or table, a
// bare one by the only table that has it in its query block, or else in the
// nearest block around it. What cannot be resolved (a column under an alias
// composed at run time, one two tables of a block have) is left out.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace server_contract {

// key() of a table -> its columns, as the embedded hospital declares them.
using TableColumns = QHash<QString, QStringList>;

// What a text names of the tables: each alias and table name with its
// table, and the tables themselves.
struct TableNames {
    QHash<QString, QString> byQualifier;  // upper-cased alias or table name -> key()
    QSet<QString> tables;
};
TableNames tableNamesIn(const QString& sql, const TableColumns& tables);

// "PATIENT_DATA..TBPATIENT.ROOMID" for each column the text touches, tables
// spelled as key() spells them and columns upper-cased. A piece of a
// statement that names no table of its own ("AND isnull(M.SectionID,'')")
// is read with `around`: what the rest of its file names.
QSet<QString> columnsTouched(const QString& sql, const TableColumns& tables, const TableNames& around = {});

}  // namespace server_contract
