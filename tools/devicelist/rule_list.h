// The README's list of the rules the device judging and the whole-design
// checks can record: every row of the built-in rule tables with one English
// line on what it asks, and the rows that no run records marked as such. The
// titles come from the tables themselves, so the README cannot drift from
// them.
#pragma once

#include <string>

#include "devices/device_table.h"

inline constexpr char kRuleListBegin[] =
    "<!-- The rule list below is made by `build/tools/tarvex_devicelist README.md build/bin/` "
    "from the built-in rule tables; a test checks that they agree. -->\n";
inline constexpr char kRuleListEnd[] = "<!-- End of the rule list. -->\n";

// What one rule row asks, in English, and whether the judging records it.
struct RuleNote {
  const char* title;
  const char* asks;
  bool judged;
};
using RuleNotes = DeviceTable<RuleNote>;

// A family's heading, its rule table and the notes on its rows.
struct RuleFamily {
  const char* heading;
  const RuleTable* rules;
  RuleNotes notes;
};

// The family's part of the list (in the system's CP932): its rows in table
// order, those no run records last. False with `error` naming the title
// when a row has no note, or a note no row.
bool FamilyRuleList(const RuleFamily& family, std::string& list, std::string& error);

// The whole list in Markdown (UTF-8); false with `error` set as above.
bool RuleList(std::string& list, std::string& error);
