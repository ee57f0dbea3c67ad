#pragma once

#include <QString>

// The user's folders the program keeps its own files in.
namespace Paths {
// Per-session folder for the instance lock: $XDG_RUNTIME_DIR, else a private
// folder of the user's under the temporary folder.
QString RuntimeFolder();
// Remembered state such as the COM numbers: $XDG_STATE_HOME/tq5print.
QString StateFolder();
// The autostart folder: $XDG_CONFIG_HOME/autostart.
QString AutostartFolder();
} // namespace Paths
