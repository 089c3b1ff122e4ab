#include <curl/curl.h>

#include "platform/core/Engine.h"
