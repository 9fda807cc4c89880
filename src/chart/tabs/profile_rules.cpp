/*
 * Holds the profile's check-box tables and converts between ticks and stored codes. The box index
 * ties a group together: it picks both caption and code, so the two lists must keep the same order
 * and length. fillSlots turns ticks into codes and boxOfCode finds the box of a code again, while
 * exceedsLimit only tests a count and leaves the refusal to its caller.
 */
#include "profile_rules.h"

#include "platform/vb/vb.h"

namespace chart {

namespace {

// Codes "1", "2", ... by box index.
QStringList numberedCodes(int count) {
    QStringList codes;
    for (int i = 1; i <= count; ++i) codes << QString::number(i);
    return codes;
}

const QString kChooseFour = QStringLiteral("Choose only Four");

}  // namespace

const CheckGroup& allergyGroup() {
    // Built at the first call and shared by reference afterwards. Profiles keep the codes, not the
    // captions, so changing a code detaches the profiles already saved with it.
    static const CheckGroup group{
        {QStringLiteral("Fish (tuna)"), QStringLiteral("Eggs"), QStringLiteral("Shrimps"),
         QStringLiteral("Crabs"), QStringLiteral("Chicken"), QStringLiteral("Salted Fish"),
         QStringLiteral("Anchovy Sauce"), QStringLiteral("Penicillin"), QStringLiteral("Aspirin"),
         QStringLiteral("Urobison (IVP)"), QStringLiteral("Pollens"), QStringLiteral("House Dust")},
        {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"),
         QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("M1"),
         QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("O1"), QStringLiteral("O2")},
        5,
        5,
        QStringLiteral("Choose only Five")};
    return group;
}

const CheckGroup& pastHistoryGroup() {
    static const CheckGroup group{
        {QStringLiteral("Measles"), QStringLiteral("Whooping Cough"), QStringLiteral("Mumps"),
         QStringLiteral("Chicken Pox"), QStringLiteral("Tonsilitis"), QStringLiteral("Scarlet Fever"),
         QStringLiteral("Diptheria"), QStringLiteral("Rhuematic Fever"), QStringLiteral("Typhoid Fever"),
         QStringLiteral("Malaria"), QStringLiteral("Pleurisy"), QStringLiteral("Asthma"),
         QStringLiteral("Influenza"), QStringLiteral("Arthritis"), QStringLiteral("Amoebiasis"),
         QStringLiteral("HIV"), QStringLiteral("Gonorrhea"), QStringLiteral("Syphilis")},
        numberedCodes(18),
        4,
        4,
        kChooseFour};
    return group;
}

const CheckGroup& familyHistoryGroup() {
    static const CheckGroup group{
        {QStringLiteral("Cancer"), QStringLiteral("Tuberculosis"), QStringLiteral("Kidney Disease"),
         QStringLiteral("Heart Disease"), QStringLiteral("Diabetes"), QStringLiteral("Henophilia"),
         QStringLiteral("Arthritis"), QStringLiteral("Nervous")},
        numberedCodes(8),
        4,
        4,
        kChooseFour};
    return group;
}

const CheckGroup& socialHistoryGroup() {
    // The limit of 0 turns the check off, so the refusal stays empty; three slots hold all three
    // boxes.
    static const CheckGroup group{{QStringLiteral("Smoking"), QStringLiteral("Alcohol Intake"),
                                   QStringLiteral("Use/Abuse of Prohibited Drugs")},
                                  numberedCodes(3),
                                  3,
                                  0,
                                  {}};
    return group;
}

bool exceedsLimit(const CheckGroup& group, int ticked) {
    // The limit itself is allowed: with a limit of 5, five ticks give false and six give true.
    return group.limit > 0 && ticked > group.limit;
}

QStringList fillSlots(const CheckGroup& group, const QVector<bool>& ticked) {
    // Codes close up from the front, so a slot's position does not tell the box: allergy boxes 0,
    // 7 and 11 give "F1", "M1", "O2" and two empty texts.
    QStringList slots;
    for (int i = 0; i < ticked.size() && i < group.codes.size() && slots.size() < group.slots; ++i)
        if (ticked[i]) slots << group.codes[i];
    while (slots.size() < group.slots) slots << QString();
    return slots;
}

int boxOfCode(const CheckGroup& group, const QString& code) {
    const QString wanted = ui::Trim(code);
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < group.codes.size(); ++i)
        if (group.codes[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool isRegistrationId(const QString& idNum) {
    // Trimming keeps trailing spaces from hiding the letter. The test is case-sensitive: "12B "
    // passes, while "12b" and an empty id do not.
    return ui::Trim(idNum).endsWith(QLatin1Char('B'));
}

}  // namespace chart
