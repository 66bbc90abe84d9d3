#pragma once
// Kept for the tests outside common that include the server under this name.
#include "support/fakehttpserver.h"
