// A commit spanning several of the embedded databases leaves a super-journal
// ("wardstation.db-mj...") beside the main file while it runs; a process
// killed at the wrong moment leaves it behind for good.
#pragma once

#include <QString>

namespace db {

// Deletes the super-journals in the folder that no database's journal names
// any longer. One written in the last minute may belong to a commit another
// process is making, so it stays.
void removeOrphanedSuperJournals(const QString& folder);

}  // namespace db
