#include <httplib.h>

#include "server/Store.h"
#include "support/Rig.h"
