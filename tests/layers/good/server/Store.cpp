#include <httplib.h>
#include <libpq-fe.h>
#include <sodium.h>
#include <sqlite3.h>

#include "base/Result.h"
#include "net/records/Records.h"
#include "platform/json/Json.h"
#include "server/Store.h"
