// A synthetic design model of any size, for benchmarks and load tests: parts
// with pins, nets joining them, part-pin and net-pin connections and paths.
#pragma once

#include <string>

#include "core/step_frame.h"

// Fills `m` with `parts` parts of ten pins each, two nets per part, every pin
// on a net, and four paths per part. At 5,000 parts: 50,000 pins, 10,000
// nets, 100,000 connections, 20,000 paths. The parameters place the backup
// folder at `folder` + "backup\".
void GenerateModel(cModel& m, int parts, const std::string& folder);
