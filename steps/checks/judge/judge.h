// The whole-design checks step (program judge): runs the five checks over the
// loaded model, appends their records to the all-results list and writes one
// page per check. Runs after the output preparation, which stores the page
// paths, and before the result pages, which show the records and marks.
#pragma once

#include "core/step_frame.h"

// The step's work: 1 when a page path is missing or a page cannot be
// written (the step then records no completion and saves nothing).
int JudgeMain(cModel& m);
