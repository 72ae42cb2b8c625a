// The refresh of the pins' icon rows before the result pages that show
// them: a later step (the whole-design checks) may have changed R_TERMS after
// the device judging built PATH_TERMS.
#pragma once

#include "core/unit_list.h"

// PATH_TERMS of every pin unit of the list rebuilt from its R_TERMS, first to
// last; other units keep theirs.
void MakePathTermsIcons(cUnitList* ul);
