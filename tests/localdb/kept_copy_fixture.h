// A hospital for the tests of the embedded hospital's kept copies (a join
// kept ready in a table of its own by triggers): rows read as text, the
// database under the layer, and a data set as one made before a copy existed.
#pragma once

#include "hospital/hospital_fixture.h"
#include "localdb/native.h"
#include "localdb/schema.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <sqlite3.h>
#include <QStringList>

class KeptCopyTest : public HospitalTest {
protected:
    // Each row of the statement's result, its fields as text joined by '|'.
    QStringList rows(const QString& sql) {
        QStringList out;
        for (db::Recordset rs = connection().execute(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.fieldCount(); ++i) cells << rs[i].toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    void exec(const QString& sql) { connection().execute(sql); }
    sqlite3* native() { return static_cast<db::SqliteBackend&>(connection().backend()).handle(); }

    // The copy's triggers (named from `prefix`) and its rows gone, as in a
    // data set made before it.
    void forgetCopy(const QString& prefix, const QString& table) {
        QStringList triggers;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(native(), "SELECT name FROM PATIENT_DATA.sqlite_master WHERE type = 'trigger'", -1,
                           &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            triggers << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        for (const QString& name : triggers)
            if (name.startsWith(prefix))
                localdb::execNative(native(), QStringLiteral("DROP TRIGGER PATIENT_DATA.\"%1\"").arg(name));
        localdb::execNative(native(), QStringLiteral("DELETE FROM PATIENT_DATA.%1").arg(table));
    }
    // The data set opened again, as the program opens it.
    void reopen() { localdb::ensureSchema(static_cast<db::SqliteBackend&>(connection().backend())); }
};
