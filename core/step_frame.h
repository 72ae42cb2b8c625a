// The frame shared by every step program but the first: arguments, the lists
// of the model, the load, the step's own work, the completion mark and the
// save.
#pragma once

#include <functional>
#include <string>

#include "core/connection.h"
#include "core/object.h"
#include "core/unit_list.h"

// Every list of the model, as the frame creates and loads them.
struct cModel {
  cUnitList* FileList = new cUnitList;
  cUnit* PrjParam = new cUnit;
  cUnitList* UA = new cUnitList;
  cConList* CA = new cConList;
  cULList* PathList = new cULList;
  cULList* RuleList = new cULList;
  cObjectList* ObjectList = new cObjectList;
  cUnitList* AllResultList = new cUnitList;
  cUnitList* Spare = new cUnitList;  // made by the frame, used by no step
};

// The completion word of a framed program ("kibbel" gives "cKibbel"), or ""
// for the four steps that record none. Program names are lower case.
std::string CompletionWord(const std::string& program);

// A step's own work. It gets the loaded model; returning 0 lets the frame
// record completion and save, any other value ends the step with that exit
// code and saves nothing.
using StepWork = std::function<int(cModel&)>;

// Work that may stand only once the step's lists are saved (the page step's
// top page, which marks a finished run). Its return value is the exit code.
using AfterSave = std::function<int()>;

// Runs a framed step: `argv` holds the program path, the two folder parts,
// the input prefix and the output prefix. Returns the process exit code:
// 2 for too few arguments; 1 when another run holds the project's lock (a
// step that a runner started works under the runner's), 1 when a list file
// cannot be read or written and 1 when an exception (running out of memory
// among them) escapes the load, the work, the save or `after_save`: reported
// on one line naming the step, the work not saved. `after_save`, when given,
// runs only after a save that succeeded.
int RunFramedStep(const std::string& program, int argc, char** argv, const StepWork& work,
                  const AfterSave& after_save = nullptr);
