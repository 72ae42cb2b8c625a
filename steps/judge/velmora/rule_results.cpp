// Rule-result records and path counting.
#include "steps/judge/velmora/rule_results.h"

#include <exception>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/judge/velmora/judge_messages.h"

// Builds rule-result records and decides whether a pin reaches an expected end by exactly one
// path. AppendPathCount looks up the rule row by title, JudgePathCount counts the expected word
// and chooses verdict and details, and MakeResultUnit fills the record that then joins the
// results. The shown terms feed only the icons and the counted terms only the verdict, so swapping
// the two would change judgments.
cUnit* MakeResultUnit(const RuleRow& row, const std::string& judge, const std::string& state,
                      const std::string& details, const std::string& target) {
  try {
    cUnit* u = new cUnit;
    u->SetData(R_CATEGORY, row.family);
    u->SetData(R_TITLE, row.title);
    u->SetData(R_KIKAKU, row.criterion);
    u->SetData(R_JUDGE, judge);
    u->SetData(R_JOTAI, state);
    u->SetData(R_JOTAI_SHOSAI, details);
    u->SetData(R_TARGET, target);
    return u;
  } catch (const std::exception&) {
    platform::ReportFailure("MakeResultUnit(string ss[], string judge, string jotai, string shosai, string target)");
    // A failure still returns a unit, though an empty one, so AppendPathCount can add the result
    // without a null check.
    return new cUnit;
  }
}

cUnit* JudgePathCount(const cUnit* pin, const RuleRow& row, const std::string& terms,
                      const std::string& expected, const std::string& target) {
  return JudgePathCount(pin, row, terms, terms, expected, target);
}

cUnit* JudgePathCount(const cUnit* pin, const RuleRow& row, const std::string& terms,
                      const std::string& counted, const std::string& expected, const std::string& target) {
  try {
    const std::string icons = PathTermsIconsText(pin, terms);
    // A single expected word gets separate NG texts for no path and for several; alternatives
    // share one NG text.
    if (expected.find('|') == std::string::npos) {
      const int n = CountStr(counted, expected);
      if (n < 0) return new cUnit;
      if (n == 1) return MakeResultUnit(row, OK, icons, expected + jmsg::ONE_PATH_OK, target);
      if (n > 1) return MakeResultUnit(row, NG, icons, expected + jmsg::MANY_PATHS_NG, target);
      return MakeResultUnit(row, NG, icons, expected + jmsg::NO_PATH_NG, target);
    }
    // Several paths of one alternative are no verdict of their own: the rule
    // holds as soon as some alternative is met by exactly one path.
    std::string ok_word;
    // The loop runs on after a hit, so the last alternative wins. Counted "_R_io-IC" holds both
    // "o-IC" and "io-IC" once, the first being a substring of the second; with "o-IC|io-IC" the
    // verdict then names "io-IC".
    for (const std::string& alt : SplitAll(expected, '|'))
      if (CountStr(counted, alt) == 1) ok_word = alt;
    if (ok_word.empty()) return MakeResultUnit(row, NG, icons, expected + jmsg::ALTERNATIVES_NG, target);
    return MakeResultUnit(row, OK, icons, ok_word + jmsg::ONE_PATH_OK, target);
  } catch (const std::exception&) {
    platform::ReportFailure(
        "JudgePathCount(cUnit* u, string ss[], string terms, string expected, string target)");
    return new cUnit;
  }
}

const RuleRow* RuleRowOf(const RuleTable& table, const char* title) {
  const int i = FindRuleRow(title, table);
  // The index must be tested before the cast below: a negative value turned into size_t would
  // point far past the table.
  if (i < 0) {
    platform::ReportFailure(std::string("FindRuleRow(") + title + ")");
    return nullptr;
  }
  // The pointer refers into the caller's table and is valid only while that table lives unchanged.
  return &table[static_cast<size_t>(i)];
}

void AppendPathCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                     const PinTerms& t, const std::string& expected, const std::string& target) {
  AppendPathCount(results, table, title, pin, t.shown, t.counted, expected, target);
}

void AppendPathCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                     const std::string& terms, const std::string& counted, const std::string& expected,
                     const std::string& target) {
  if (const RuleRow* row = RuleRowOf(table, title))
    results->Add(JudgePathCount(pin, *row, terms, counted, expected, target));
}

std::string PinTarget(const cUnit* pin) { return pin->GetData(KEY) + "[" + pin->GetData(NAME) + "]"; }
