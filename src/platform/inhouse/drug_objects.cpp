#include "drug_objects.h"

#include "code_search_window.h"
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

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
    if (item.eof()) return false;
    DrugCode = item[QStringLiteral("ItemID")].toString();
    DrugName = item[QStringLiteral("ItemName")].toString();
    Description = item[QStringLiteral("Description")].toString();
    Status = item[QStringLiteral("Inactive")].toBool();
    Invent.SellingPriceIn = item[QStringLiteral("UnitPrice")].toDecimal();
    Invent.StockOnHand = item[QStringLiteral("OnHand")].toDouble();
    return true;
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

}  // namespace

QString DrugPickList::ShowList(const QString& text, bool /*flag*/, const QString& section) {
    CodeSearchRow row;
    const CodeSearchKind& kind = listsGenerics() ? genericListing() : itemListing();
    if (!SearchCodes(connection(), kind, text.trimmed(), listsGenerics() ? QString() : section, row))
        return {};
    return row.value(QStringLiteral("ResultCode"));
}

}  // namespace inhouse
