#pragma once

#include <string>

// The user's folders the program keeps its own files in.
namespace Paths {
// Per-session folder for the instance lock: $XDG_RUNTIME_DIR when it is the
// user's own and the user may write in it (not so after "su"), else a folder
// of the user's under the temporary folder, as long as it is private (owned by
// the user, no link, closed to others), else tq5print/ in the user's cache
// folder ($XDG_CACHE_HOME, default ~/.cache).
std::string RuntimeFolder();
// A folder of the program's own in RuntimeFolder(), made on first use,
// that only this user can enter (mode 0700, owned by the user, no link);
// empty when no such folder can be had.
std::string PrivateRuntimeFolder();
// The autostart folder: $XDG_CONFIG_HOME/autostart.
std::string AutostartFolder();
// Where every recording received from the device is kept:
// $XDG_DATA_HOME/tq5print/recordings (default ~/.local/share/...). Made on
// first use, closed to other users (0700), since recordings are patients'
// data; empty when it cannot be made.
std::string RecordingsFolder();
// The archive's outbox, $XDG_DATA_HOME/tq5print/outbox (default
// ~/.local/share/tq5print/outbox), made on first use and open to this user
// only (mode 0700, owned by the user, no link): it holds patient data. Empty
// when no such folder can be had.
std::string OutboxFolder();
} // namespace Paths
