#pragma once
// --fresh starts a new player, but never at the cost of a store it did not create: an existing
// preference store file (with its journal files) is first moved aside under a dated name next to
// it, where the player or a developer can take it back.
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace app {

// Moves `storeFile` (and "-wal", "-shm" beside it) to "<stem>.kept-YYYYMMDD-HHMMSS.sqlite". Returns
// the new path, nothing when there was no store, or nothing with `error` set when it could not be
// moved (then --fresh must not go on).
std::optional<std::string> KeepStoreAside(const std::string& storeFile, engine::DateTime now, std::string* error);

}  // namespace app
