// The control that holds the announcing characters by identifier (as the
// main window's Agent1 does) and reports a double-click on any of them.
#pragma once

#include "platform/agent/character.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace agent {

class Agent : public QObject {
    Q_OBJECT
public:
    explicit Agent(QObject* parent = nullptr);
    ~Agent() override;

    // Loads the character under its identifier from its description file;
    // loading an identifier again replaces the character.
    void Load(const QString& characterID, const QString& fileName);
    // The window the characters stand over (the main window), for those
    // loaded and those loaded later.
    void setOwner(QWidget* owner);
    // Identifiers match without regard to case, as the control's do.
    void Unload(const QString& characterID);
    bool isLoaded(const QString& characterID) const;
    const QString& fileOf(const QString& characterID) const;
    // The loaded character, or nullptr.
    Character* Characters(const QString& characterID) const;

Q_SIGNALS:
    // The identifier as the character was loaded.
    void DblClick(const QString& characterID);

private:
    std::vector<std::unique_ptr<Character>> characters_;
    QPointer<QWidget> owner_;
};

}  // namespace agent
