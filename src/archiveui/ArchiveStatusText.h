#pragma once

#include <QString>

struct ArchiveStatus;

// How the archive stands, in the words the window and the tray show: a
// refusal first (it waits for the user), then what waits and why, and
// otherwise the last recording stored. Empty when there is nothing to tell.
namespace ArchiveStatusText {
QString Text(const ArchiveStatus& status);
} // namespace ArchiveStatusText
