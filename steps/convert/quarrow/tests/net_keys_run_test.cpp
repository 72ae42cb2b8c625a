// Copies of the sample board with a net named like a part or a pin, and with
// its netlist named twice, through the runner: a net keeps a key of its own
// and the board is judged as drawn; netlists whose parts would share keys
// stop the run at the netlist step.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

const std::string kTarvex = std::string(TARVEX_BIN_DIR) + "/tarvex";

struct SampleRun {
  std::string err;
  std::map<std::string, std::string> verdicts;  // title and target -> judge
  cUnitList* units = nullptr;                   // the last stage's
};

// Runs the copy, after `edit` has changed it, through the whole-design checks.
SampleRun RunEditedSample(const ts::TempDir& dir, const std::function<void(const std::string&)>& edit) {
  ts::CopySample(dir / "sample");
  edit(dir / "sample/");
  ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "judge", "sample/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  SampleRun run;
  run.err = r.err;
  cUnitList* results = cUL2File::Load(dir / "sample/backup/judge_AllResultList.txt");
  for (cULPart* p = results->first->next; p; p = p->next)
    run.verdicts[p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_TARGET)] = p->unit->GetData(R_JUDGE);
  run.units = cUL2File::Load(dir / "sample/backup/judge_UnitList.txt");
  return run;
}

// The net of the Cyclone III's CONF_DONE pull-up (IC4.92 to R2), renamed.
std::function<void(const std::string&)> RenameConfDone(const std::string& to) {
  return [=](const std::string& s) { ts::Edit(s + "board.net", "\nCONF_DONE_A;", "\n" + to + ";"); };
}

// A second netlist with one resistor R90 of its own, under `symbol`.
std::function<void(const std::string&)> SecondNetlistWithR90(const std::string& symbol) {
  return [=](const std::string& s) {
    ts::WriteText(s + "b.net", "$PACKAGES\nR1005!RK73H1ETTP1002F; R90\n$NETS\nSPARE; R90.1 R90.2\n$END\n");
    ts::Edit(s + "board.prj", "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:B1,;\n",
             "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:B1,;\n[+]FTYPE:NET,FILEPATH:b.net,SYMBOL:" + symbol + ",;\n");
    RenameConfDone("R90")(s);
  };
}

TEST(NetKeys, ANetNamedLikeAPartOrAPinIsKeptApartAndTheBoardJudgedAsDrawn) {
  ts::TempDir drawn_dir;
  const SampleRun drawn = RunEditedSample(drawn_dir, [](const std::string&) {});
  ASSERT_GT(drawn.verdicts.size(), 100u);
  const std::string keeps = ", and the checks would take the two for one; the net is kept apart as ";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> edit;
    std::string name, key;  // the renamed net's ALIAS and KEY
    std::string warning;    // after "<board.net> line 75: ", "" for none
  } cases[] = {
      {"as drawn", [](const std::string&) {}, "CONF_DONE_A", "B1.CONF_DONE_A", ""},
      {"named like a part", RenameConfDone("R9"), "R9", "B1.R9[NET]",
       "the net \"R9\" would have the key B1.R9 of the part R9" + keeps + "B1.R9[NET] "},
      {"named like a pin", RenameConfDone("R9.1"), "R9.1", "B1.R9.1[NET]",
       "the net \"R9.1\" would have the key B1.R9.1 of the pin R9.1" + keeps + "B1.R9.1[NET] "},
      {"a pin token without a \".\" written like a part",
       [](const std::string& s) { ts::Edit(s + "board.net", "\nCONF_DONE_A; IC4.92 R2.2", "\nCONF_DONE_A; IC4.92 R2.2 R9"); },
       "CONF_DONE_A", "B1.CONF_DONE_A",
       "the pin token \"R9\" has no \".\", so it names no pin of a part, and would have the key B1.R9 of the part "
       "R9, and the checks would take the two for one; the token is kept apart as B1.R9[PIN], "},
      {"named like a part of a netlist of another SYMBOL", SecondNetlistWithR90("B2"), "R90", "B1.R90", ""},
      {"named like a part of a netlist of the same SYMBOL", SecondNetlistWithR90("B1"), "R90", "B1.R90[NET]",
       "the net \"R90\" would have the key B1.R90 of the part R90 of <b.net>" + keeps + "B1.R90[NET] "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ts::TempDir dir;
    const SampleRun run = RunEditedSample(dir, c.edit);
    if (c.warning.empty()) {
      EXPECT_EQ(run.err.find("[quarrow]"), std::string::npos) << run.err;
    } else {
      const std::string line = "Warning: [quarrow] " + dir / "sample/board.net" + " line 75: " +
                               Replace(c.warning, "<b.net>", dir / "sample/b.net");
      EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    }
    // The net under its key, and no key naming units of two kinds.
    EXPECT_EQ(run.units->SearchUnit(ALIAS, c.name)->GetData(KEY), c.key);
    std::map<std::string, std::string> type_of;
    for (cULPart* p = run.units->first->next; p; p = p->next) {
      const auto [at, fresh] = type_of.emplace(p->unit->GetData(KEY), p->unit->GetData(TYPE));
      EXPECT_TRUE(fresh || at->second == p->unit->GetData(TYPE)) << at->first;
    }
    // The bill of materials' row of R9 gives its value to the part alone.
    cUnit* r9 = run.units->SearchUnit(KEY, "B1.R9");
    EXPECT_EQ(r9->GetData(TYPE), Ref);
    EXPECT_EQ(r9->GetData(VALUE), "330");
    EXPECT_EQ(run.units->SearchUnit(ALIAS, c.name)->GetData(VALUE), NotHit);
    EXPECT_EQ(run.verdicts.size(), drawn.verdicts.size());
    for (const auto& [record, judge] : drawn.verdicts) {
      auto it = run.verdicts.find(record);
      EXPECT_EQ(it == run.verdicts.end() ? "(none)" : it->second, judge) << record;
    }
  }
}

// The sample's netlist named twice gave a board of every part doubled,
// judged NG 522 times, with exit code 0.
TEST(NetKeys, TheSampleNetlistNamedTwiceStopsTheRunUnlessEachHasItsOwnSymbol) {
  struct Case {
    const char* second_symbol;
    int code;
  } cases[] = {{"B1", 1}, {"B2", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second_symbol);
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    ts::Edit(dir / "sample/board.prj", "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:B1,;\n",
             "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:B1,;\n[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:" +
                 std::string(c.second_symbol) + ",;\n");
    ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "quarrow", "sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    EXPECT_EQ(ts::Exists(dir / "sample/backup/quarrow_UnitList.txt"), c.code == 0);
    if (c.code == 0) continue;
    EXPECT_NE(r.err.find("Error: [quarrow] *** error  " + dir / "sample/board.net" +
                         ": the project file names this netlist twice with the SYMBOL B1, so each of its parts "
                         "(CN2, IC1, C1 and 37 more) would be two parts under one key; "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find(" quarrow failed (exit code 1"), std::string::npos) << r.out;
  }
}

}  // namespace
