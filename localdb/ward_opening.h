// What the embedded backend runs on every hospital folder it opens once
// install() has run: the caches sized and the schema made or upgraded. A test
// that opens a made folder again and again sets it aside for a while and
// sets it back with this.
#pragma once

namespace db {
class SqliteBackend;
}

namespace localdb {

void openWard(db::SqliteBackend& backend);

}  // namespace localdb
