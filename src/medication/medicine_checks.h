// The check chain of one medicine entered in the medicine request window,
// steps 1 to 18, as rules over values. The window supplies the answers of the
// probes (each asked only when its step is reached, since several of them show
// their own boxes) and shows what the rules say.
#pragma once

#include "platform/ui/msgbox.h"

#include <QString>
#include <functional>
#include <optional>

namespace medication {

// How the code reached the lookup and what it found (the roads A to F).
enum class ItemRoad { A, B, C, D, E, F };

bool IsGenericRoad(ItemRoad road);  // A, D: a generic row
bool IsPickedRoad(ItemRoad road);   // D, E, F: chosen from the pick list
// Roads A, B, C and F run the stock refusal and the item tags (steps 11, 12).
bool RunsStockAndTags(ItemRoad road);
ItemRoad RoadOf(bool picked, bool bygeneric, bool genericFound);

// Text typed in the Code cell counts as a code when it is a positive number
// written exactly as its value (123, not 0123, "123 " or 12A).
bool IsTypedCode(const QString& text);

// Steps 1 to 12 end in one of three ways.
enum class ItemOutcome { Accepted, Removed, Stopped };

struct ChainMessage {
    QString text;
    int icon = ui::vbInformation;
};

// The settings the chain consults.
struct ItemCheckSettings {
    bool validateUnusedMedClearance = false;
    bool isZFirstPackage = false;
    bool checkPNF = false;
    bool noPNFByPass = false;
    bool allowZeroOnHand = false;
    bool highAlert = false;
};

// The probes of the chain; each one is asked only when its step is reached.
struct ItemProbes {
    std::function<bool()> duplicateInGrid;        // Check_Code (3)
    std::function<bool()> examRequested;          // Check_ExamRequested, shows its own box (4)
    std::function<bool()> postedTodayRefused;     // Check_ExamPostedToday, asks its own question (5)
    std::function<bool()> unusedMedicines;        // Check_UnusedMedicines, shows its own box (6)
    std::function<bool()> zPackageItem;           // Check_ZPackageItem (7)
    std::function<void()> showZPackageNote;       // (7)
    std::function<bool()> pnfItem;                // Check_PNFItem (8)
    std::function<bool()> cf4Required;            // Check_CF4Required (8)
    std::function<bool(const QString&)> confirm;  // Yes of a Yes/No question (8)
    std::function<void(const ChainMessage&)> tell;
};

// What the stock search found for the stock-item roads.
struct FoundItem {
    bool found = false;
    bool inactive = false;
    QString code;  // the item's own code
};

// Steps 1 to 8 for a code on its road. A generic code is never refused as a
// duplicate nor looked up as a stock item.
ItemOutcome CheckItemBeforeWrite(ItemRoad road, const FoundItem& item, const ItemCheckSettings& settings,
                                 const ItemProbes& probes);

// Step 11: the refusal of an item without stock; a generic row has no stock of
// its own, so only stock items are held to it.
std::optional<ChainMessage> NoStockRefusal(ItemRoad road, bool allowZeroOnHand, double stockOnHand,
                                           const QString& drugName);

// Step 13 is the dosage search; step 14: the frequency's quantity above the item's stock.
std::optional<ChainMessage> FrequencyStockRefusal(bool allowZeroOnHand, const QString& quantity,
                                                  double stockOnHand, const QString& drugName);

// Steps 15 to 17 for a typed quantity; `wholeOnly` is Check_Quantity's answer
// turned round. The stock is the row's own item's.
struct QuantityRefusal {
    ChainMessage message;
    bool emptiesQuantity = false;  // step 17 also empties the Quantity cell
};
std::optional<QuantityRefusal> CheckTypedQuantity(const QString& text, bool quantityCheckPasses,
                                                  bool allowZeroOnHand, double stockOnHand);

// Step 18: STAT takes only Y or N.
std::optional<ChainMessage> StatRefusal(const QString& text);

// Amount = quantity x unit price, as the grid shows a number.
QString AmountText(const QString& quantity, const QString& unitPrice);

}  // namespace medication
