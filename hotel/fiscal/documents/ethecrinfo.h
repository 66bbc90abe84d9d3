#pragma once
// TEthECRInfo lives with the register links that use it.
#include "hotel/fiscal/register/ethecrinfo.h"
