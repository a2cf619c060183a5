#pragma once

// Every message between the client and the game server.
#include "common/packet/Account.h"
#include "common/packet/Progress.h"
