/*
 * Keeps the loaded characters in one list that owns them, finds them by identifier without regard
 * to case, and passes their double-clicks on under that identifier.
 */
#include "platform/agent/agent_control.h"

#include <algorithm>

namespace agent {

Agent::Agent(QObject* parent) : QObject(parent) {}

Agent::~Agent() = default;

void Agent::Load(const QString& characterID, const QString& fileName) {
    // Removing the old one first keeps a single character per identifier.
    Unload(characterID);
    auto character = std::make_unique<Character>(characterID, fileName);
    connect(character.get(), &Character::DblClick, this,
            [this, characterID] { Q_EMIT DblClick(characterID); });
    if (owner_) character->setOwner(owner_);
    characters_.push_back(std::move(character));
}

void Agent::setOwner(QWidget* owner) {
    owner_ = owner;
    for (const auto& c : characters_) c->setOwner(owner);
}

void Agent::Unload(const QString& characterID) {
    // Erasing destroys the character, so a pointer obtained from Characters() must not be used
    // afterwards.
    std::erase_if(characters_, [&](const std::unique_ptr<Character>& c) {
        return c->ID().compare(characterID, Qt::CaseInsensitive) == 0;
    });
}

bool Agent::isLoaded(const QString& characterID) const {
    return Characters(characterID) != nullptr;
}

const QString& Agent::fileOf(const QString& characterID) const {
    // Static, because the method returns a reference that must outlive the call.
    static const QString none;
    const Character* character = Characters(characterID);
    return character ? character->fileName() : none;
}

Character* Agent::Characters(const QString& characterID) const {
    for (const auto& c : characters_)
        if (c->ID().compare(characterID, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

}  // namespace agent
