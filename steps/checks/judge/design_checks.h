// The five checks of the whole design that the judge step runs after the
// path searches and the output preparation: floating grounds, unconnected
// pins and nets, power shorts, colliding outputs and open inputs. Each marks
// what it finds on the units, collects it in its result list and appends its
// check record to the all-results list.
#pragma once

#include <string>

#include "core/connection.h"
#include "core/unit_list.h"

// The title and rule text of a check record, as its page is titled too.
struct cCheckText {
  const char* title;
  const char* kikaku;
};
extern const cCheckText kGNDMultText;
extern const cCheckText kNCCheckText;
extern const cCheckText kPowShortText;
extern const cCheckText kIOCheckText;
extern const cCheckText kInputNCText;

// Fills in a check record once its walk is done (R_JUDGE "OK" when no hit set
// it, the link to the check's page and the fixed entries) and appends it to
// the all-results list.
void CompleteCheckRecord(cUnit* record, const std::string& page_path, cUnitList* allResults);

// Every check does nothing, marks included, without an all-results list. A
// failure inside a check is reported and abandons it: the marks made so far
// stay, its record is not appended.

// Units whose upper-cased ALIAS contains "GND" while their jVOLT is not
// "GND" get ALIAS_GND "TRUE"; the list gets each such unit followed by the
// far ends of its connections.
void JudgeGNDMult(cUnitList* ua, cConList* ca, cUnitList* allResults, cUnitList* result, const std::string& page_path);

// Units whose KEY no connection names, and the only member of every net with
// exactly one connection, get NC_ENABLE "TRUE" and R_TERMS "NonConnect".
// Record "Warning" when anything was marked.
void JudgeCheckNC(cUnitList* ua, cConList* ca, cUnitList* allResults, cUnitList* result, const std::string& page_path);
// The two halves: each tells whether it marked a unit.
bool JudgeCheckNCPin(cUnitList* ua, cConList* ca, cUnitList* result);
bool JudgeCheckNCNet(cUnitList* ua, cConList* ca, cUnitList* result);

// Units whose LOGIC and jLOGIC are both known and differ get PowShortStatus
// "NG".
void JudgeCheckPowShort(cUnitList* ua, cUnitList* allResults, cUnitList* result, const std::string& page_path);

// Paths ending at a part whose start pin and last pin are both outputs: both
// pins get IOStatus "NG Output Duplicate" and the result gets a copy of the
// path. The two halves of a differential pair (SIG "LVDS+" and "LVDS-") on a
// path whose only part between them is one resistor, their termination, are
// not a collision.
void JudgeIOCheckResult(cULList* paths, cUnitList* allResults, cULList* result, const std::string& page_path);

// Input pins whose end words are "NonConnect" alone or nothing but "OPEN".
// No mark is written.
void JudgeInputNonConnect(cUnitList* ua, cUnitList* allResults, cUnitList* result, const std::string& page_path);
