// Cleaning a path list: dropping paths that a later path contains (read from
// either end) and paths that leave a part and come straight back to it.
#pragma once

#include "core/unit_list.h"

cULList* SimplifyPathList(cULList* pl);
cULList* DropContainedPaths(cULList* pl);
cULList* SimplifyRefPinPaths(cULList* pl);
