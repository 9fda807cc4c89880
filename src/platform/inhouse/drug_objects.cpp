/*
 * Finds a stock item, writes stock card entries, looks up a generic name and lets the user pick a
 * code from a list. Both SearchDrug overloads, one with its own SELECT and one with a stored
 * procedure, end in keepCurrentItem, which copies the first row into the object's fields. The pick
 * lists leave those fields alone and return only a code, which can then be given to a search. The
 * stock card call is built as text apart from its execution, so it can be looked at without being
 * run.
 */
#include "drug_objects.h"

#include "code_search_window.h"
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

#include <QStringList>

namespace inhouse {

namespace {

// Both searches answer the item in this order of columns: the location's
// procedure is the server's, so its columns are taken by place, not by name.
enum ItemColumn {
    // The values are column places counted from 0, so kItemID is 0 and kClassification is 9.
    // Moving one means changing the SELECT in SearchDrug and the procedure's result in the same
    // way.
    kItemID,
    kItemName,
    kDescription,
    kSellingPriceIn,
    kOnHand,
    kInactive,
    kSellingPriceOut,
    kGenericName,
    kClassificationCode,
    kClassification
};

}  // namespace

// Looks the item up by its exact code, without surrounding spaces. Inactive items are found too,
// and the caller can tell them by Status. An empty section leaves the section condition out, so
// the item is found wherever it is filed.
bool clsDrug::SearchDrug(const QString& code, const QString& section, const QString& /*idNum*/) {
    // Nulls are replaced here, so missing texts arrive as '' and missing prices as 0. The
    // out-patient price falls back on the unit price: with UnitPrice 12.50 and no OutPatientPrice
    // both prices are 12.50, while a stored OutPatientPrice of 0 stays 0.
    QString sql =
        QStringLiteral(
            "SELECT M.ItemID, isnull(M.ItemName,'') AS ItemName, isnull(M.Description,'') AS Description, "
            "isnull(M.UnitPrice,0) AS SellingPriceIn, isnull(M.OnHand,0) AS OnHand, "
            "isnull(M.Inactive,0) AS Inactive, isnull(M.OutPatientPrice, isnull(M.UnitPrice,0)) AS "
            "SellingPriceOut, isnull(G.GenericName,'') AS GenericName, isnull(M.ItemClassificationID,'') "
            "AS ClassificationCode, isnull(C.Classification,'') AS Classification "
            "FROM INVENTORY..tbInvMaster M "
            "LEFT OUTER JOIN INVENTORY..tbForGeneric G ON G.GenericID = M.GenericID "
            "LEFT OUTER JOIN INVENTORY..tbInvClassification C ON C.ClassificationID = M.ItemClassificationID "
            "WHERE M.ItemID = %1")
            .arg(db::quote(code.trimmed()));
    // Items filed under no section answer in every section.
    if (!section.isEmpty())
        sql += QStringLiteral(" AND isnull(M.SectionID,'') IN ('',%1)").arg(db::quote(section));
    db::Recordset item = connection().execute(sql);
    return keepCurrentItem(item);
}

// The procedure takes the item code and the location by place, in this order, and its answer has
// to follow ItemColumn, because keepCurrentItem does not look at column names.
bool clsDrug::SearchDrug(const QString& code, const StockLocation& location) {
    db::Recordset item =
        connection().execute(QStringLiteral("INVENTORY..sp_Nurse_StockItem ") + db::quote(code.trimmed()) +
                             QLatin1Char(',') + db::quote(location.id.trimmed()));
    return keepCurrentItem(item);
}

bool clsDrug::keepCurrentItem(db::Recordset& item) {
    // On a miss the fields keep the values of the item found before, so a caller must check the
    // result before reading them.
    if (item.eof()) return false;
    DrugCode = item[kItemID].toString();
    DrugName = item[kItemName].toString();
    Description = item[kDescription].toString();
    // Status is the inactive flag: true means the item is no longer active.
    Status = item[kInactive].toBool();
    Invent.SellingPriceIn = item[kSellingPriceIn].toDecimal();
    Invent.SellingPriceOut = item[kSellingPriceOut].toDecimal();
    Invent.StockOnHand = item[kOnHand].toDouble();
    GenericName = item[kGenericName].toString();
    Classification.ClassificationCode = item[kClassificationCode].toString();
    Classification.Classification = item[kClassification].toString();
    return true;
}

void clsDrug::AppendStockCard(const StockCardEntry& entry) {
    connection().execute(StockCardCall(entry));
}

// Builds the whole procedure call as text. The procedure gets its 26 arguments by place, so their
// order is fixed and a value that is not supplied still needs its NULL; leaving one out would
// shift all that follow.
QString clsDrug::StockCardCall(const StockCardEntry& e) {
    const auto number = [](double value) { return db::sqlLiteral(db::Value(value)); };
    const auto whole = [](qint16 value) { return QString::number(value); };
    // Goes in without quotes: passed through db::quote it would become a text instead of a null.
    const QString left = QStringLiteral("NULL");
    // Numbers go in as bare literals and texts through db::quote. cancelMark is the one optional
    // entry: without a value its place, the 19th, gets NULL, while a mark that is present is
    // quoted even when it is empty.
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

// Reads through the owner's connection. As with the item searches, a miss returns false and leaves
// both names as they were.
bool DrugGeneric::Search(const QString& genericCode) {
    db::Recordset generic = owner_.connection().execute(
        QStringLiteral("SELECT isnull(GenericName,'') AS GenericName, isnull(ClassificationName,'') AS "
                       "ClassificationName FROM INVENTORY..tbForGeneric WHERE GenericID = %1")
            .arg(db::quote(genericCode.trimmed())));
    if (generic.eof()) return false;
    // Read by place, so the order of the two columns in the SELECT matters.
    GenericName = generic[0].toString();
    ClassificationName = generic[1].toString();
    return true;
}

}  // namespace inhouse

namespace inhouse {

namespace {

// Describes the list of active items, built once on first use. The code column must be called
// ResultCode, since ShowList reads the chosen row by that name. The headings and the widths have
// four entries each for three selected columns, because a blank column comes first; a new column
// needs an entry in both. A null Inactive counts as active.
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

// The two empty strings stand where the item list has its active condition and its section column,
// so generics are neither filtered by state nor tied to a section.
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
    // The inner join leaves out items that have no stock row, and an item must be active both at
    // the location and in the master table. Column names carry M. or O. because ItemID and
    // Inactive exist in both tables. O.LocationID takes the place that SectionID has in the plain
    // item list, so the location's id is passed to SearchCodes where a section would be.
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

// Returns the chosen item's code, or an empty string when SearchCodes returns false. The text and
// the location's id are trimmed before the search.
QString DrugPickList::ShowList(const QString& text, bool /*flag*/, const StockLocation& location) {
    CodeSearchRow row;
    if (!SearchCodes(connection(), locationItemListing(), text.trimmed(), location.id.trimmed(), row))
        return {};
    return row.value(QStringLiteral("ResultCode"));
}

QString DrugPickList::ShowList(const QString& text, bool /*flag*/, const QString& section) {
    CodeSearchRow row;
    // The listing and the section passed with it have to be chosen by the same test: the generic
    // listing has no section column, so a section given by the caller is dropped for it.
    const CodeSearchKind& kind = listsGenerics() ? genericListing() : itemListing();
    if (!SearchCodes(connection(), kind, text.trimmed(), listsGenerics() ? QString() : section, row))
        return {};
    return row.value(QStringLiteral("ResultCode"));
}

}  // namespace inhouse
