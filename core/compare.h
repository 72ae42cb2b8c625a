// The filter comparison: whether a unit satisfies every condition of a filter
// unit. The library merge of the converters and the table filters of the
// result pages both decide with it which units a row applies to.
#pragma once

#include <string>

#include "core/unit.h"

// 0 when `unit` satisfies every entry of `filter` (key, pattern, mark), -1
// otherwise or when either is null. The mark picks the comparison:
// "<ssMojiTanni>" CompareStrMojiTanni, "<ssContain>" CompareDRCList, any
// other mark ("<ssNot>" included: it does not invert) CompareDRC.
int CompareUnit(cUnit* filter, cUnit* unit);

// Byte by byte, "*" in `me` standing for any one byte; `you` may be longer.
int CompareStrMojiTanni(std::string me, std::string you);

// Without "*" an exact comparison; with "*" the non-empty pieces between the
// stars must occur in `_target` in order, anchored at neither end.
int CompareDRC(std::string rule, std::string _target);

// 0 when one blank-ended alternative of `rule` matches by CompareDRC. Text
// after the last blank is never tried.
int CompareDRCList(std::string rule, std::string _target);
