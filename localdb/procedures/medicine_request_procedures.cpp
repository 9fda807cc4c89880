// What the medicine request window asks the inventory while an item is entered.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

void registerMedicineRequestProcedures() {
    const QString inventory = QStringLiteral("INVENTORY");
    // No company price of its own: no row, so the window keeps the price it has.
    addQueryProcedure(inventory, QStringLiteral("sp_Get_CompanyPrice"),
                      {QStringLiteral("@ItemID"), QStringLiteral("@SectionID")},
                      QStringLiteral("SELECT CompanyPrice FROM INVENTORY..tbInvMaster WHERE ItemID = %1 "
                                     "AND CompanyPrice IS NOT NULL"));
    addQueryProcedure(inventory, QStringLiteral("CheckHAlertRefrigerated"), {QStringLiteral("@ItemID")},
                      QStringLiteral("SELECT isnull(HighAlert,0) AS HighAlert, isnull(Refrigerated,0) AS "
                                     "Refrigerated FROM INVENTORY..tbInvMaster WHERE ItemID = %1"));
}

}  // namespace localdb
