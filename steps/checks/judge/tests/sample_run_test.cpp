// The sample board project through the runner up to the whole-design
// checks: the checks run on a converted, searched and judged real design,
// and on copies of it wired otherwise where a verdict hangs on the wiring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/spartan6_tables.h"
#include "steps/checks/judge/design_checks.h"
#include "steps/result/lib/page_texts.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

namespace {

// The KEY column of the output-collision page's table, row by row.
std::vector<std::string> CollidingKeys(const std::string& folder) {
  const std::string page = ts::ReadText(folder + "result/HTML/DATA/" + PG_IO_CHECK);
  std::vector<std::string> keys;
  const std::string row = "<tr><td>";
  for (size_t at = page.find(pagetext::IO_CHECK_PLACES); (at = page.find(row, at)) != std::string::npos;) {
    at += row.size();
    keys.push_back(page.substr(at, page.find("</td>", at) - at));
  }
  return keys;
}

// Replaces each text of the sample's netlist in `folder` once.
void EditNetlist(const std::string& folder, std::initializer_list<std::pair<const char*, const char*>> edits) {
  std::string net = ts::ReadText(folder + "board.net");
  for (const auto& [from, to] : edits) {
    const size_t at = net.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    net.replace(at, std::strlen(from), to);
  }
  ts::WriteText(folder + "board.net", net);
}

ts::RunResult RunToTheChecks(const ts::TempDir& dir, const std::string& project) {
  return ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"--stop-after", "judge", project + "/board.prj"},
                 dir.path());
}

TEST(SampleRun, WholeDesignChecksOnTheSampleProject) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = RunToTheChecks(dir, "sample");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("step 17/18 judge done"), std::string::npos) << r.out;
  const std::string folder = dir / "sample/";

  cUnitList* all = cUL2File::Load(folder + "backup/judge_AllResultList.txt");
  // The device judging's results come first, the five check records last.
  ASSERT_GT(all->count, 5);
  EXPECT_NE(all->first->next->unit->GetData(R_CATEGORY), ALL);
  cULPart* p = all->last;
  for (int i = 1; i < 5; ++i) p = p->prev;
  for (const cCheckText* check : {&kGNDMultText, &kNCCheckText, &kPowShortText, &kIOCheckText, &kInputNCText}) {
    cUnit* record = p->unit;
    EXPECT_EQ(record->GetData(R_TITLE), check->title);
    EXPECT_EQ(record->GetData(R_CATEGORY), ALL);
    const std::string page = record->GetData(Linked).substr(std::string(PH_DATA_DIR).size());
    EXPECT_TRUE(ts::Exists(folder + "result/HTML/DATA/" + page)) << page;
    p = p->next;
  }
  // The sample leaves unconnected pins, as most boards do.
  EXPECT_EQ(all->last->prev->prev->prev->unit->GetData(R_JUDGE), Warning);
  cUnit* prm = cUnit2File::Load(folder + "backup/judge_PrjParam.txt");
  EXPECT_EQ(prm->GetData(std::string(PSD_) + "cJudge"), PASSED);
  // The two TDO outputs collide; the SerTC pair of CN3, which meets only
  // through its termination R15, does not.
  EXPECT_EQ(CollidingKeys(folder), (std::vector<std::string>{"B1.IC6.106", "B1.IC4.20"}));
}

TEST(SampleRun, DifferentialPairJoinedDirectlyStillCollides) {
  ts::TempDir dir;
  ts::CopySample(dir / "joined");
  // CN3's SerTC- moves onto the SerTC+ net: the halves meet on a net, and
  // still through R15 to the FPGA's other pin.
  EditNetlist(dir / "joined/", {{"CN3.7 R15.1", "CN3.7 CN3.20 R15.1"}, {"IC6.99 CN3.20 R15.2", "IC6.99 R15.2"}});
  ts::RunResult r = RunToTheChecks(dir, "joined");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const std::vector<std::string> keys = CollidingKeys(dir / "joined/");
  for (const char* pin : {"B1.CN3.7", "B1.CN3.20", "B1.IC6.106", "B1.IC4.20"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), pin), keys.end()) << pin;
}

