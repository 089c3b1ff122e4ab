#include <httplib.h>
#include <sodium.h>
