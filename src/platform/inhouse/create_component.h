// The maker's in-house objects are made by class name (their ProgID), as the
// start-up creates them. A class name nobody registered ends the program.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace inhouse {

// What every in-house object is; the holders keep the concrete classes.
class Component {
public:
    virtual ~Component();
    // The class name it was made from, e.g. "Quenta.clsPatientSearch".
    const QString& className() const { return className_; }
    // Why it refused the connection it was last handed, in words for the
    // nurse and the hospital's IT staff; "" when it took it or gave no reason.
    const QString& connectionRefusal() const { return connectionRefusal_; }

protected:
    void setConnectionRefusal(const QString& why) { connectionRefusal_ = why; }

private:
    friend Component* CreateComponent(const QString& className, const QString& serverName);
    QString className_;
    QString connectionRefusal_;
};

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

// The class names this build can make. Matching ignores case, as COM's does.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    // Registers or replaces; returns the factory it replaced (empty when none).
    ComponentFactory add(const QString& className, ComponentFactory factory);
    void remove(const QString& className);
    ComponentFactory find(const QString& className) const;
    QStringList classNames() const;

private:
    ComponentRegistry();
    struct Entry {
        QString className;
        ComponentFactory factory;
    };
    std::vector<Entry> entries_;
};

// Replaces one class for the life of a test (a refusing object in the chain).
class ComponentOverride {
public:
    ComponentOverride(const QString& className, ComponentFactory factory);
    ~ComponentOverride();
    ComponentOverride(const ComponentOverride&) = delete;
    ComponentOverride& operator=(const ComponentOverride&) = delete;

private:
    QString className_;
    ComponentFactory previous_;
};

// Makes the object registered under the class name; the caller owns it. The
// server name is not passed on. When no class of that name can be made:
// "Cannot create object <name>. Register this DLL." and the program ends at
// once (no further handler, no unload event); returns nullptr only when a
// test has replaced the program's end.
Component* CreateComponent(const QString& className, const QString& serverName);

// The message and the end of the program, for a class that cannot be made.
void refuseComponent(const QString& className);

// The same, typed: a component of another kind takes the failure path too.
template <class T>
T* CreateComponentAs(const QString& className, const QString& serverName) {
    Component* made = CreateComponent(className, serverName);
    if (made == nullptr) return nullptr;
    if (T* typed = dynamic_cast<T*>(made)) return typed;
    delete made;
    refuseComponent(className);
    return nullptr;
}

// How the program ends at once (std::_Exit by default). Tests put a function
// that returns, and CreateComponent then answers nullptr.
void setProgramEnd(std::function<void()> end);

}  // namespace inhouse
