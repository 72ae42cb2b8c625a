// The pin assignment step: parts of seven known device families get their
// pin data from the device databases beside the program and from the
// built-in pin lists. It runs after the analysis preparation and before the
// regulator analysis, which reads the pin names it writes.
#pragma once

#include <string>

#include "core/step_frame.h"
#include "steps/pindata/dastrel/device_db.h"

// The step's work on the loaded model, with the databases in the program's
// own folder: 0, or 1 when one of them is there but cannot be read through
// (reported, naming it and why). A missing one, or one without its tables,
// is reported and skipped.
int DastrelWork(cModel& m);

// The seven drivers in their fixed order. New Pin units go to the end of UA
// only, so no driver sees the pins that an earlier one added.
void AssignPins(cObjectList* OL, cUnitList* UA, cDeviceDBs& dbs);

// Names on standard error every part whose model a built-in family knows but
// whose designator letters are not those the device rules find that family
// by at a path's far end (a cable connector named J), so another house's
// letters are seen rather than silently left unjudged.
void WarnOfUnjudgedLetters(cObjectList* OL);

// Names on standard error, once per model, the fitted parts that a built-in
// family passes by or takes in part because of how their model is written: a
// model that a family's table takes only in capital letters
// ("xc6slx9-2tqg144c"), so the part gets no pins and no rules; and an FPGA or
// parallel flash model that a device database lists only inside a longer
// model ("XC6SLX9-2TQG144" in "XC6SLX9-2TQG144C"), whose connected pins take
// that model's data while its unconnected pins are not added, so their rules
// are not judged.
void WarnOfModelsTakenInPart(cObjectList* OL, cDeviceDBs& dbs);

// Each driver walks the objects and gives every part of its family to the
// family's part worker. The result is read by no caller.
bool Assign_TOREX(cObjectList* OL, cUnitList* UA);
bool Assign_ACycIII(cObjectList* OL, cUnitList* UA, cDeviceDB& db);
bool Assign_XSprtnVI(cObjectList* OL, cUnitList* UA, cDeviceDB& db);
bool Assign_MEM(cObjectList* OL, cUnitList* UA);
bool Assign_CfgFlash(cObjectList* OL, cUnitList* UA, cDeviceDB& db);
bool Assign_CL(cObjectList* OL, cUnitList* UA);
bool Assign_CLCN(cObjectList* OL, cUnitList* UA);
