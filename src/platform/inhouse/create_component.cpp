/*
 * Makes objects by class name from a shared registry of factories and ends the program when one
 * cannot be made. CreateComponent finds the factory, runs it, marks the object with its name and
 * releases it to the caller; every failure goes through refuseComponent. The registry's factories
 * and the function that ends the program can both be swapped at run time.
 */
#include "create_component.h"

#include "platform/ui/msgbox.h"

#include <cstdlib>

namespace inhouse {

namespace {
std::function<void()>& programEnd() {
    // std::_Exit runs no destructors and no atexit functions, so work that relies on them is
    // skipped.
    static std::function<void()> end = [] { std::_Exit(EXIT_FAILURE); };
    return end;
}
}  // namespace

Component::~Component() = default;

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentFactory ComponentRegistry::add(const QString& className, ComponentFactory factory) {
    for (Entry& entry : entries_) {
        if (entry.className.compare(className, Qt::CaseInsensitive) == 0) {
            // The entry keeps its place and the spelling it was first registered with; only the
            // factory changes.
            return std::exchange(entry.factory, std::move(factory));
        }
    }
    entries_.push_back({className, std::move(factory)});
    return {};
}

void ComponentRegistry::remove(const QString& className) {
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.className.compare(className, Qt::CaseInsensitive) == 0;
    });
}

ComponentFactory ComponentRegistry::find(const QString& className) const {
    for (const Entry& entry : entries_)
        if (entry.className.compare(className, Qt::CaseInsensitive) == 0) return entry.factory;
    return {};
}

QStringList ComponentRegistry::classNames() const {
    QStringList names;
    for (const Entry& entry : entries_) names << entry.className;
    return names;
}

ComponentOverride::ComponentOverride(const QString& className, ComponentFactory factory)
    : className_(className), previous_(ComponentRegistry::instance().add(className, std::move(factory))) {}

// An empty previous_ means the name was not registered before, so it is removed again. Nested
// overrides of one class must end in reverse order, or an older factory comes back too early.
ComponentOverride::~ComponentOverride() {
    if (previous_)
        ComponentRegistry::instance().add(className_, std::move(previous_));
    else
        ComponentRegistry::instance().remove(className_);
}

void refuseComponent(const QString& className) {
    ui::MsgBox(QStringLiteral("Cannot create object ") + className + QStringLiteral(". Register this DLL."),
               ui::vbInformation, QStringLiteral("Notification"));
    programEnd()();
}

void setProgramEnd(std::function<void()> end) {
    programEnd() = std::move(end);
}

Component* CreateComponent(const QString& className, const QString& serverName) {
    (void)serverName;  // the objects run in this process; there is no server to reach
    std::unique_ptr<Component> made;
    if (const ComponentFactory factory = ComponentRegistry::instance().find(className)) {
        try {
            // A factory that throws a std::exception or returns null ends up in the same refusal
            // as an unregistered name.
            made = factory();
        } catch (const std::exception&) {
            made.reset();
        }
    }
    if (!made) {
        refuseComponent(className);
        return nullptr;
    }
    // The name is the caller's spelling, and it is set after construction, so a component's
    // constructor still sees it empty.
    made->className_ = className;
    return made.release();
}

}  // namespace inhouse
