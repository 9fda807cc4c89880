// Agent1: where the announcing character lives. The start-up timer loads the
// character once per run and the shut-down unloads it; the announcement
// itself comes with the pollers.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

class CharacterHost {
public:
    // The character's identifier and its file ("\genie.acs" in the program's folder).
    void Load(const QString& characterID, const QString& fileName);
    // Identifiers match without regard to case, as the control's do.
    void Unload(const QString& characterID);
    bool isLoaded(const QString& characterID) const;
    const QString& fileOf(const QString& characterID) const;

private:
    struct Character {
        QString id;
        QString file;
    };
    QList<Character> characters_;
};

}  // namespace shell
