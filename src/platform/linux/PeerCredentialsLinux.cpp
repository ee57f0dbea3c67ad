/*
 * Checks that a local socket's peer runs under this process's effective user id.
 */
#include "platform/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

bool PeerCredentials::IsSameUser(int socketDescriptor)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    // A failed or short answer counts as another user.
    if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
}