// Copies the sample as "plain" and as `name` with the netlist edits made and
// the BOM rows added, and runs both to the checks; `err` gets what the run
// of the edited copy wrote on standard error. `connector_letters` other than
// CN rename the edited copy's cable connectors CN1 and CN3 after the edits.
void RunPlainAndEdited(const ts::TempDir& dir, const std::string& name,
                       std::initializer_list<std::pair<const char*, const char*>> edits, const std::string& bom_rows,
                       std::string* err = nullptr, const std::string& connector_letters = "CN") {
  ts::CopySample(dir / "plain");
  ts::CopySample(dir / name);
  EditNetlist(dir / (name + "/"), edits);
  if (connector_letters != "CN")
    for (const char* file : {"board.net", "board_bom.csv", "cable.txt"})
      for (const char* cn : {"CN1", "CN3"})
        ts::Edit(dir / (name + "/") + file, cn, connector_letters + (cn + 2));
  ts::WriteText(dir / (name + "/board_bom.csv"), ts::ReadText(dir / (name + "/board_bom.csv")) + bom_rows);
  for (const std::string& project : {std::string("plain"), name}) {
    ts::RunResult r = RunToTheChecks(dir, project);
    ASSERT_EQ(r.code, 0) << project << r.out << r.err;
    if (err && project == name) *err = r.err;
  }
}

TEST(SampleRun, PairTerminatedAtTheReceiverAcrossTheCableDoesNotCollide) {
  // The serializer's first pair gets its 100 ohm termination at the
  // deserializer's inputs, on the far side of the cable; the two cable
  // connectors are written CN as drawn, or J as many boards write them.
  for (const char* letters : {"CN", "J"}) {
    ts::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(RunPlainAndEdited(dir, "far",
                                              {{"$NETS\n", "R1005!RK73H1ETTP1000F; R16\n$NETS\n"},
                                               {"\nCL1_X0N; ", "\nCL1_X0N; R16.1 "},
                                               {"\nCL1_X0P; ", "\nCL1_X0P; R16.2 "}},
                                              "R16,100,RK73H1ETTP1000F,KOA,1\n", nullptr, letters));
    EXPECT_EQ(CollidingKeys(dir / "far/"), CollidingKeys(dir / "plain/")) << letters;
  }
}

// Two made-up LVDS parts of the user database (no real part has these
// models): a driver IC20 with its pairs named each way a pair's halves are,
// all outputs, and a receiver IC21 whose halves are named "kA"/"kB". Pair k
// of the driver (pins 2k-1 and 2k) runs to pair k of the receiver.
struct NamedPair {
  const char* plus;
  const char* minus;
  // Terminated by R20+k across the two halves at the receiver; a pair so
  // terminated without a cable also has its halves on one net where the
  // board is wired.
  bool terminated;
  // Through the base connectors CN22 and CN23 and the cable between them.
  bool cable;
  // Names that only look like a pair's: the resistor across them is a load.
  bool apart = false;
};
constexpr NamedPair kNamedPairs[] = {
    {"D1+", "D1-", true, false},
    {"IO_L2P", "IO_L2N", true, false},
    {"DIFFIO_L3p", "DIFFIO_L3n", true, false},
    {"4Y", "4Z", true, false},
    {"5A", "5B", true, false},
    // R26 joins 6Y to 7Z, halves of two pairs.
    {"6Y", "6Z", false, false},
    {"7Y", "7Z", false, false},
    // Over the cable, and R29 at the receiver from 9Y to 10Z.
    {"8Y", "8Z", true, true},
    {"9Y", "9Z", false, true},
    {"10Y", "10Z", false, true},
    // More namings of a pair, each beside a naming that is none.
    {"Q0", "nQ0", true, false},
    {"Q1", "NQ1", true, false, true},
    {"CLK0", "CLK0#", true, false},
    {"CLK1", "#CLK1", true, false, true},
    {"CLK2_T", "CLK2_C", true, false},
    {"CLK3_t", "CLK3_c", true, false, true},
    {"in1a", "in1b", true, false},
    {"in2a", "in2B", true, false, true},
    {"17y", "17z", true, false},
    {"18y", "18Z", true, false, true},
    // Compared by characters: "ア" and "ィ" differ only in their second
    // bytes, "A" and "B" (the database holds UTF-8, the model CP932).
    {u8"信号+", u8"信号-", true, false},
    {u8"信号ア", u8"信号ィ", true, false, true},
};
constexpr int kPairs = sizeof(kNamedPairs) / sizeof(kNamedPairs[0]);

