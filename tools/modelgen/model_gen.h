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

// Fills `m` with a board as the steps before the power path search leave it:
// an input connector (5 V and ground outputs), one 3.3 V regulator per 250
// parts with its output marked, ICs of 30 pins (two supply and two ground
// inputs, 13 inputs, 13 outputs), series resistors, pull-ups, decoupling
// capacitors and ferrites, every part with its PinCount and every net with a
// single pin marked "NonConnect". No paths. The parameters place the backup
// folder at `folder` + "backup\".
void GenerateBoardModel(cModel& m, int parts, const std::string& folder);
