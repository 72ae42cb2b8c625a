// The device judging (program velmora): every part of a known device family
// judged against its rules, then the end words of the pins of all other parts.
// Runs after the judge preparation, before the output preparation.
#pragma once

#include "core/object.h"
#include "core/pin_paths.h"
#include "core/step_frame.h"

// The pins of every part without device data ("OK" in stDBHIT), or not
// fitted, get their end words and icons; no records are written.
void Judge_NoDBHitParts(cObjectList* objects, const cPathIndex& paths);
void Judge_NoDBHitParts_Part(cObject* part, const cPathIndex& paths);

// The six family judges in order, then the final pass, on the loaded model.
int VelmoraWork(cModel& m);
