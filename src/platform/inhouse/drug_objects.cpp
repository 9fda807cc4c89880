#include "drug_objects.h"

#include "code_search_window.h"
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

#include <QStringList>

namespace inhouse {

bool clsDrug::SearchDrug(const QString& code, const QString& section, const QString& /*idNum*/) {
    QString sql =
        QStringLiteral(
            "SELECT ItemID, isnull(ItemName,'') AS ItemName, isnull(Description,'') AS Description, "
            "isnull(Inactive,0) AS Inactive, isnull(UnitPrice,0) AS UnitPrice, isnull(OnHand,0) AS OnHand "
            "FROM INVENTORY..tbInvMaster WHERE ItemID = %1")
            .arg(db::quote(code.trimmed()));
    // Items filed under no section answer in every section.
    if (!section.isEmpty())
        sql += QStringLiteral(" AND isnull(SectionID,'') IN ('',%1)").arg(db::quote(section));
    db::Recordset item = connection().execute(sql);
    return keepCurrentItem(item);
}

bool clsDrug::SearchDrug(const QString& code, const StockLocation& location) {
    db::Recordset item =
        connection().execute(QStringLiteral("INVENTORY..sp_Nurse_StockItem ") + db::quote(code.trimmed()) +
                             QLatin1Char(',') + db::quote(location.id.trimmed()));
    return keepCurrentItem(item);
}

bool clsDrug::keepCurrentItem(db::Recordset& item) {
    if (item.eof()) return false;
    DrugCode = item[QStringLiteral("ItemID")].toString();
    DrugName = item[QStringLiteral("ItemName")].toString();
    Description = item[QStringLiteral("Description")].toString();
    Status = item[QStringLiteral("Inactive")].toBool();
    Invent.SellingPriceIn = item[QStringLiteral("UnitPrice")].toDecimal();
    Invent.SellingPriceOut = Invent.SellingPriceIn;
    Invent.StockOnHand = item[QStringLiteral("OnHand")].toDouble();
    return true;
}

void clsDrug::AppendStockCard(const StockCardEntry& entry) {
    connection().execute(StockCardCall(entry));
}

QString clsDrug::StockCardCall(const StockCardEntry& e) {
    const auto number = [](double value) { return db::sqlLiteral(db::Value(value)); };
    const auto whole = [](qint16 value) { return QString::number(value); };
    const QString left = QStringLiteral("NULL");
    const QStringList arguments{db::quote(e.hospNum),
                                db::quote(e.idNum),
                                db::quote(e.itemCode),
                                db::quote(e.transDate),
                                db::quote(e.refNum),
                                number(e.quantity),
                                whole(e.issuedQuantity),
                                number(e.amount),
                                db::quote(e.userID),
                                db::quote(e.dosageID),
                                db::quote(e.remarks),
                                db::quote(e.locationID),
                                db::quote(e.requestNum),
                                db::quote(e.room),
                                whole(e.entryKind),
                                db::quote(e.source),
                                db::quote(e.issuedBy),
                                left,
                                e.cancelMark ? db::quote(*e.cancelMark) : left,
                                left,
                                left,
                                db::quote(e.patientKind),
                                left,
                                left,
                                left,
                                whole(e.reversed)};
    return QStringLiteral("INVENTORY..sp_Nurse_AppendStockCard ") + arguments.join(QLatin1Char(','));
}

bool DrugGeneric::Search(const QString& genericCode) {
    db::Recordset generic = owner_.connection().execute(
        QStringLiteral("SELECT isnull(GenericName,'') AS GenericName, isnull(ClassificationName,'') AS "
                       "ClassificationName FROM INVENTORY..tbForGeneric WHERE GenericID = %1")
            .arg(db::quote(genericCode.trimmed())));
    if (generic.eof()) return false;
    GenericName = generic[QStringLiteral("GenericName")].toString();
    ClassificationName = generic[QStringLiteral("ClassificationName")].toString();
    return true;
}

}  // namespace inhouse

namespace inhouse {

namespace {

const CodeSearchKind& itemListing() {
    static const CodeSearchKind kind{0,
                                     QStringLiteral("DrugListWindow"),
                                     QStringLiteral("Items"),
                                     QStringLiteral("SELECT ItemID AS ResultCode, ItemName, UnitPrice FROM "
                                                    "INVENTORY..tbInvMaster "),
                                     QStringLiteral("ItemID"),
                                     QStringLiteral("ItemName"),
                                     QStringLiteral("isnull(Inactive, 0) = 0"),
                                     QStringLiteral("SectionID"),
                                     QStringLiteral("ItemName"),
                                     QStringLiteral(" |<Code |<Item Name |>Price"),
                                     {200, 1200, 5000, 1200}};
    return kind;
}

const CodeSearchKind& genericListing() {
    static const CodeSearchKind kind{0,
                                     QStringLiteral("GenericListWindow"),
                                     QStringLiteral("Generic Names"),
                                     QStringLiteral("SELECT GenericID AS ResultCode, GenericName, "
                                                    "ClassificationName FROM INVENTORY..tbForGeneric "),
                                     QStringLiteral("GenericID"),
                                     QStringLiteral("GenericName"),
                                     QString(),
                                     QString(),
                                     QStringLiteral("GenericName"),
                                     QStringLiteral(" |<Code |<Generic Name |<Classification"),
                                     {200, 1200, 4000, 2000}};
    return kind;
}

// The active items one stock location keeps.
const CodeSearchKind& locationItemListing() {
    static const CodeSearchKind kind{
        0,
        QStringLiteral("DrugListWindow"),
        QStringLiteral("Items"),
        QStringLiteral("SELECT M.ItemID AS ResultCode, M.ItemName, M.UnitPrice, "
                       "O.OnHand FROM INVENTORY..tbInvMaster M INNER JOIN "
                       "INVENTORY..tbInvOnHand O ON O.ItemID = M.ItemID "),
        QStringLiteral("M.ItemID"),
        QStringLiteral("M.ItemName"),
        QStringLiteral("isnull(O.Inactive, 0) = 0 AND isnull(M.Inactive, 0) = 0"),
        QStringLiteral("O.LocationID"),
        QStringLiteral("M.ItemName"),
        QStringLiteral(" |<Code |<Item Name |>Price |>On Hand"),
        {200, 1200, 4600, 1200, 1200}};
    return kind;
}

}  // namespace

QString DrugPickList::ShowList(const QString& text, bool /*flag*/, const StockLocation& location) {
    CodeSearchRow row;
    if (!SearchCodes(connection(), locationItemListing(), text.trimmed(), location.id.trimmed(), row))
        return {};
    return row.value(QStringLiteral("ResultCode"));
}

QString DrugPickList::ShowList(const QString& text, bool /*flag*/, const QString& section) {
    CodeSearchRow row;
    const CodeSearchKind& kind = listsGenerics() ? genericListing() : itemListing();
    if (!SearchCodes(connection(), kind, text.trimmed(), listsGenerics() ? QString() : section, row))
        return {};
    return row.value(QStringLiteral("ResultCode"));
}

}  // namespace inhouse
