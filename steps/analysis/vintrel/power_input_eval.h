// The power-input evaluation (program vintrel): after the two path searches,
// compares the judged logic level and voltage of every power input pin with
// its catalogue values and gives every part a summary word (stPOWLOGIC).
#pragma once

#include "core/object.h"
#include "core/step_frame.h"

// Evaluates the power inputs of one part object; net objects are left alone.
// Returns false.
bool _Evaluate_PowObjects(cObject* o);

// Evaluates every object of the object list.
int VintrelWork(cModel& m);
