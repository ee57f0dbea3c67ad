#pragma once

#include "archive/Association.h"

// Asks a peer for a C-ECHO: whether it can be reached with these AE titles.
PeerOutcome EchoPeer(const PeerAddress& peer, const AssociationTimeouts& timeouts = {});
