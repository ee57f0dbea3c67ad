#pragma once

#include <string>

// The user's folders the program keeps its own files in.
namespace Paths {
// Per-session folder for the instance lock: $XDG_RUNTIME_DIR, else a private
// folder of the user's under the temporary folder.
std::string RuntimeFolder();
// The autostart folder: $XDG_CONFIG_HOME/autostart.
std::string AutostartFolder();
} // namespace Paths
