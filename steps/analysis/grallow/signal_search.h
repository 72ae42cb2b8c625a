// The signal path search (program grallow): traces the signal paths from
// every pin of the active parts that the power path search has not started
// from; runs after fennick, before the power-input evaluation.
#pragma once

#include "core/step_frame.h"

// Appends the All search's paths to the path list.
int GrallowWork(cModel& m);
