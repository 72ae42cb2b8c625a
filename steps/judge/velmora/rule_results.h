// Rule-result records of the device judging, and the common rule that a pin
// reaches a given kind of end by exactly one path.
#pragma once

#include <string>

#include "core/unit.h"
#include "core/unit_list.h"
#include "devices/device_table.h"
#include "steps/judge/velmora/path_ends.h"

// R_CATEGORY, R_TITLE, R_KIKAKU from the rule row, then R_JUDGE, R_JOTAI,
// R_JOTAI_SHOSAI and R_TARGET, in that order. Not appended anywhere.
cUnit* MakeResultUnit(const RuleRow& row, const std::string& judge, const std::string& state,
                      const std::string& details, const std::string& target);

// Counts the expected end word in the terms by substring: once is OK, more or
// none NG. With alternatives ("o-IC|io-IC") the rule is OK when any one of
// them counts exactly once, the last such naming the verdict. R_JOTAI is the
// icon row of the terms, linked to the pin's page.
cUnit* JudgePathCount(const cUnit* pin, const RuleRow& row, const std::string& terms,
                      const std::string& expected, const std::string& target);
// The same counting the words of `counted` instead: the terms with the words
// that a rule does not accept left out. R_JOTAI still shows all the terms.
cUnit* JudgePathCount(const cUnit* pin, const RuleRow& row, const std::string& terms,
                      const std::string& counted, const std::string& expected, const std::string& target);

// The path-count record of the rule titled `title`, appended to the results.
// A title the table lacks is reported and gives no record.
void AppendPathCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                     const std::string& terms, const std::string& counted, const std::string& expected,
                     const std::string& target);
// The same for the terms of a pin's analysis: its shown words on the page,
// its counted ones for the verdict.
void AppendPathCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                     const PinTerms& t, const std::string& expected, const std::string& target);

// The targets of pin rules: KEY[NAME].
std::string PinTarget(const cUnit* pin);

// The row of a title, or null after reporting the missing title.
const RuleRow* RuleRowOf(const RuleTable& table, const char* title);
