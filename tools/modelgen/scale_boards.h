// Large boards for the scale tests and benchmarks of the user-database step
// and the pin assignment: the same board in both, so a test's count of work
// and a benchmark's time are about one thing.
#pragma once

#include <string>

#include "core/step_frame.h"

// A user device database (SQL text) of 300 models DEV0-TR to DEV299-TR, each
// of 40 pins P1 to P40.
std::string UserDbScaleSql();

// Fills `m` with `parts` parts of ten pins each, on 2 x `parts` nets, part i
// of the model "DEV<i % 400>-" (so three in four are in the database), and a
// file list naming the database "big.db" in the project folder `folder`.
void FillUserDbBoard(cModel& m, int parts, const std::string& folder);

// GenerateModel's board with every tenth part of each of seven known
// families (Cyclone III, Spartan-6, SPI flash, regulator, LVDS serializer,
// LVDS connector, parallel flash): pins 1 to 10 of each are on nets.
void GeneratePinAssignmentBoard(cModel& m, int parts, const std::string& folder);
