// The class names this build makes, in the order the start-up creates them.
#include "create_component.h"
#include "inhouse_objects.h"

namespace inhouse {

namespace {
// Gives back a function that builds a T, so registering a class creates no object yet. Each call
// of that function makes a new one, and T must be constructible without arguments.
template <class T>
ComponentFactory make() {
    return [] { return std::make_unique<T>(); };
}
}  // namespace

// Text and class are paired by hand here. The compiler checks the class but not the text, so a
// misspelt name still builds.
ComponentRegistry::ComponentRegistry() {
    add(QStringLiteral("Pelmar_User.clsCurrentuser"), make<clsCurrentuser>());
    add(QStringLiteral("Gorvena.clsListGeneric"), make<clsListGeneric>());
    add(QStringLiteral("Sentali.clsListDrugs"), make<clsListDrugs>());
    add(QStringLiteral("Quenta.clsPatientSearch"), make<clsPatientSearch>());
    add(QStringLiteral("Mivaro.clsDrug"), make<clsDrug>());
    add(QStringLiteral("Lomerin.Labresultviewer"), make<Labresultviewer>());
    add(QStringLiteral("Brevak.KeyPress"), make<KeyPress>());
    add(QStringLiteral("Codrelis.clsCodeSearch"), make<clsCodeSearch>());
    add(QStringLiteral("Dralmo.ICDCodeSearch"), make<ICDCodeSearch>());
    // The part before the dot may repeat, as here, so it takes the whole text to tell entries
    // apart.
    add(QStringLiteral("Tovrin.clsRequest"), make<clsRequest>());
    add(QStringLiteral("Tovrin.clsResults"), make<clsResults>());
    add(QStringLiteral("Ulvatch.clsChargeSlip"), make<clsChargeSlip>());
    add(QStringLiteral("Perdix.clsIssuedMedicines"), make<clsIssuedMedicines>());
    add(QStringLiteral("Tovrin.clsConfinementResults"), make<clsConfinementResults>());
    add(QStringLiteral("Tovrin.clsConfinement"), make<clsConfinement>());
    add(QStringLiteral("Fennor.Patient"), make<Patient>());
}

}  // namespace inhouse
