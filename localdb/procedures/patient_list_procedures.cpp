// The station's patient list and the answer to a room transfer that the
// list asks for before it opens a chart.
#include "platform/db/functions/function_families.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <algorithm>

namespace localdb {

namespace {

// A department whose flag is off takes the patient's charges in cash; a
// flag never set counts as on. Each name ends in a comma, which the list
// drops from the last one.
const std::pair<const char*, const char*> kCashDepartments[] = {
    {"OkeyLab", "LABORATORY"},     {"OkeyXray", "X-RAY"},        {"OkeyUltra", "ULTRASOUND"},
    {"OkeyPH", "PHARMACY"},        {"OkeyCS", "CENTRAL SUPPLY"}, {"OkeyCT", "CT-SCAN"},
    {"OkeyPT", "REHAB. MEDICINE"}, {"OkeyHS", "HEART STATION"},  {"OkeyRTS", "PULMONARY"},
    {"OkeyNU", "NUCLEAR"},
};

// CashBasis, then each department's flag (a flag never set read as on); the
// note is built from the flags once the rows are read, where the server's
// text + would cost a function call per department and row.
QString cashBasisColumns() {
    QStringList offs, flags;
    for (const auto& [flag, name] : kCashDepartments) {
        offs << QStringLiteral("isnull(P2.%1, 1) = 0").arg(QLatin1String(flag));
        flags << QStringLiteral("isnull(P2.%1, 1)").arg(QLatin1String(flag));
    }
    return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS CashBasis, %2")
        .arg(offs.join(QStringLiteral(" OR ")), flags.join(QStringLiteral(", ")));
}

// The same flags of a registration: every department on.
QString registrationFlags() {
    QStringList ons;
    for (std::size_t i = 0; i < std::size(kCashDepartments); ++i) ons << QStringLiteral("1");
    return ons.join(QStringLiteral(", "));
}

// A name part as the server's rtrim(isnull(part, '')) gives it.
QStringView trimmedPart(const QString& part) {
    qsizetype size = part.size();
    while (size > 0 && part[size - 1] == QLatin1Char(' ')) --size;
    return QStringView(part).left(size);
}

// SQLite's BINARY order, which is the order of the UTF-8 bytes, read on
// UTF-16: code point order, where the surrogates that write the code points
// above U+FFFF come after U+E000..U+FFFF.
int compareAsUtf8(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 0xD800 && y >= 0xD800) {
            x = char16_t(x >= 0xE000 ? x - 0x800 : x + 0x2000);
            y = char16_t(y >= 0xE000 ? y - 0x800 : y + 0x2000);
        }
        return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareTsql(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return db::sqlfunc::compareTsqlText(std::string_view(x.constData(), std::size_t(x.size())),
                                        std::string_view(y.constData(), std::size_t(y.size())));
}

// The list as the nurse reads it, from rows of Room, Hospital #, ADM. Num.,
// the three name parts, the three dates, CashBasis and the department flags:
// the parts become "LAST, FIRST MIDDLE", the flags the note that names those
// whose flag is off ("CASH BASIS: LABORATORY, X-RAY,"), and the rows are
// sorted by that name byte by byte, then by number under the server's
// collation. Done here rather than in the statement, where each + and rtrim
// is a function call per row and the sort would read the name again.
db::ResultSet asListed(db::ResultSet result) {
    constexpr std::size_t kNumber = 2, kName = 3, kParts = 3, kDates = kName + kParts, kFlags = kDates + 4;
    const std::size_t flagCount = std::size(kCashDepartments);
    std::vector<db::Column> columns(result.columns.begin(), result.columns.begin() + kName);
    columns.push_back({QStringLiteral("Patient Name"), db::Kind::Text});
    columns.insert(columns.end(), result.columns.begin() + kDates, result.columns.begin() + kFlags);
    columns.push_back({QStringLiteral("CashBasisNote"), db::Kind::Text});

    struct Listed {
        QString name;
        std::size_t row;
    };
    std::vector<Listed> order;
    order.reserve(result.rows.size());
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        const db::ConstRow row = result.rows[r];
        const QString last = row[kName].toString(), first = row[kName + 1].toString(),
                      middle = row[kName + 2].toString();
        QString name;
        name.reserve(last.size() + first.size() + middle.size() + 3);
        name.append(trimmedPart(last)).append(QLatin1String(", ")).append(trimmedPart(first));
        name.append(QLatin1Char(' ')).append(trimmedPart(middle));
        order.push_back({std::move(name), r});
    }
    std::stable_sort(order.begin(), order.end(), [&result](const Listed& a, const Listed& b) {
        if (const int byName = compareAsUtf8(a.name, b.name)) return byName < 0;
        return compareTsql(result.rows[a.row][kNumber].toString(), result.rows[b.row][kNumber].toString()) <
               0;
    });

