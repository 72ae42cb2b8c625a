// The library merge: rows of a filter unit and a data unit, from bills of
// materials or library files, written into the units they match. The
// bill-of-materials and other-file steps both merge with it.
#pragma once

#include <cstddef>
#include <functional>

#include "core/unit_list.h"

// Told of each merge: the unit, the data unit set into it and the row's
// place in `libs` (from 0, every row list counted).
using LibMerged = std::function<void(cUnit* unit, const cUnit* data, size_t row)>;

// For every unit of `UA` in order and every row of `libs` in order: when the
// row's filter unit (its first) matches the unit (CompareUnit), the entries
// of its data unit (its second) are set into the unit, so a later row wins;
// `merged`, when given, is told after each. Rows with fewer than two units
// have nothing to merge and are skipped.
void Add_Lib2Unit(cUnitList* UA, cULList* libs, const LibMerged& merged = nullptr);
