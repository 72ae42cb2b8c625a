// Gathering pin voltages into FPGA banks and judging every bank.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/keys.h"
#include "steps/judge/velmora/bank_voltage.h"
#include "steps/judge/velmora/tests/judge_board.h"
#include "tests/support/testsupport.h"

namespace {

// Checks how pin voltages gather into FPGA banks and how the banks are then judged, for Cyclone
// III and Spartan-6. Small pin descriptions become units, AddPinBankVoltage sorts them into the
// lists made by EmptyBankLists, and JudgeBankVoltages turns those lists into one record per bank
// plus a summary on the part. Some tests stop after gathering, one feeds hand-made lists straight
// to the judge, and others run both steps to show that pin order leaves the verdict alone.
struct BankPin {
  std::string bank, name, volt, sig;
};

// An empty bank or voltage leaves that field off the unit altogether, so such cases exercise
// missing data.
cUnit* MakePin(const BankPin& p) {
  cUnit* u = ts::unit({{TYPE, Pin}, {NAME, p.name}, {SIG, p.sig}});
  if (!p.bank.empty()) u->SetData(BANK, p.bank);
  if (!p.volt.empty()) u->SetData(jVOLT, p.volt);
  return u;
}

// Pins are offered in vector order, which matters because the resulting text keeps the order in
// which voltages arrived.
BankLists GatherLists(const BankFamily& f, const std::vector<BankPin>& pins) {
  BankLists lists = EmptyBankLists(f);
  for (const BankPin& p : pins) AddPinBankVoltage(f, MakePin(p), lists);
  return lists;
}

// Each bank's list as the records show it.
std::map<int, std::string> Gather(const BankFamily& f, const std::vector<BankPin>& pins) {
  // Banks with an empty list get an entry too, so at() returns "" for a bank that gathered nothing
  // and throws only for a bank the family lacks.
  std::map<int, std::string> texts;
  for (const auto& [bank, list] : GatherLists(f, pins)) texts[bank] = BankListText(list);
  return texts;
}

// Brackets mark a voltage brought by a POW pin. A signal equal to a supply vanishes into it
// whichever comes first, and the supply's spelling stays: signal "3.30V" followed by supply "3.3"
// gives "[3.3]". Among equal supplies the first spelling stays.
TEST(BankGathering, CycloneIIIListsOfThePartsOwnExamples) {
  struct Case {
    const char* what;
    std::vector<BankPin> pins;
    int bank;
    std::string list;
  } cases[] = {
      {"supply first absorbs its signals", {{"B1", "VCCIO1", "3.3", POW}, {"B1", "IO", "3.3", SIG}}, 1, "[3.3]"},
      // Words are compared whole, voltages as numbers: "1.2" is no part of
      // "1.25", and "3.3V" is "3.3".
      {"a shorter voltage is no part of a longer one", {{"B2", "IO", "1.25", SIG}, {"B2", "IO", "1.2", SIG}}, 2,
       "1.25 1.2"},
      {"one supply written two ways", {{"B7", "VCCIO7", "3.3", POW}, {"B7", "VCCIO7", "3.30V", POW}}, 7, "[3.3]"},
      {"a signal written otherwise than its supply", {{"B7", "IO", "3.30V", SIG}, {"B7", "VCCIO7", "3.3", POW}}, 7,
       "[3.3]"},
      {"texts that are no voltage compare whole", {{"B8", "VCCIO8", "NON", POW}, {"B8", "IO", "NO", SIG}}, 8,
       "[NON] NO"},
      // Voltages as people write them are read as the numbers they are; a
      // blank inside one never splits it into two words.
      {"one supply written with a blank, on two pins", {{"B7", "VCCIO7", "3.30 V", POW}, {"B7", "VCCIO7", "3.30 V", POW}},
       7, "[3.30 V]"},
      {"a 3V3 signal and a 3.3V supply", {{"B7", "IO", "3V3", SIG}, {"B7", "VCCIO7", "3.3V", POW}}, 7, "[3.3V]"},
      {"a 1V8 signal is another voltage", {{"B7", "VCCIO7", "3v3", POW}, {"B7", "IO", "1V8", SIG}}, 7, "[3v3] 1V8"},
      {"a word that reads as no voltage stays", {{"B7", "VCCIO7", "3.3V", POW}, {"B7", "IO", "3V3V", SIG}}, 7,
       "[3.3V] 3V3V"},
      {"B3 goes to bank 3", {{"B3", "IO", "2.5", SIG}}, 3, "2.5"},
      {"GND and missing voltages are never gathered", {{"B4", "IO", "GND", SIG}, {"B4", "IO", "", SIG}}, 4, ""},
      {"pins without BANK are never gathered", {{"", "IO", "3.3", SIG}}, 1, ""},
      {"supply-like names are never gathered",
       {{"B5", "GNDA_PLL1", "3.3", POW}, {"B5", "VCCA2", "3.3", POW}, {"B5", "VCCD_PLL3", "3.3", POW},
        {"B5", "VCCINT", "1.2", POW}},
       5, ""},
      {"MSEL straps are no bank signal", {{"B6", "MSEL1", "2.5", SIG}, {"B6", "MSEL2", "3.3", SIG}}, 6, ""},
  };
  const BankFamily f = CycloneIIIBanks();
  for (const Case& c : cases) EXPECT_EQ(Gather(f, c.pins).at(c.bank), c.list) << c.what;

  // Banks past the family's numbers, and BANK texts without a number or with
  // one too large to read.
  std::map<int, std::string> none = Gather(f, {{"B9", "IO", "3.3", SIG},
                              {"B0", "IO", "3.3", SIG},
                              {"BX", "IO", "3.3", SIG},
                              {"B4294967297", "IO", "3.3", SIG},
                              {"B99999999999", "IO", "3.3", SIG}});
  // The signal's 3.3 must turn up nowhere. 4294967297 is 2^32 + 1, so cut to 32 bits it would land
  // in bank 1 and fail here.
  for (const auto& l : none) EXPECT_EQ(l.second, "") << l.first;
  // Still eight entries: a pin of bank 9 or bank 0 must not add a bank to the map.
  EXPECT_EQ(none.size(), 8u);
}

TEST(BankGathering, Spartan6BankCountAndSkippedBanks) {
  // The part name decides the bank count: plain names give four banks, while "676" or "900" in the
  // text gives six. The match may sit inside a longer number, as in "4676I".
  EXPECT_EQ(Spartan6Banks("XC6SLX9-2TQG144C").banks.size(), 4u);
  EXPECT_EQ(Spartan6Banks("XC6SLX45-2CSG4676I").banks.size(), 6u);  // inside a longer number
  EXPECT_EQ(Spartan6Banks("XC6SLX150-FGG900").banks.size(), 6u);

  // Bank 4 exists only in the six-bank variant, so this one pin list serves both halves of the
  // test.
  std::vector<BankPin> pins = {{"4", "IO", "3.3", SIG}, {"0", "IO", "1.8", SIG}};
  for (const char* skipped : {"NA", "NOPAD/UNCONNECTED", "101", "123", "245", "267"})
    pins.push_back({skipped, "IO", "2.5", SIG});
  // Numbers too large to read name no bank; read unchecked they came out as 0.
  for (const char* overflow : {"99999999999", "4294967296", "-99999999999"})
    pins.push_back({overflow, "IO", "1.2", SIG});
  // Each group of pins has its own voltage, so a wrongly accepted pin shows by its value: 2.5 for
  // the skipped names, 1.2 for the overflowing numbers.
  std::map<int, std::string> four = Gather(Spartan6Banks("XC6SLX9"), pins);
  EXPECT_EQ(four.count(4), 0u);
  // Exactly "1.8" also proves that 4294967296, which is 2^32 and wraps to 0 in 32 bits, did not
  // add its 1.2 to bank 0.
  EXPECT_EQ(four.at(0), "1.8");
  for (int b : {1, 2, 3}) EXPECT_EQ(four.at(b), "");
  // With six banks the same pin in bank 4 is gathered instead of dropped.
  EXPECT_EQ(Gather(Spartan6Banks("XC6SLX9-676"), pins).at(4), "3.3");
}

// The lists are written by hand, past the gathering, so the judge also meets words that gathering
// would have merged, such as a 3.3 signal beside a 3.3 supply. The flag is true for a supply.
TEST(BankJudgment, VerdictPerBankAndTheSummary) {
  struct Case {
    const char* what;
    BankList words;
    std::string list, judge, details;
  } cases[] = {
      {"one supply, nothing else", {{"3.3", true}}, "[3.3]", "OK", "異常なし。"},
      {"no supply", {}, "", "NG", "BANK電源に供給がありません"},
      {"two supplies", {{"3.3", true}, {"2.5", true}, {"3.3", false}}, "[3.3] [2.5] 3.3", "NG",
       "BANK電源に複数電圧の供給があります"},
      {"a signal of another voltage", {{"3.3", true}, {"1.8", false}}, "[3.3] 1.8", "NG",
       "BANK1に属するIO端子に電圧の違う信号あり。"},
      // Words are counted by kind, never read back out of the text.
      {"a supply with a blank in it", {{"3.30 V", true}}, "[3.30 V]", "OK", "異常なし。"},
      {"a signal voltage that is a TAB is not trimmed away", {{"3.3", true}, {"\t", false}}, "[3.3] \t", "NG",
       "BANK1に属するIO端子に電圧の違う信号あり。"},
      {"brackets in a signal's voltage make no supply", {{"[3.3]", false}}, "[3.3]", "NG",
       "BANK電源に供給がありません"},
  };
  const BankFamily f = CycloneIIIBanks();
  for (const Case& c : cases) {
    BankLists lists = EmptyBankLists(f);
    // Cyclone III banks start at 1, so bank 1 is record 0 and bank 2 is record 1.
    lists[1] = c.words;
    lists[2] = {{"2.5", true}};
    cObject part;
    cUnitList results;
    JudgeBankVoltages(f, &part, lists, &results);
    // Must stop the test on a mismatch, since the lines below read records by index. Banks with no
    // voltage count too, hence eight.
    ASSERT_EQ(results.count, 8) << c.what;
    EXPECT_EQ(jb::Record(&results, 0)->GetData(R_JUDGE), c.judge) << c.what;
    EXPECT_EQ(jb::Record(&results, 0)->GetData(R_JOTAI_SHOSAI), c.details) << c.what;
    EXPECT_EQ(jb::Record(&results, 0)->GetData(R_JOTAI), c.list) << c.what;
    // A stray voltage in bank 1 does not reach bank 2.
    EXPECT_EQ(jb::Record(&results, 1)->GetData(R_JUDGE), OK) << c.what;
    // The summary names empty banks as well and puts a blank after each bank, the last included.
    EXPECT_EQ(part.attributes->GetData(stBANKVOLT),
              "BANK1:" + c.list + " BANK2:[2.5] BANK3: BANK4: BANK5: BANK6: BANK7: BANK8: ");
  }
}

// The pins of one Spartan-6 bank offered in the given order, then judged:
// the bank's list and verdict.
std::pair<std::string, std::string> GatherAndJudge(const std::vector<BankPin>& pins) {
  // Spartan-6 banks start at 0, so here the record index equals the bank number and record 2
  // belongs to bank 2.
  const BankFamily f = Spartan6Banks("XC6SLX9");
  BankLists lists = GatherLists(f, pins);
  cObject part;
  cUnitList results;
  JudgeBankVoltages(f, &part, lists, &results);
  return {BankListText(lists.at(2)), jb::Record(&results, 2)->GetData(R_JUDGE)};
}

TEST(BankJudgment, VerdictDoesNotDependOnThePinOrder) {
  // A mode pin strapped to the bank's own supply line, listed anywhere on it.
  const BankPin supply{"2", "VCCO_2", "3.3", POW}, strap{"2", "M0", "3.3", SIG};
  // The strap comes before, after and between two equal supply pins; all three must end as the
  // single word "[3.3]" with an OK.
  const std::vector<std::vector<BankPin>> orders = {
      {strap, supply, supply}, {supply, supply, strap}, {supply, strap, supply}};
  for (const auto& pins : orders)
    EXPECT_EQ(GatherAndJudge(pins), std::make_pair(std::string("[3.3]"), std::string(OK))) << pins[0].name;

  // Merging must not hide real faults. With the strap first, its "3.3" gives way to "[3.3]" and
  // the 2.5 supply adds "[2.5]": two supplies, so NG. A strap alone stays unbracketed and counts
  // as no supply.
  struct Case {
    const char* what;
    std::vector<BankPin> pins;
    std::string list;
  } still_ng[] = {
      {"two supplies, signal first", {strap, supply, {"2", "VCCO_2", "2.5", POW}}, "[3.3] [2.5]"},
      {"two supplies, signal last", {supply, {"2", "VCCO_2", "2.5", POW}, strap}, "[3.3] [2.5]"},
      {"no supply", {strap}, "3.3"},
      {"1.8 V signal before a 3.3 V supply", {{"2", "IO", "1.8", SIG}, supply}, "1.8 [3.3]"},
      {"1.8 V signal after a 3.3 V supply", {supply, {"2", "IO", "1.8", SIG}}, "[3.3] 1.8"},
  };
  for (const Case& c : still_ng)
    EXPECT_EQ(GatherAndJudge(c.pins), std::make_pair(c.list, std::string(NG))) << c.what;
}

// Both families number their titles from 1, but the target carries the real bank number, so
// Spartan-6 pairs the title of BANK1 with target BANK0. Empty lists make each bank NG for want of
// a supply.
TEST(BankJudgment, TitlesFollowTheBankRowsOfEachFamily) {
  cObject part;
  cUnitList c3, s6;
  const BankFamily cyclone = CycloneIIIBanks(), spartan = Spartan6Banks("XC6SLX9");
  JudgeBankVoltages(cyclone, &part, EmptyBankLists(cyclone), &c3);
  JudgeBankVoltages(spartan, &part, EmptyBankLists(spartan), &s6);
  EXPECT_EQ(jb::Verdicts(&c3).front(), "BANK1電圧判定:NG:BANK1");
  EXPECT_EQ(jb::Verdicts(&c3).back(), "BANK8電圧判定:NG:BANK8");
  EXPECT_EQ(jb::Verdicts(&s6), (std::vector<std::string>{"BANK1電圧判定:NG:BANK0", "BANK2電圧判定:NG:BANK1",
                                                         "BANK3電圧判定:NG:BANK2", "BANK4電圧判定:NG:BANK3"}));
  // The Spartan-6 wording for a missing supply is longer than the Cyclone III one, so the detail
  // texts belong to the family.
  EXPECT_EQ(jb::Record(&s6, 0)->GetData(R_JOTAI_SHOSAI), "BANK電源に供給がありません。異常！");
  EXPECT_EQ(jb::Record(&s6, 0)->GetData(R_CATEGORY), "XSprtnVI");
  // The same part was judged for Cyclone III first; only Spartan-6 banks remain here, so a later
  // judgment replaces the summary and does not extend it.
  EXPECT_EQ(part.attributes->GetData(stBANKVOLT), "BANK0: BANK1: BANK2: BANK3: ");
}

}  // namespace