    db::Rows listed;
    listed.reserve(order.size(), columns.size());
    for (const Listed& entry : order) {
        const db::Row row = result.rows[entry.row];
        QString note = QStringLiteral("CASH BASIS:");
        for (std::size_t i = 0; i < flagCount; ++i) {
            const db::Value& flag = row[kFlags + i];
            if (!flag.isNull() && flag.toInt() == 0) {
                note += QLatin1Char(' ');
                note += QLatin1String(kCashDepartments[i].second);
                note += QLatin1Char(',');
            }
        }
        listed.appendRow(columns.size(), [&](std::size_t c) {
            if (c < kName) return std::move(row[c]);
            if (c == kName) return db::Value(entry.name);
            if (c < columns.size() - 1) return std::move(row[c - 1 + kParts]);
            return db::Value(note);
        });
    }
    result.columns = std::move(columns);
    result.rows = std::move(listed);
    return result;
}

// Kind 'C' lists the station's patients, 'A' the whole hospital's: those
// still in and those discharged since yesterday (they may not have left the
// ward yet). Out-patient and emergency registrations come with them. A
// last name matches from its start, the numbers from their start; an empty
// text does not filter.
db::ResultSet patientList(db::ProcContext& context) {
    const bool station =
        context.text(QStringLiteral("@Kind")).trimmed().compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
    const QString lastName = context.text(QStringLiteral("@LastName")).trimmed();
    const QString hospNum = context.text(QStringLiteral("@HospNum")).trimmed();
    const QString idNum = context.text(QStringLiteral("@IdNum")).trimmed();

    const db::ResultSet now = context.query(QStringLiteral("SELECT getdate() AS Now"));
    const QDateTime since(now.rows.at(0).at(0).toDateTime().date().addDays(-1), QTime(0, 0));

    // The same filters over an admission (P) or a registration (O), for one
    // half of the list: those in house, or those gone since yesterday. Two
    // halves, each read through the discharge-date index, instead of an OR
    // that reads every admission and visit ever made.
    auto filtersOn = [&](const QString& alias, bool inHouse) {
        QString sql = inHouse ? QStringLiteral(" AND %1.DischDate IS NULL").arg(alias)
                              : QStringLiteral(" AND %1.DischDate >= %2").arg(alias, db::sqlDateTime(since));
        if (!lastName.isEmpty()) sql += QStringLiteral(" AND M.LastName LIKE ") + db::quote(lastName + '%');
        if (!hospNum.isEmpty())
            sql += QStringLiteral(" AND %1.HospNum LIKE %2").arg(alias, db::quote(hospNum + '%'));
        if (!idNum.isEmpty())
            sql += QStringLiteral(" AND %1.IDNum LIKE %2").arg(alias, db::quote(idNum + '%'));
        return sql;
    };

    const QString name = QStringLiteral("M.LastName, M.FirstName, M.MiddleName");
    const QString stationRooms = station ? QStringLiteral(
                                               " AND P.RoomID IN (SELECT RoomID FROM "
                                               "BUILD_FILE..tbCoRoom WHERE StationID = 'TLM')")
                                         : QString();
    const QString stationDesk = station ? QStringLiteral(" AND O.StationID = 'TLM'") : QString();
    const QString admissions =
        QStringLiteral(
            "SELECT P.RoomID AS Room, P.HospNum AS [Hospital #], P.IDNum AS [ADM. Num.], "
            "%1, P.AdmDate AS [Admission Date], P.DischDate AS [Discharged Date], "
            "P.BillingDate AS [Billing Date], %2 "
            "FROM PATIENT_DATA..tbPatient P "
            "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
            "WHERE 1 = 1%3")
            .arg(name, cashBasisColumns(), stationRooms);
    const QString visits = QStringLiteral(
                               "SELECT 'OPD', O.HospNum, O.IDNum, %1, O.AdmDate, O.DischDate, NULL, 0, %3 "
                               "FROM PATIENT_DATA..tbOutPatient O "
                               "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                               "WHERE 1 = 1%2")
                               .arg(name, stationDesk, registrationFlags());
    const QString unionAll = QStringLiteral(" UNION ALL ");
    return asListed(context.query(admissions + filtersOn(QStringLiteral("P"), true) + unionAll + admissions +
                                  filtersOn(QStringLiteral("P"), false) + unionAll + visits +
                                  filtersOn(QStringLiteral("O"), true) + unionAll + visits +
                                  filtersOn(QStringLiteral("O"), false)));
}

// Answer 1 confirms the transfer, 2 revokes it; either way it stops waiting.
// The room was changed when the transfer was made: a confirmation leaves it,
// a revoke puts a patient still in the new room back in the old one.
db::ResultSet answerRoomTransfer(db::ProcContext& context) {
    const int answer = context.arg(QStringLiteral("@Answer")).toInt();
    const QString transNum = QString::number(context.arg(QStringLiteral("@TransNum")).toInt());
    const QString idNum = db::quote(context.text(QStringLiteral("@IdNum")));
    const QString waiting = QStringLiteral(
                                " FROM PATIENT_DATA..tbRoom_Transfer_Communication T WHERE T.TransNum = %1 "
                                "AND T.IDNum = %2 AND isnull(T.RecordStatus, '') = ''")
                                .arg(transNum, idNum);
    if (answer != 1)
        for (const char* table : {"tbPatient", "tbPatient2"})
            context.exec(QStringLiteral("UPDATE PATIENT_DATA..%1 SET RoomID = (SELECT T.OriginalRoomID%2), "
                                        "StationID = (SELECT T.OriginalStationID%2) WHERE IDNum = %3 AND "
                                        "RoomID = (SELECT T.DestinationRoomID%2)")
                             .arg(QLatin1String(table), waiting, idNum));
    context.exec(QStringLiteral("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = %1, "
                                "AnswerBy = %2, AnswerDate = getdate() WHERE TransNum = %3 AND IDNum = %4")
                     .arg(db::quote(answer == 1 ? QStringLiteral("C") : QStringLiteral("R")),
                          db::quote(context.text(QStringLiteral("@UserID"))), transNum, idNum));
    return {};
}

}  // namespace

void registerPatientListProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("sp_Get_NIRA_PatientList"),
                  {textParam("@Kind", 1), textParam("@LastName", 50), textParam("@HospNum", 10),
                   textParam("@IdNum", 15)},
                  patientList});
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("sp_Nurse_Update_NotificationForRoomTransfer"),
                  {textParam("@HospNum", 10), textParam("@IdNum", 15), textParam("@UserID", 10),
                   textParam("@OldRoomID", 10), textParam("@NewRoomID", 10),
                   typedParam("@TransNum", db::ParamType::Int), typedParam("@Answer", db::ParamType::Int)},
                  answerRoomTransfer});
}

}  // namespace localdb
