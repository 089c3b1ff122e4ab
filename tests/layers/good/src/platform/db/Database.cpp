#include <sqlite3.h>

#include "platform/core/Engine.h"
