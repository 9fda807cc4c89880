/*
 * Holds the fixed word lists from which demo records take their names, addresses and diagnoses.
 * Each function builds its list on the first call and then hands out a reference to the same one,
 * which pick in the header indexes with a wrapping counter. The order and length of a list
 * therefore decide which record gets which text: an entry inserted or removed shifts the picks
 * after it and moves the point where the list starts over.
 */
#include "names.h"

namespace localdb::names {

// Has 48 entries, so pick gives SANTOS for index 0 and again for 48. Some surnames are two words,
// such as DELA CRUZ, so a full name cannot be split at its spaces. YBAÑEZ needs the compiler to
// read this source as UTF-8, or the Ñ comes out as other characters.
const QStringList& lastNames() {
    // A local static is built once, even if several threads make the first call together. The
    // references that this function and pick return stay valid because the list is never changed
    // afterwards.
    static const QStringList list{
        QStringLiteral("SANTOS"),       QStringLiteral("REYES"),      QStringLiteral("CRUZ"),
        QStringLiteral("BAUTISTA"),     QStringLiteral("OCAMPO"),     QStringLiteral("GARCIA"),
        QStringLiteral("MENDOZA"),      QStringLiteral("TORRES"),     QStringLiteral("TOMAS"),
        QStringLiteral("ANDRADA"),      QStringLiteral("CASTILLO"),   QStringLiteral("FLORES"),
        QStringLiteral("VILLANUEVA"),   QStringLiteral("RAMOS"),      QStringLiteral("CASTRO"),
        QStringLiteral("RIVERA"),       QStringLiteral("AQUINO"),     QStringLiteral("NAVARRO"),
        QStringLiteral("SALAZAR"),      QStringLiteral("MERCADO"),    QStringLiteral("DELA CRUZ"),
        QStringLiteral("DEL ROSARIO"),  QStringLiteral("GONZALES"),   QStringLiteral("LOPEZ"),
        QStringLiteral("SORIANO"),      QStringLiteral("PASCUAL"),    QStringLiteral("MANALO"),
        QStringLiteral("DIZON"),        QStringLiteral("AGUILAR"),    QStringLiteral("SANTIAGO"),
        QStringLiteral("FERNANDEZ"),    QStringLiteral("DOMINGO"),    QStringLiteral("MARQUEZ"),
        QStringLiteral("VALDEZ"),       QStringLiteral("TOLENTINO"),  QStringLiteral("MAGBANUA"),
        QStringLiteral("DIMACULANGAN"), QStringLiteral("PANGANIBAN"), QStringLiteral("MACARAEG"),
        QStringLiteral("SISON"),        QStringLiteral("CABRERA"),    QStringLiteral("ESPIRITU"),
        QStringLiteral("LACSON"),       QStringLiteral("BALDOMERO"),  QStringLiteral("CATACUTAN"),
        QStringLiteral("YBAÑEZ"),       QStringLiteral("OBRERO"),     QStringLiteral("ABELLA")};
    return list;
}

// Has 24 entries, exactly half of the surnames. If one counter picks both, a first name meets only
// two surnames: JOSE comes at 0 and 24, with SANTOS and SORIANO. Callers that want more variety
// must use different counters for the two lists.
const QStringList& maleFirstNames() {
    static const QStringList list{
        QStringLiteral("JOSE"),      QStringLiteral("JUAN"),    QStringLiteral("ANTONIO"),
        QStringLiteral("EDUARDO"),   QStringLiteral("RAMON"),   QStringLiteral("ROGELIO"),
        QStringLiteral("DANILO"),    QStringLiteral("ERNESTO"), QStringLiteral("MARK ANTHONY"),
        QStringLiteral("JOHN PAUL"), QStringLiteral("JEROME"),  QStringLiteral("RODEL"),
        QStringLiteral("ARNEL"),     QStringLiteral("NOEL"),    QStringLiteral("ROMEO"),
        QStringLiteral("EFREN"),     QStringLiteral("RENATO"),  QStringLiteral("CARLO"),
        QStringLiteral("PAOLO"),     QStringLiteral("MIGUEL"),  QStringLiteral("BENJIE"),
        QStringLiteral("FELIPE"),    QStringLiteral("NESTOR"),  QStringLiteral("VIRGILIO")};
    return list;
}

// Has 24 entries like the male list, so both start over at the same index. Several names contain a
// space, and MA. LOURDES also a period.
const QStringList& femaleFirstNames() {
    static const QStringList list{
        QStringLiteral("MARIA CRISTINA"), QStringLiteral("ANA MARIE"), QStringLiteral("ROSARIO"),
        QStringLiteral("CORAZON"),        QStringLiteral("ERLINDA"),   QStringLiteral("LEONORA"),
        QStringLiteral("MARITES"),        QStringLiteral("JOSEPHINE"), QStringLiteral("JOCELYN"),
        QStringLiteral("ROWENA"),         QStringLiteral("MARICEL"),   QStringLiteral("KRISTINE"),
        QStringLiteral("ANGELICA"),       QStringLiteral("LIZA"),      QStringLiteral("IMELDA"),
        QStringLiteral("TERESITA"),       QStringLiteral("NENITA"),    QStringLiteral("DIVINA"),
        QStringLiteral("LUZVIMINDA"),     QStringLiteral("RHEA"),      QStringLiteral("MA. LOURDES"),
        QStringLiteral("GLORIA"),         QStringLiteral("REMEDIOS"),  QStringLiteral("JOY")};
    return list;
}

// Twelve entries, some with a comma of their own, such as "Purok 3, Brgy. San Isidro". Once joined
// to a town, an address can thus have three or four parts, and only counting from the end finds
// the town and the province.
const QStringList& streets() {
    static const QStringList list{QStringLiteral("Rizal St."),
                                  QStringLiteral("Mabini St."),
                                  QStringLiteral("Bonifacio St."),
                                  QStringLiteral("Burgos St."),
                                  QStringLiteral("Del Pilar St."),
                                  QStringLiteral("Quezon Blvd."),
                                  QStringLiteral("Magsaysay Ave."),
                                  QStringLiteral("Luna St."),
                                  QStringLiteral("Aguinaldo Highway"),
                                  QStringLiteral("Purok 3, Brgy. San Isidro"),
                                  QStringLiteral("Purok 1, Brgy. Malinao"),
                                  QStringLiteral("Sitio Centro, Brgy. Bagong Silang")};
    return list;
}

// Ten entries, each with exactly one comma, between town and province. With one counter for
// streets and towns, the pairs repeat after 60 records, the least common multiple of 12 and 10:
// index 12 is Rizal St. again, but now with Tanauan.
const QStringList& towns() {
    static const QStringList list{QStringLiteral("Tacloban City, Leyte"),
                                  QStringLiteral("Palo, Leyte"),
                                  QStringLiteral("Tanauan, Leyte"),
                                  QStringLiteral("Ormoc City, Leyte"),
                                  QStringLiteral("Catbalogan City, Samar"),
                                  QStringLiteral("Basey, Samar"),
                                  QStringLiteral("Carigara, Leyte"),
                                  QStringLiteral("Abuyog, Leyte"),
                                  QStringLiteral("Borongan City, Eastern Samar"),
                                  QStringLiteral("Maasin City, Southern Leyte")};
    return list;
}

// Fourteen entries. The last, a pregnancy, fits only a woman and nothing in the list marks it:
// pick gives it for the indexes 13, 27, 41 and so on, so the choice has to take the patient's sex
// into account. A new entry placed before it moves those indexes. Some texts contain commas, so a
// comma does not separate two diagnoses.
const QStringList& diagnoses() {
    static const QStringList list{QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK"),
                                  QStringLiteral("ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION"),
                                  QStringLiteral("DENGUE FEVER WITH WARNING SIGNS"),
                                  QStringLiteral("HYPERTENSIVE URGENCY"),
                                  QStringLiteral("TYPE 2 DIABETES MELLITUS, UNCONTROLLED"),
                                  QStringLiteral("URINARY TRACT INFECTION"),
                                  QStringLiteral("CHRONIC KIDNEY DISEASE STAGE 5"),
                                  QStringLiteral("ACUTE APPENDICITIS"),
                                  QStringLiteral("CEREBROVASCULAR DISEASE, INFARCT"),
                                  QStringLiteral("BRONCHIAL ASTHMA IN ACUTE EXACERBATION"),
                                  QStringLiteral("PULMONARY TUBERCULOSIS"),
                                  QStringLiteral("CONGESTIVE HEART FAILURE"),
                                  QStringLiteral("LEPTOSPIROSIS"),
                                  QStringLiteral("G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR")};
    return list;
}

}  // namespace localdb::names
