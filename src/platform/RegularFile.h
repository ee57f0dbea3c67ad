#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program reads and writes regular files only. A FIFO would block a read
// until some writer comes, a device such as /dev/zero never ends, and writing
// "over" a device node, a FIFO or a socket would either feed it or, through a
// rename, replace the node with a file. Every file the program reads (a
// recording, the settings) or writes (a picture, a PDF, the settings, the
// autostart entry) goes through here, so the rules are the same everywhere.
//
// Reasons are the system's words ("Permission denied") or a short phrase
// ("is a FIFO, not a file"), without the path: the caller puts it in front.
namespace RegularFile {

enum class ReadResult {
    Read,    // bytes holds the whole file
    Refused, // not a regular file: never opened for reading
    // More than maxBytes bytes came (counted as read, not as the size
    // claimed); bytes holds the first maxBytes + 1 of them, no more.
    TooLarge,
    Failed, // the system's reason in reason
};
// Reads a whole regular file of at most maxBytes bytes. Only a regular file
// is opened, and without waiting: a FIFO put in its place between the look
// and the open is found out on the open descriptor and closed unread.
ReadResult Read(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& reason);

// Whether a name leads anywhere: true when it names something or nothing
// yet (a missing file, a link to a missing file); false, with the system's
// reason, when following it fails otherwise (a loop of symbolic links, a
// folder on the way that may not be entered, a file where a folder should
// be), so that neither a read nor a write could ever reach the file.
bool Reachable(const std::string& path, std::string& reason);

// Whether a file may be written under path: nothing there yet, or a regular
// file (through a symbolic link too). A folder, device node, FIFO or socket
// is refused with the reason.
bool MayWrite(const std::string& path, std::string& reason);

// Puts bytes in place as the whole content of the file at path (a symbolic
// link is written through to its target) so that everything else about the
// file stays as it was: its owner, group, mode and other links.
//
// When that allows it (no file yet, or the user's own file with one link),
// the bytes go to a temporary file beside it, reach the disk, and replace
// the file by a rename: a kill or a full disk at any moment leaves the old
// file or the new one. Another user's file that the user may write, a file
// with other links, or a file in a folder that takes no new file, is written
// in place instead: the old content is kept and written back when the new
// content cannot be written whole (a full disk), and the reason returned. A
// file that may be written but not read is not replaced in place, as its old
// content could not be put back.
bool Replace(const std::string& path, std::string_view bytes, std::string& reason);

// Puts bytes in place as the whole content of a file that only this user
// may read or write (mode 0600 from its first byte on), through a temporary
// file beside it (".<name>.XXXXXX") that reaches the disk and is renamed:
// after a kill or a full disk, the file is there whole or not at all. An
// existing file under path is replaced.
bool WritePrivate(const std::string& path, std::string_view bytes, std::string& reason);

// Whether path is a regular file that only its owner may read or write (a
// private key).
enum class Privacy {
    Private,
    OpenToOthers, // the group or others may read or write it
    Unusable,     // missing, or not a regular file: the reason says which
};
Privacy CheckPrivate(const std::string& path, std::string& reason);

} // namespace RegularFile