std::string PairPartsSql() {
  std::string sql = "INSERT INTO lib_u2c VALUES ('PAIRTEST-DRV', 'PAIRTEST-DRV');"
                    "INSERT INTO lib_u2c VALUES ('PAIRTEST-RCV', 'PAIRTEST-RCV');";
  auto pin = [&](const char* model, const std::string& number, const std::string& name, const char* io,
                 const char* sig) {
    sql += std::string("INSERT INTO lib_pin_assign VALUES ('") + model + "', '" + number + "', '" + name + "');" +
           "INSERT INTO lib_ic_pin VALUES ('" + model + "', '" + name + "', '" + io + "', '" + sig + "', 'NON', '');";
  };
  for (int k = 1; k <= kPairs; ++k) {
    const std::string n = std::to_string(k), plus = std::to_string(2 * k - 1), minus = std::to_string(2 * k);
    pin("PAIRTEST-DRV", plus, kNamedPairs[k - 1].plus, Out, LVDS_P);
    pin("PAIRTEST-DRV", minus, kNamedPairs[k - 1].minus, Out, LVDS_N);
    pin("PAIRTEST-RCV", plus, n + "A", In, LVDS_P);
    pin("PAIRTEST-RCV", minus, n + "B", In, LVDS_N);
  }
  return sql;
}

// The sample with the pair parts, and two connectors of the generic list
// (no CLTYPE: the board library sets one only for other models). CN20's
// pins 7 and 20 are one pair, terminated by R30, and 8 and 22 halves of two
// pairs, joined by R31. CN21's pin 7 is joined by R32 to a pin "20x", which
// is no pin 20; its 8 and 22 by R33, and its 11 and 24, one pair, by R34,
// where pins 8 and 11 carry a model of their own, as a library line can set
// on a pin. With `wired`, the halves of every pair terminated at the
// receiver also share one net.
void RunPairsBoard(const ts::TempDir& dir, const std::string& name, bool wired) {
  const std::string folder = dir / (name + "/");
  ts::CopySample(dir / name);
  std::string error;
  ASSERT_TRUE(BuildSqliteDb(folder + "user_device.db", ts::ReadText(folder + "user_device.sql") + PairPartsSql(),
                            error))
      << error;
  std::string packages = "SO16!PAIRTEST-DRV; IC20\nSO16!PAIRTEST-RCV; IC21\n";
  std::string bom = "IC20,,PAIRTEST-DRV,,1\nIC21,,PAIRTEST-RCV,,1\n";
  for (const char* cn : {"CN20", "CN21"}) {
    packages += std::string("MDR26!HDR-EA26; ") + cn + "\n";
    bom += std::string(cn) + ",,HDR-EA26,,1\n";
  }
  for (const char* cn : {"CN22", "CN23"}) {
    packages += std::string("MDR26!HDR-EC26LFDT-SL; ") + cn + "\n";
    bom += std::string(cn) + ",,HDR-EC26LFDT-SL,HIROSE,1\n";
  }
  // Pair k's termination is R(100 + k).
  std::vector<std::string> resistors = {"R26", "R29", "R30", "R31", "R32", "R33", "R34"};
  for (int k = 1; k <= kPairs; ++k)
    if (kNamedPairs[k - 1].terminated) resistors.push_back("R" + std::to_string(100 + k));
  for (const std::string& r : resistors) {
    packages += "R1005!RK73H1ETTP1000F; " + r + "\n";
    bom += r + ",100,RK73H1ETTP1000F,KOA,1\n";
  }
  // Per pair, the pins on the driver's side of each half and on the
  // receiver's; the two sides are one net unless a cable lies between.
  std::string nets;
  for (int k = 1; k <= kPairs; ++k) {
    const NamedPair& pair = kNamedPairs[k - 1];
    const std::string n = std::to_string(k);
    const std::string plus = std::to_string(2 * k - 1), minus = std::to_string(2 * k);
    std::string drv_p = "IC20." + plus, drv_n = "IC20." + minus, rcv_p = "IC21." + plus, rcv_n = "IC21." + minus;
    const std::string r = "R" + std::to_string(100 + k);
    if (pair.terminated) {
      rcv_p += " " + r + ".1";
      rcv_n += " " + r + ".2";
    }
    if (pair.terminated && !pair.cable && wired) drv_p += " IC20." + minus;
    if (k == 6) rcv_p += " R26.1";
    if (k == 7) rcv_n += " R26.2";
    if (k == 9) rcv_p += " R29.1";
    if (k == 10) rcv_n += " R29.2";
    // Pairs 8 to 10 leave on X0 to X2 of CN22 (X0+ 15, X0- 2, X1+ 16, X1- 3,
    // X2+ 17, X2- 4) and come back on the same pins of CN23.
    if (pair.cable) {
      const std::string xp = std::to_string(7 + k), xn = std::to_string(k - 6);
      nets += "PAIR" + n + "PD; " + drv_p + " CN22." + xp + "\nPAIR" + n + "ND; " + drv_n + " CN22." + xn + "\n";
      drv_p = "CN23." + xp;
      drv_n = "CN23." + xn;
    }
    nets += "PAIR" + n + "P; " + drv_p + " " + rcv_p + "\nPAIR" + n + "N; " + drv_n + " " + rcv_n + "\n";
  }
  nets += "GC7; CN20.7 R30.1\nGC20; CN20.20 R30.2\nGC8; CN20.8 R31.1\nGC22; CN20.22 R31.2\n";
  nets += "GD7; CN21.7 R32.1\nGD20; CN21.20x R32.2\nGD8; CN21.8 R33.1\nGD22; CN21.22 R33.2\n";
  nets += "GD11; CN21.11 R34.1\nGD24; CN21.24 R34.2\n";
  std::string library = ts::ReadText(folder + "lib/board_lib.txt");
  for (const char* pin : {"8", "11"})
    library += std::string("[>][sFilter]KEY:B1.CN21.") + pin + ",;[sAddTo]MODEL:CONN26,;\n";
  ts::WriteText(folder + "lib/board_lib.txt", library);
  const std::string packages_then_nets = packages + "$NETS\n", nets_then_end = nets + "$END";
  EditNetlist(folder, {{"$NETS\n", packages_then_nets.c_str()}, {"$END", nets_then_end.c_str()}});
  ts::WriteText(folder + "board_bom.csv", ts::ReadText(folder + "board_bom.csv") + bom);
  std::string cable = ts::ReadText(folder + "cable.txt");
  for (const char* pin : {"2", "15", "3", "16", "4", "17"})
    cable += std::string("[&]KeyA:B1.CN22.") + pin + ",KeyB:B1.CN23." + pin + ",;\n";
  ts::WriteText(folder + "cable.txt", cable);
  ts::RunResult r = RunToTheChecks(dir, name);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
}

