#pragma once

// Who is at the other end of a local (Unix domain) socket, as the kernel
// recorded it when the connection was made; the peer cannot claim another.
namespace PeerCredentials {
// Whether the process at the other end of the connected local socket runs
// as this process's own user; false when that cannot be told.
bool IsSameUser(int socketDescriptor);
} // namespace PeerCredentials
