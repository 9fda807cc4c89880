/*
 * Keeps a list of identifiers with their files, each identifier once whatever its case: Load drops
 * an entry of the same identifier before adding the new one, so loading again replaces the file.
 */
#include "shell/character_host.h"

namespace shell {

void CharacterHost::Load(const QString& characterID, const QString& fileName) {
    Unload(characterID);
    characters_.append({characterID, fileName});
}

void CharacterHost::Unload(const QString& characterID) {
    characters_.removeIf(
        [&](const Character& c) { return c.id.compare(characterID, Qt::CaseInsensitive) == 0; });
}

bool CharacterHost::isLoaded(const QString& characterID) const {
    for (const Character& c : characters_)
        if (c.id.compare(characterID, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The reference points into the list, so use it before the next Load or Unload; an unknown
// identifier gives a shared empty string.
const QString& CharacterHost::fileOf(const QString& characterID) const {
    static const QString none;
    for (const Character& c : characters_)
        if (c.id.compare(characterID, Qt::CaseInsensitive) == 0) return c.file;
    return none;
}

}  // namespace shell