TEST(SampleRun, PairsOfEveryNamingAreTerminatedAndOnlyResistorsBetweenPairsCollide) {
  ts::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(RunPairsBoard(dir, "pairs", false));
  ASSERT_NO_FATAL_FAILURE(RunPairsBoard(dir, "wired", true));
  const std::vector<std::string> terminated = CollidingKeys(dir / "pairs/");
  const std::vector<std::string> wired = CollidingKeys(dir / "wired/");
  auto listed = [](const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), "B1." + key) != keys.end();
  };
  // A half collides where a resistor joins it to a half of another pair
  // (6Y and 7Z, 9Y and 10Z), or a wire to its own other half.
  // A resistor across two halves whose names pair nothing is a load too.
  for (int k = 1; k <= kPairs; ++k) {
    const NamedPair& p = kNamedPairs[k - 1];
    const bool own_wire = p.terminated && !p.cable;
    const bool load = p.terminated && p.apart;
    EXPECT_EQ(listed(terminated, "IC20." + std::to_string(2 * k - 1)), load || k == 6 || k == 9) << p.plus;
    EXPECT_EQ(listed(terminated, "IC20." + std::to_string(2 * k)), load || k == 7 || k == 10) << p.minus;
    EXPECT_EQ(listed(wired, "IC20." + std::to_string(2 * k - 1)), own_wire || k == 6 || k == 9) << p.plus;
    EXPECT_EQ(listed(wired, "IC20." + std::to_string(2 * k)), own_wire || k == 7 || k == 10) << p.minus;
  }

  // The generic connector's halves are all named alike: its table pairs
  // them, for the output check and for the path ends of the device judging.
  cUnitList* ua = cUL2File::Load(dir / "pairs/backup/velmora_UnitList.txt");
  struct Case {
    const char* pin;
    bool collides;
    const char* terms;
  } cases[] = {
      {"CN20.7", false, NotHit},  // its one path ends behind its termination
      {"CN20.20", false, NotHit},
      {"CN20.8", true, "_R_o-CN|B1.CN20.22[LVDS+]"},
      {"CN20.22", true, "_R_o-CN|B1.CN20.8[LVDS-]"},
      // A pin number is read whole.
      {"CN21.7", true, "_R_o-CN|B1.CN21.20x[LVDS-]"},
      {"CN21.20x", true, "_R_o-CN|B1.CN21.7[LVDS+]"},
      // Either pin's model makes the part a connector of the family, seen
      // from either half.
      {"CN21.8", true, "_R_o-CN|B1.CN21.22[LVDS+]"},
      {"CN21.22", true, "_R_o-CN|B1.CN21.8[LVDS-]"},
      {"CN21.11", false, NotHit},
      {"CN21.24", false, NotHit},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listed(terminated, c.pin), c.collides) << c.pin;
    EXPECT_EQ(ua->SearchUnit(KEY, std::string("B1.") + c.pin)->GetData(R_TERMS), c.terms) << c.pin;
  }
}

