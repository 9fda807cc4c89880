// A small model of SQL Server for the install scripts' tests: what the server
// keeps of the procedures the scripts add (each one's text, an ALTER kept
// under the word CREATE as the server keeps it, and the hash the script
// writes down in its extended property), what a session holds, and the one
// thing the model runs rather than assumes: the script's own installing
// procedure, its T-SQL read and carried out statement by statement, its
// decision, its guard and its writes in their order.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace install_model {

// What the server keeps of a procedure: its text and, when the script wrote
// it down, the value of its extended property WardStationScript.
struct StoredProcedure {
    QString text;
    std::optional<QByteArray> remembered;
};
using Server = QMap<QString, StoredProcedure>;  // INVENTORY's procedures, by name

// HASHBYTES('SHA2_256', <nvarchar>): the hash of the text's UTF-16 form.
QByteArray hashOf(const QString& text);
// The text the server keeps of a CREATE or ALTER PROCEDURE statement.
QString keptText(const QString& statement);

// One connection: sqlcmd opens one per run, SSMS keeps one for its window.
struct Session {
    QMap<QString, QString> temporaryProcedures;  // name -> text
    QSet<QString> temporaryTables;
    QMap<QString, bool> kept;  // #WardProcedures
    bool noexec = false;
    bool xactAbort = false;
    int transactions = 0;
    Server beforeTransaction;                     // what a rollback brings back
    QString database = QStringLiteral("master");  // a login's default
    Server elsewhere;                             // procedures made in a database other than INVENTORY
    QStringList tablesMade;                       // "DATABASE.table", in the order made

    void begin(const Server& server) {
        if (transactions++ == 0) beforeTransaction = server;
    }
    void rollback(Server& server) {
        if (transactions > 0) server = beforeTransaction;
        transactions = 0;
    }
    // The connection closed: what it left open is rolled back.
    void close(Server& server) { rollback(server); }
    // SSMS closing the window asks whether to commit what is open: "Yes".
    void closeCommitting() { transactions = 0; }
};

// What a call of a temporary procedure hands back to its batch.
struct CallOutcome {
    QStringList errors;  // the server's messages, in order
    bool abortsBatch = false;
    QStringList printed;
};

// Runs the temporary procedure whose CREATE PROCEDURE text is `procedure`
// with its arguments by position. The hospital's table lacks `lackedColumn`
// ("table.column", when given): as the server does, the model refuses a text
// that names both as it compiles the text (207), and no other text.
CallOutcome callProcedure(const QString& procedure, const QStringList& arguments, Server& server,
                          Session& session, const QString& lackedColumn = {});

}  // namespace install_model
