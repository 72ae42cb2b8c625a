// Device-judging load on a synthetic board: turns the generated model's IC
// parts into parts of the six known families, gives their pins names, bank
// data and voltages, and adds the pull-up, drive and fan-out paths the
// judges classify. For benchmarks and the judging step's scale test.
#pragma once

#include "core/step_frame.h"

// `m` comes from GenerateModel. Adds power nets and, per IC part, a pull-up
// path through a resistor, a drive path to the next IC and one path from a
// single hub pin, so that pin lies on as many paths as there are IC parts.
// Builds the object list as the load would.
void AddJudgeLoad(cModel& m);
