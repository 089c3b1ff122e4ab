#include "app/Application.h"

int RunApplication(int, char**) { return 0; }
