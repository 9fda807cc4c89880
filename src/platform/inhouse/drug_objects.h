// The drug object and the two pick lists of medicines and items.
#pragma once

#include "connection_handover.h"
#include "create_component.h"

#include "platform/db/decimal.h"

#include <QString>

namespace inhouse {

class clsDrug;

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
    db::Decimal SellingPriceIn;
    double StockOnHand = 0;
};

// Mivaro.clsDrug: drugs and their stock. It keeps one current item, loaded by
// each successful search, until the next one.
class clsDrug : public Component, protected ConnectionByString {
    friend class DrugGeneric;

public:
    virtual bool InitConnect(const QString& connectionString) { return accept(connectionString); }

    // True when the item exists (in the section, when one is given); it then
    // becomes the current item. The admission id asks for the price of the
    // admission's room class, which this hospital keeps equal to the item's.
    bool SearchDrug(const QString& code, const QString& section = QString(),
                    const QString& idNum = QString());

    bool Status = false;  // True: the current item is inactive
    QString DrugCode;
    QString DrugName;
    QString Description;
    DrugInventory Invent;
    DrugGeneric Generic{*this};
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
