// The power path search (program fennick): traces the power paths from every
// ground-level and then every other power output, after the regulator
// analysis and before the signal path search.
#pragma once

#include "core/step_frame.h"

// Appends the GND and then the Pow search's paths to the path list.
int FennickWork(cModel& m);
