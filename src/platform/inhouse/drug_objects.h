// The drug object and the two pick lists of medicines and items.
#pragma once

#include "connection_handover.h"
#include "create_component.h"

#include "platform/db/decimal.h"
#include "platform/db/recordset.h"

#include <QtGlobal>

#include <QString>
#include <optional>

namespace db {
class Recordset;
}

namespace inhouse {

// A stock location (a pharmacy, central supply): the charge screens find and
// list the items one location keeps, with that location's stock.
struct StockLocation {
    QString id;
};

// One entry of an item's stock card, in the order of the call's 26 arguments.
// The arguments no caller sets (18, 20, 21, 23 to 25) are left out.
struct StockCardEntry {
    QString hospNum;                            // 1
    QString idNum;                              // 2
    QString itemCode;                           // 3
    QString transDate;                          // 4: "mm/dd/yyyy hh:mm:ss AM/PM"
    QString refNum;                             // 5: the charge slip
    double quantity = 0;                        // 6: negative on a cancel
    qint16 issuedQuantity = 0;                  // 7
    double amount = 0;                          // 8: negative on a cancel
    QString userID;                             // 9
    QString dosageID;                           // 10
    QString remarks;                            // 11
    QString locationID;                         // 12
    QString requestNum;                         // 13
    QString room;                               // 14
    qint16 entryKind = 1;                       // 15
    QString source;                             // 16: "CS" central supply, "PH" pharmacy
    QString issuedBy;                           // 17: the same source again
    std::optional<QString> cancelMark;          // 19: "D" on a cancel, left out on a posting
    QString patientKind = QStringLiteral("I");  // 22
    qint16 reversed = 0;                        // 26
};

// One entry of a returned item's stock card, in the order of the call's 28
// arguments; the arguments a return leaves out (18, 20 to 23, 27) are left out.
struct ReturnStockCardEntry {
    QString hospNum;            // 1
    QString idNum;              // 2
    QString itemCode;           // 3
    QString transDate;          // 4: "mm/dd/yyyy hh:mm:ss"
    QString chargeSlip;         // 5: the slip the item was issued on
    double quantity = 0;        // 6: returned
    double issuedQuantity = 0;  // 7
    double amount = 0;          // 8
    QString userID;             // 9
    QString doctor;             // 11
    QString section;            // 12: "20" medicines, "21" supplies
    QString room;               // 14
    QString revenueID;          // 16 and 17: "PC" medicines, "CC" supplies
    QString creditMemo;         // 25
    QString encodedBy;          // 28
};

class clsDrug;

// The pharmacy's credit-memo and adjustment-slip counters, a part of the drug object.
class DrugChargeSlip {
public:
    explicit DrugChargeSlip(const clsDrug& owner) : owner_(owner) {}
    // "" when the pharmacy keeps no counter row: no number to give.
    QString CurrentCreditMemo() const;
    void UpdateCreditMemo();
    // Takes the counter row for the caller's transaction, so that two
    // stations posting at once never take the same number.
    void HoldCreditMemo();
    QString CurrentAdjustmentSlip() const;

private:
    const clsDrug& owner_;
};

// The generic of the last generic search, a part of the drug object.
class DrugGeneric {
public:
    explicit DrugGeneric(const clsDrug& owner) : owner_(owner) {}
    // True when the generic exists; it then becomes the current generic.
    bool Search(const QString& genericCode);
    QString GenericName;
    QString ClassificationName;

private:
    const clsDrug& owner_;
};

// The stock side of the current item.
struct DrugInventory {
    db::Decimal SellingPriceIn;   // to in-patients
    db::Decimal SellingPriceOut;  // to out-patients and walk-ins
    double StockOnHand = 0;
};

// The class the current item is filed under; "" for an item of no class.
struct DrugClassification {
    QString ClassificationCode;
    QString Classification;
};

// Mivaro.clsDrug: drugs and their stock. It keeps one current item, loaded by
// each successful search, until the next one.
class clsDrug : public Component, protected ConnectionByString {
    friend class DrugGeneric;
    friend class DrugChargeSlip;

public:
    virtual bool InitConnect(const QString& connectionString) { return accept(connectionString); }

    // True when the item exists (in the section, when one is given); it then
    // becomes the current item. The admission id asks for the price of the
    // admission's room class, which this hospital keeps equal to the item's.
    bool SearchDrug(const QString& code, const QString& section = QString(),
                    const QString& idNum = QString());
    // True when the location keeps the item; it then becomes the current item,
    // with the location's stock and its inactive mark.
    bool SearchDrug(const QString& code, const StockLocation& location);

    // Appends one entry to the item's stock card at once: the item leaves (or,
    // negative, returns to) its location and is billed to the admission.
    void AppendStockCard(const StockCardEntry& entry);
    // The statement AppendStockCard sends, for a caller that posts it among its
    // own statements.
    static QString StockCardCall(const StockCardEntry& entry);
    // The stock card of a returned item: it comes back to the location it was
    // issued from and leaves the bill under the credit memo.
    void AppendStockCard(const ReturnStockCardEntry& entry);
    static QString StockCardCall(const ReturnStockCardEntry& entry);

    // What is left with the admission of the item: issued less cancelled and returned.
    double QuantityIssued(const QString& idNum, const QString& code);
    // The admission's posted medicines or supplies, issues, cancels and returns.
    db::Recordset ListPostedDrugs(const QString& idNum, int mode);
    db::Recordset ListPostedCSR(const QString& idNum, int mode);

    bool Status = false;  // True: the current item is inactive
    QString DrugCode;
    QString DrugName;
    QString Description;
    QString GenericName;  // "" for an item of no generic
    DrugClassification Classification;
    DrugInventory Invent;
    DrugGeneric Generic{*this};
    DrugChargeSlip ChargeSlip{*this};

private:
    bool keepCurrentItem(db::Recordset& item);
};

// What both medicine pick lists offer; DrugList holds one or the other.
class DrugPickList : public Component, protected ConnectionByString {
public:
    virtual bool InitConnection(const QString& connectionString) { return accept(connectionString); }
    bool DrugsOrCSR = true;  // True: medicines; False: central-supply items

    // The code of the item whose code or name begins with the text (the nurse
    // picks one when several do), or "" when she cancels. The flag is the
    // callers' and changes nothing here; the section is "20" medicines, "21" supplies.
    QString ShowList(const QString& text, bool flag = false, const QString& section = QStringLiteral("20"));
    // The same among the active items the location keeps.
    QString ShowList(const QString& text, bool flag, const StockLocation& location);

protected:
    virtual bool listsGenerics() const { return false; }
};

// Sentali.clsListDrugs: medicines by brand name, or items for charges.
class clsListDrugs : public DrugPickList {};

// Gorvena.clsListGeneric: medicines by generic name.
class clsListGeneric : public DrugPickList {
protected:
    bool listsGenerics() const override { return true; }
};

}  // namespace inhouse