// Every record of a run's all-results list as title, target and verdict, in order.
std::vector<std::string> Verdicts(const std::string& folder) {
  std::vector<std::string> out;
  cUnitList* all = cUL2File::Load(folder + "backup/judge_AllResultList.txt");
  for (cULPart* p = all->first->next; p; p = p->next)
    out.push_back(p->unit->GetData(R_TITLE) + " " + p->unit->GetData(R_TARGET) + " " + p->unit->GetData(R_JUDGE));
  return out;
}

TEST(SampleRun, ClockTerminatedToSupplyAndGroundIsPulledBothWaysAndTheSupplyStaysHigh) {
  // The configuration clock terminated as the FPGA maker recommends: 100 ohm
  // to the 3.3 V supply and 100 ohm to ground.
  ts::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(RunPlainAndEdited(
      dir, "terminated",
      {{"$NETS\n", "R1005!RK73H1ETTP1000F; R16\nR1005!RK73H1ETTP1000F; R17\n$NETS\n"},
       {"\nCCLK_B; IC6.70 IC7.6\n", "\nCCLK_B; IC6.70 IC7.6 R16.2 R17.1\n"},
       {"\n+3V3; ", "\n+3V3; R16.1 "},
       {"\nGND; ", "\nGND; R17.2 "}},
      "R16,100,RK73H1ETTP1000F,KOA,1\nR17,100,RK73H1ETTP1000F,KOA,1\n"));
  std::vector<std::string> plain = Verdicts(dir / "plain/");
  std::vector<std::string> terminated = Verdicts(dir / "terminated/");
  const std::string cclk = " B1.IC6.70[" + std::string(XSprtnVI::PIN_CCLK) + "] ";
  for (const char* title : {XSprtnVI::TITLE_CCLK_PU, XSprtnVI::TITLE_CCLK_PD}) {
    for (auto [verdicts, judge] : {std::pair{&plain, NG}, std::pair{&terminated, OK}}) {
      auto at = std::find(verdicts->begin(), verdicts->end(), title + cclk + judge);
      ASSERT_NE(at, verdicts->end()) << title << cclk << judge;
      verdicts->erase(at);
    }
  }
  // Ground does not reach the supply through the two resistors: every other
  // verdict, and the power-short page, stay as on the plain sample.
  EXPECT_EQ(terminated, plain);
  cUnitList* ua = cUL2File::Load(dir / "terminated/backup/judge_UnitList.txt");
  EXPECT_EQ(ua->SearchUnit(KEY, "B1.+3V3")->GetData(jVOLT), "3.3V");
  EXPECT_EQ(ts::ReadText(dir / ("terminated/result/HTML/DATA/" + std::string(PG_POW_SHORT))),
            ts::ReadText(dir / ("plain/result/HTML/DATA/" + std::string(PG_POW_SHORT))));
}

