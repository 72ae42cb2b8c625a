// The six family judges of the device judging, in the order the step runs
// them. Each walks the object list, takes the parts of its family, analyses
// the paths of all their pins and appends a rule-result record per rule and
// pin to the all-results list. A part not fitted is no device on the board:
// each walk passes over it and names it on standard error.
#pragma once

#include "core/object.h"
#include "core/pin_paths.h"
#include "core/unit_list.h"

// Regulators: stDBHIT "OK" on every matched part; the CE or CE/MODE pin must
// be driven by one IC output, pulled up once or tied high.
void Judge_TOREX(cObjectList* objects, const cPathIndex& paths, cUnitList* results);
void Judge_TOREX_Part(cObject* part, const cPathIndex& paths, cUnitList* results);

// SPI serial flash: the package key chooses the full or the four-pin rules.
void Judge_MEM(cObjectList* objects, const cPathIndex& paths, cUnitList* results);
void Judge_MEM_Part(cObject* part, const cPathIndex& paths, cUnitList* results);

// Cyclone III: configuration and JTAG pins, the scheme's pins
// (ACycIII_ConfigMode; a scheme it has no rules for is named on standard
// error), then the bank voltages. False after a failure.
void Judge_ACycIII(cObjectList* objects, const cPathIndex& paths, cUnitList* results);
bool Judge_ACycIII_Part(cObject* part, const cPathIndex& paths, cUnitList* results);

// Spartan-6: the configuration-mode record, pin and mode rules
// (XSprtnVI_ConfigMode; a mode it has no rules for is named on standard
// error), then the bank voltages. False after a failure.
void Judge_XSprtnVI(cObjectList* objects, const cPathIndex& paths, cUnitList* results);
bool Judge_XSprtnVI_Part(cObject* part, const cPathIndex& paths, cUnitList* results);

// LVDS serializers and deserializers: parallel, clock and control pins.
void Judge_CL(cObjectList* objects, const cPathIndex& paths, cUnitList* results);
void Judge_CL_Part(cObject* part, const cPathIndex& paths, cUnitList* results);

// 26-pin LVDS cable connectors: pair pins and the terminator pins.
void Judge_CLCN(cObjectList* objects, const cPathIndex& paths, cUnitList* results);
void Judge_CLCN_Part(cObject* part, const cPathIndex& paths, cUnitList* results);
