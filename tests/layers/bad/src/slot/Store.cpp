#include <sqlite3.h>
#include "server/GameServer.h"