TEST(SampleRun, ResetButtonsToGroundLeaveThePulledUpLinesSignals) {
  // A push button from each FPGA's pulled-up configuration reset line to
  // ground, as boards commonly have.
  ts::TempDir dir;
  std::string err;
  ASSERT_NO_FATAL_FAILURE(RunPlainAndEdited(dir, "buttons",
                                            {{"$NETS\n", "TACT!TS-06; SW1\nTACT!TS-06; SW2\n$NETS\n"},
                                             {"\nPROGRAM_B; ", "\nPROGRAM_B; SW1.1 "},
                                             {"\nnCONFIG_A; ", "\nnCONFIG_A; SW2.1 "},
                                             {"\nGND; ", "\nGND; SW1.2 SW2.2 "}},
                                            "SW1,RESET,TS-06,,1\nSW2,RESET,TS-06,,1\n", &err));
  // A switch is a part the searches know: nothing is said about it.
  EXPECT_EQ(err.find("SW1"), std::string::npos) << err;
  // The pull-up rules of both lines stay OK, with every other verdict.
  const std::vector<std::string> buttons = Verdicts(dir / "buttons/");
  EXPECT_EQ(buttons, Verdicts(dir / "plain/"));
  for (const std::string title : {XSprtnVI::TITLE_PROGRAM_B_PU, ACycIII::TITLE_CFG_nCONFIG_PULLUP}) {
    auto at = std::find_if(buttons.begin(), buttons.end(),
                           [&](const std::string& v) { return v.compare(0, title.size() + 1, title + " ") == 0; });
    ASSERT_NE(at, buttons.end()) << title;
    EXPECT_EQ(at->substr(at->size() - 3), " OK") << *at;
  }
  cUnitList* ua = cUL2File::Load(dir / "buttons/backup/judge_UnitList.txt");
  for (const char* line : {"B1.PROGRAM_B", "B1.nCONFIG_A"})
    EXPECT_NE(ua->SearchUnit(KEY, line)->GetData(jSIG), POW) << line;
}

TEST(SampleRun, DedicatedClockInputsAreInputsAndAnOpenOneIsAnOpenInput) {
  // IC4's unused clock inputs sit on ground, as the vendor advises; one of
  // them is left open in the copy.
  ts::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(RunPlainAndEdited(dir, "open", {{" IC4.22 IC4.24", " IC4.24"}}, ""));
  const std::string page = std::string("result/HTML/DATA/") + PG_NON_CONNECT_INPUT;
  EXPECT_EQ(ts::ReadText(dir / ("plain/" + page)).find("<tr><td>B1.IC4."), std::string::npos);
  EXPECT_NE(ts::ReadText(dir / ("open/" + page)).find("<tr><td>B1.IC4.22</td><td>22</td><td>CLK0</td><td>In</td>"),
            std::string::npos);
  // The received clock drives CLK1, an input: the deserializer's clock
  // output reaches an IC input and is OK.
  const std::vector<std::string> plain = Verdicts(dir / "plain/");
  const std::string clock_out = std::string(CL::TITLE_RxCLKOUT_IC) + " B1.IC9.26[RxCLK OUT] OK";
  EXPECT_NE(std::find(plain.begin(), plain.end(), clock_out), plain.end());
  cUnitList* ua = cUL2File::Load(dir / "plain/backup/judge_UnitList.txt");
  EXPECT_EQ(ua->SearchUnit(KEY, "B1.IC9.26")->GetData(R_TERMS), "i-IC|B1.IC4.23[CLK1]");
}

// A made-up device of the user database (no real part has its model) that a
// board would wire as a small regulator: supply, ground, enable input, output.
constexpr char kUserDeviceSql[] =
    "INSERT INTO lib_u2c VALUES ('TVX-OPENPINS', 'TVXOP');"
    "INSERT INTO lib_pin_assign VALUES ('TVXOP', '1', 'VCC'), ('TVXOP', '2', 'GND'), ('TVXOP', '3', 'EN'),"
    " ('TVXOP', '4', 'OUT');"
    "INSERT INTO lib_ic_pin VALUES ('TVXOP', 'VCC', 'In', 'POW', 'H', ''), ('TVXOP', 'GND', 'In', 'POW', 'L', ''),"
    " ('TVXOP', 'EN', 'In', 'SIG', NULL, ''), ('TVXOP', 'OUT', 'Out', 'SIG', NULL, '');";

// Copies the sample to `name` with U30, the device above, in its user
// database, netlist (its pins joined to nets by `wiring`) and bill of
// materials (with the IMP `imp`).
void CopySampleWithU30(const ts::TempDir& dir, const std::string& name, const std::string& imp,
                       std::initializer_list<std::pair<const char*, const char*>> wiring) {
  const std::string folder = dir / (name + "/");
  ts::CopySample(dir / name);
  std::string error;
  ASSERT_TRUE(BuildSqliteDb(folder + "user_device.db", ts::ReadText(folder + "user_device.sql") + kUserDeviceSql,
                            error))
      << error;
  EditNetlist(folder, {{"$NETS\n", "SOT-25!TVX-OPENPINS; U30\n$NETS\n"}});
  EditNetlist(folder, wiring);
  ts::WriteText(folder + "board_bom.csv", ts::ReadText(folder + "board_bom.csv") + "U30,,TVX-OPENPINS,," + imp + "\n");
}

