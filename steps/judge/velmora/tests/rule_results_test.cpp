// Rule-result records and the path-count rule.
#include <gtest/gtest.h>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "devices/regulator_tables.h"
#include "steps/judge/velmora/rule_results.h"
#include "tests/support/testsupport.h"

namespace {

const RuleRow kRow = {"TOREX", "CEのIC接続", "IC_O/IO/PU/DirectH端子に接続されていること。"};

// The entries are compared as one string, so a changed order fails as much as a wrong value, and
// the empty R_JOTAI must still be present as an entry.
TEST(MakeResultUnit, SevenEntriesInTheRecordOrder) {
  cUnit* r = MakeResultUnit(kRow, "OK", "", "d", "U1.3[CE]");
  EXPECT_EQ(ts::entries(r),
            "R_CATEGORY=TOREX;R_TITLE=CEのIC接続;R_KIKAKU=IC_O/IO/PU/DirectH端子に接続されていること。;"
            "R_JUDGE=OK;R_JOTAI=;R_JOTAI_SHOSAI=d;R_TARGET=U1.3[CE];");
  EXPECT_EQ(r->first->next->ACT, NotHit);
}

// The expected text is split at "|" and each alternative is counted as a substring of the terms.
// One alternative met exactly once is enough for OK. In "o-IC|U2.1[A] io-IC|U3.1[A]", o-IC is
// found twice and io-IC once, so io-IC gives the verdict.
TEST(JudgePathCount, CountsTheExpectedWordsByTheirText) {
  struct Case {
    std::string terms, expected, judge, details;
  } cases[] = {
      {"NotHit", "PU", "NG", "PUなし。異常！"},
      {"PU NM", "PU", "OK", "PUパス１本あり。正常。"},
      {"PU PU", "PU", "NG", "PUパス複数あり。異常！"},
      {"DirectH", "o-IC|io-IC|PU|DirectH", "OK", "DirectHパス１本あり。正常。"},
      {"NM", "o-IC|io-IC|PU|DirectH", "NG", "o-IC|io-IC|PU|DirectH異常！"},
      {"o-IC|U2.1[A] o-IC|U3.1[A]", "o-IC|io-IC", "NG", "o-IC|io-IC異常！"},
      // io-IC holds o-IC: both alternatives count once, the last one names it.
      {"io-IC|U2.1[A]", "o-IC|io-IC", "OK", "io-ICパス１本あり。正常。"},
      {"o-IC|U2.1[A] io-IC|U3.1[A]", "o-IC|io-IC", "OK", "io-ICパス１本あり。正常。"},
      // One IC output and one pull-up: PU is the last alternative met once.
      {"o-IC|U2.1[A] PU", "o-IC|io-IC|PU|DirectH", "OK", "PUパス１本あり。正常。"},
      // The far pin's NAME is part of the word.
      {"o-IC|U2.1[PUSH]", "PU", "OK", "PUパス１本あり。正常。"},
  };
  // The pin holds no R_TERMS; the words judged are those passed as an argument, so one pin serves
  // all cases.
  cUnit* pin = ts::unit({{TYPE, Pin}, {KEY, "U1.3"}, {Linked, "L"}});
  for (const Case& c : cases) {
    cUnit* r = JudgePathCount(pin, kRow, c.terms, c.expected, "U1.3[CE]");
    EXPECT_EQ(r->GetData(R_JUDGE), c.judge) << c.terms << " / " << c.expected;
    EXPECT_EQ(r->GetData(R_JOTAI_SHOSAI), c.details) << c.terms << " / " << c.expected;
    // This shows that the record carries the icon text for the same words; the literal check after
    // the loop fixes one such text.
    EXPECT_EQ(r->GetData(R_JOTAI), PathTermsIconsText(pin, c.terms));
    EXPECT_EQ(r->GetData(R_TARGET), "U1.3[CE]");
    EXPECT_EQ(r->count, 7);
  }
  EXPECT_EQ(JudgePathCount(pin, kRow, "NotHit", "PU", "t")->GetData(R_JOTAI), "NotHit ");
}

TEST(AppendPathCount, ATitleMissingFromTheTableAddsNothing) {
  cUnitList results;
  cUnit* pin = ts::unit({{TYPE, Pin}, {KEY, "U1.3"}});
  AppendPathCount(&results, TOREX::RuleTable, "CEのIC接続", pin, "PU", "PU", "PU", "t");
  // Only the title differs from the call before, so a count of 1 shows that the lookup failed
  // quietly and the first record stayed.
  AppendPathCount(&results, TOREX::RuleTable, "nothing", pin, "PU", "PU", "PU", "t");
  EXPECT_EQ(results.count, 1);
}

}  // namespace
