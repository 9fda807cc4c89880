// The station's patient list and the answer to a room transfer that the
// list asks for before it opens a chart.
#include "localdb/cash_flags.h"
#include "platform/db/functions/function_families.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>

namespace localdb {

namespace {

// SQLite's BINARY order, which is the order of the UTF-8 bytes, read on
// UTF-16: code point order, where the surrogates that write the code points
// above U+FFFF come after U+E000..U+FFFF.
char16_t inCodePointOrder(char16_t unit) {
    if (unit < 0xD800) return unit;
    return char16_t(unit >= 0xE000 ? unit - 0x800 : unit + 0x2000);
}

int compareAsUtf8(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = inCodePointOrder(a[i].unicode()), y = inCodePointOrder(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// A name's first 32 bytes of UTF-8 packed in order (a missing byte as 0,
// before any other), so the sort compares most names without reading them;
// two names that are whole in their keys are alike when the keys are.
struct NameKey {
    std::array<quint64, 4> words{};
    bool whole = true;
};

NameKey keyOf(QStringView name) {
    // The first 33 units hold every character that starts within 32 bytes,
    // a pair of surrogates at the 32nd unit whole.
    constexpr qsizetype kUnits = 33;
    char bytes[3 * kUnits];
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype size = utf8.appendToBuffer(bytes, name.left(kUnits)) - bytes;
    NameKey key;
    key.whole = name.size() < kUnits && size <= 32;
    for (qsizetype i = 0; i < std::min<qsizetype>(size, 32); ++i)
        key.words[std::size_t(i / 8)] |= quint64(static_cast<unsigned char>(bytes[i])) << (56 - 8 * (i % 8));
    return key;
}

// The list as the nurse reads it, from rows of Room, Hospital #, ADM. Num.,
// the three name parts, the three dates and the cash flags: the parts become
// "LAST, FIRST MIDDLE", the flags CashBasis (1 when any is off) and the note
// that names those whose flag is off ("CASH BASIS: LABORATORY, X-RAY,"), and
// the rows are sorted by that name byte by byte, then by number under the
// server's collation. Done here rather than in the statement, where each +
// and rtrim is a function call per row and the sort would read the name
// again. Each row is remade in its own place and the rows are then moved
// into the sorted order in the same block: a long list makes no second copy.
db::ResultSet asListed(db::ResultSet result) {
    constexpr std::size_t kNumber = 2, kName = 3, kParts = 3, kDates = kName + kParts, kFlags = kDates + 3;
    static_assert(kCashDepartmentCount <= 16);
    std::vector<db::Column> columns(result.columns.begin(), result.columns.begin() + kName);
    columns.push_back({QStringLiteral("Patient Name"), db::Kind::Text});
    columns.insert(columns.end(), result.columns.begin() + kDates, result.columns.begin() + kFlags);
    columns.push_back({QStringLiteral("CashBasis"), db::Kind::Int});
    columns.push_back({QStringLiteral("CashBasisNote"), db::Kind::Text});

    const std::size_t count = result.rows.size();
    std::vector<QString> names(count);
    std::vector<std::string_view> numbers(count);  // the number's UTF-8, for names alike
    std::deque<QByteArray> longNumbers;            // the bytes of a number not kept as its bytes
    std::vector<quint16> offFlags(count);          // bit i: department i takes cash
    struct Listed {
        std::array<quint64, 4> key;
        quint32 row;
        bool whole;  // the name is all in its key
    };
    std::vector<Listed> order(count);
    for (std::size_t r = 0; r < count; ++r) {
        const db::ConstRow row = result.rows[r];
        names[r] = patientName(row[kName], row[kName + 1], row[kName + 2], NameParts::Trimmed);
        if (const auto bytes = row[kNumber].storedUtf8())
            numbers[r] = *bytes;
        else
            numbers[r] = std::string_view(longNumbers.emplace_back(row[kNumber].toString().toUtf8()));
        offFlags[r] = quint16(row[kFlags].toInt());
        const NameKey key = keyOf(names[r]);
        order[r] = {key.words, quint32(r), key.whole};
    }
    std::stable_sort(order.begin(), order.end(), [&](const Listed& a, const Listed& b) {
        for (std::size_t w = 0; w < a.key.size(); ++w)
            if (a.key[w] != b.key[w]) return a.key[w] < b.key[w];
        if (!a.whole || !b.whole)
            if (const int byName = compareAsUtf8(names[a.row], names[b.row])) return byName < 0;
        return db::sqlfunc::compareTsqlText(numbers[a.row], numbers[b.row]) < 0;
    });

    // Each row made the list's row in its place (Room, Hospital #, ADM. Num.,
    // the name, the three dates, CashBasis and its note), then the rows put in
    // the list's order.
    for (std::size_t r = 0; r < count; ++r) {
        const db::Row row = result.rows[r];
        QString note = QStringLiteral("CASH BASIS:");
        for (std::size_t i = 0; i < kCashDepartmentCount; ++i) {
            if (offFlags[r] & (1u << i)) {
                note += QLatin1Char(' ');
                note += QLatin1String(kCashDepartments[i].name);
                note += QLatin1Char(',');
            }
        }
        row[kName] = db::Value(std::move(names[r]));
        for (std::size_t date = 0; date < 3; ++date) row[kName + 1 + date] = std::move(row[kDates + date]);
        row[kName + 4] = db::Value(qint64(offFlags[r] != 0 ? 1 : 0));  // CashBasis
        row[kName + 5] = db::Value(note);
    }
    std::vector<std::uint32_t> rowOrder(count);
    for (std::size_t i = 0; i < count; ++i) rowOrder[i] = order[i].row;
    result.rows.reorder(rowOrder, columns.size());
    result.columns = std::move(columns);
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

    // The nurse's filters over a stay under `stay` whose patient's name is
    // under `names`.
    auto filtersOn = [&](const QString& stay, const QString& names) {
        QString sql;
        if (!lastName.isEmpty())
            sql += QStringLiteral(" AND %1.LastName LIKE %2").arg(names, db::quote(lastName + '%'));
        if (!hospNum.isEmpty())
            sql += QStringLiteral(" AND %1.HospNum LIKE %2").arg(stay, db::quote(hospNum + '%'));
        if (!idNum.isEmpty())
            sql += QStringLiteral(" AND %1.IDNum LIKE %2").arg(stay, db::quote(idNum + '%'));
        return sql;
    };
    // Those in house, and those gone since yesterday, as two halves of the
    // list, each read through the discharge-date index, instead of an OR that
    // reads every admission and visit ever made.
    auto goneSince = [&](const QString& stay) {
        return QStringLiteral(" AND %1.DischDate >= %2").arg(stay, db::sqlDateTime(since));
    };

    const QString name = QStringLiteral("M.LastName, M.FirstName, M.MiddleName");
    const QString stationRooms = station ? QStringLiteral(
                                               " AND P.RoomID IN (SELECT RoomID FROM "
                                               "BUILD_FILE..tbCoRoom WHERE StationID = 'TLM')")
                                         : QString();
    const QString stationDesk = station ? QStringLiteral(" AND O.StationID = 'TLM'") : QString();
    // The admissions in house come joined with their patients and flags,
    // kept so by the embedded hospital (tbInHouseStay): the list's most rows
    // are read from one table, with no look-up per row.
    const QString inHouseAdmissions =
        QStringLiteral(
            "SELECT P.RoomID AS Room, P.HospNum AS [Hospital #], P.IDNum AS [ADM. Num.], "
            "P.LastName, P.FirstName, P.MiddleName, P.AdmDate AS [Admission Date], "
            "P.DischDate AS [Discharged Date], P.BillingDate AS [Billing Date], P.CashFlags "
            "FROM PATIENT_DATA..tbInHouseStay P WHERE 1 = 1%1")
            .arg(stationRooms) +
        filtersOn(QStringLiteral("P"), QStringLiteral("P"));
    const QString admissionsGone =
        QStringLiteral(
            "SELECT P.RoomID, P.HospNum, P.IDNum, %1, P.AdmDate, P.DischDate, P.BillingDate, %2 "
            "FROM PATIENT_DATA..tbPatient P "
            "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
            "WHERE 1 = 1%3")
            .arg(name, cashFlagsExpression(QStringLiteral("P2")), stationRooms) +
        goneSince(QStringLiteral("P")) + filtersOn(QStringLiteral("P"), QStringLiteral("M"));
    const QString visits = QStringLiteral(
                               "SELECT 'OPD', O.HospNum, O.IDNum, %1, O.AdmDate, O.DischDate, NULL, 0 "
                               "FROM PATIENT_DATA..tbOutPatient O "
                               "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                               "WHERE 1 = 1%2")
                               .arg(name, stationDesk);
    const QString visitsInHouse = visits + QStringLiteral(" AND O.DischDate IS NULL") +
                                  filtersOn(QStringLiteral("O"), QStringLiteral("M"));
    const QString visitsGone =
        visits + goneSince(QStringLiteral("O")) + filtersOn(QStringLiteral("O"), QStringLiteral("M"));
    const QString unionAll = QStringLiteral(" UNION ALL ");
    auto q = context.query(inHouseAdmissions + unionAll + admissionsGone + unionAll + visitsInHouse +
                           unionAll + visitsGone);
    auto r = asListed(std::move(q));
    return r;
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