TEST(SampleRun, OpenPinsCarryTheirDeviceDataWhateverTableOrDatabaseGivesIt) {
  // "drawn" is the sample with U30, the device above, its output left open;
  // in "changed" the pins below are left open too, the serializer input that
  // the sample leaves open is wired to a free FPGA pin, and the connector CN1
  // is not fitted.
  ts::TempDir dir;
  for (const std::string name : {"drawn", "changed"})
    ASSERT_NO_FATAL_FAILURE(
        CopySampleWithU30(dir, name, "1", {{"\n+3V3; ", "\n+3V3; U30.1 U30.3 "}, {"\nGND; ", "\nGND; U30.2 "}}));
  const std::string changed = dir / "changed/";
  EditNetlist(changed, {{"+3V3; U30.1 U30.3 ", "+3V3; "},
                        {" IC5.3 IC5.7 IC5.8 ", " IC5.3 "},
                        {" IC3.1 IC3.3 ", " IC3.1 "},
                        {"$END", "TX_D7; IC6.10 IC8.11\n$END"}});
  ts::Edit(changed + "board_bom.csv", "CN1,,HDR-EC26LFDT-SL,HIROSE,1", "CN1,,HDR-EC26LFDT-SL,HIROSE,0");
  for (const std::string name : {"drawn", "changed"}) {
    ts::RunResult r = RunToTheChecks(dir, name);
    ASSERT_EQ(r.code, 0) << name << r.out << r.err;
  }

  struct Powered {
    const char* what;
    const char* part;
    const char* drawn;
    const char* changed;
  } powered[] = {
      {"a flash (built-in table) with its VCC open", "B1.IC5", OK, NG},
      {"a device of the user database named U with its VCC open", "B1.U30", OK, NG},
  };
  for (const std::string name : {"drawn", "changed"}) {
    cUnitList* ua = cUL2File::Load(dir / (name + "/backup/judge_UnitList.txt"));
    for (const Powered& c : powered)
      EXPECT_EQ(ua->SearchUnit(KEY, c.part)->GetData(Status), name == "drawn" ? c.drawn : c.changed)
          << c.what << ", " << name;
  }

  struct Input {
    const char* what;
    const char* pin;
    bool drawn;  // listed by the open-input check
    bool changed;
  } inputs[] = {
      {"the flash's nHOLD", "B1.IC5.7", false, true},
      {"the regulator's CE", "B1.IC3.3", false, true},
      {"the user database device's EN", "B1.U30.3", false, true},
      {"the serializer's TxIN, open in the sample", "B1.IC8.11", true, false},
      {"a cable connector's input, its part not fitted", "B1.CN1.8", true, false},
  };
  const std::string page = std::string("result/HTML/DATA/") + PG_NON_CONNECT_INPUT;
  for (const std::string name : {"drawn", "changed"}) {
    const std::string listed = ts::ReadText(dir / (name + "/" + page));
    for (const Input& c : inputs)
      EXPECT_EQ(listed.find(std::string("<tr><td>") + c.pin + "</td>") != std::string::npos,
                name == "drawn" ? c.drawn : c.changed)
          << c.what << ", " << name;
  }
}

TEST(SampleRun, AnOutputOfAPartNotFittedCollidesWithNothing) {
  // U30's output joins the deserializer's RX_D0 output; the user database
  // names U30's pins whether it is fitted or not.
  struct Case {
    const char* imp;
    bool collides;
  } cases[] = {{"1", true}, {"0", false}};
  for (const Case& c : cases) {
    ts::TempDir dir;
    const std::string folder = dir / "sample/";
    ASSERT_NO_FATAL_FAILURE(CopySampleWithU30(dir, "sample", c.imp, {{"RX_D0; IC9.27 ", "RX_D0; U30.4 IC9.27 "}}));
    ts::RunResult r = RunToTheChecks(dir, "sample");
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    const std::vector<std::string> keys = CollidingKeys(folder);
    for (const char* pin : {"B1.U30.4", "B1.IC9.27"})
      EXPECT_EQ(std::find(keys.begin(), keys.end(), pin) != keys.end(), c.collides) << "IMP " << c.imp << ": " << pin;
  }
}

}  // namespace
