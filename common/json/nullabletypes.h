#pragma once
// All nullable holders and arrays, for model classes that use many of them.
#include "common/json/nullablearray.h"
#include "common/json/nullablebooleans.h"
#include "common/json/nullabledatetimes.h"
#include "common/json/nullablenumbers.h"
#include "common/json/nullablestrings.h"
