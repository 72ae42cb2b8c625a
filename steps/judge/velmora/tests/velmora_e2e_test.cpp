// The velmora program run on a small board saved as the earlier steps leave
// it: list files in, judged list files out; and its error path.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "steps/judge/velmora/tests/judge_board.h"
#include "steps/setup/fixtures/board.h"
#include "tests/support/testsupport.h"

namespace {

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/velmora";

// The board's model as the list files of "in" in the folder's backup/.
void SaveModel(jb::Board& b, const std::string& folder) {
  // The list opens with a head element that carries no unit of the board, so the walk starts at
  // its successor. Pins are units too: U1.3 gets the link EachDevice_U1.3.html, which the first
  // test expects again inside that pin's R_JOTAI cell.
  for (cULPart* p = b.m.UA->first->next; p; p = p->next)
    p->unit->SetData(Linked, "($DATA_DIR)EachDevice_" + p->unit->GetData(KEY) + ".html");
  // The project parameters come before the save because BackupFolder works out the target from
  // them. The folder is joined to "backup" without a separator, so it must end in a slash.
  b.m.PrjParam->SetData(PrjDrive, "");
  b.m.PrjParam->SetData(PrjDir, folder);
  b.m.PrjParam->SetData(BUPath, BACKUP_DIR);
  std::filesystem::create_directories(folder + "backup");
  // ASSERT_TRUE returns from this helper only, and needs it to return void; a caller has to check
  // for the failure itself if it must not go on.
  ASSERT_TRUE(cPrjCtrl::Save_AllList(b.m.UA, b.m.CA, b.m.PrjParam, b.m.FileList, b.m.ObjectList, b.m.PathList,
                                     b.m.RuleList, b.m.AllResultList, BackupFolder(b.m.PrjParam), "in"));
}

// A regulator with CE on the 5 V input, a Cyclone III in scheme AS with
// nCONFIG pulled up and nCE on ground, its flash with nCS driven by the FPGA
// and nWP pulled down, and a Japanese power-net name.
void SaveBoard(const std::string& folder) {
  jb::Board b;
  cUnit* in5 = b.High(ts::Cp932(u8"電源5V"), "5.0");
  cUnit* v33 = b.High("+3V3");
  cUnit* gnd = b.Low("GND");
  // No stDBHIT is given here, unlike U4 and U5: the OK found on U1 after the run comes from the
  // program.
  cUnit* u1 = b.Part("U1", {{MODEL, "XC6220B331MR"}});
  b.Pin("U1", "1", "VIN");
  cUnit* ce = b.Pin("U1", "3", "CE");
  // CE meets the supply with no part between, which gives the OK verdict and the DirectH picture
  // in its record.
  b.Path({u1, ce, in5});
  cUnit* u4 = b.Part("U4", {{MODEL, "EP3C10E144C8N"}, {ACycIII_ConfigMode, "AS"}, {stDBHIT, OK}});
  cUnit* nconfig = b.Pin("U4", "14", "nCONFIG");
  cUnit* nce = b.Pin("U4", "21", "nCE");
  cUnit* flash_select = b.Pin("U4", "8", "FLASH_nCE[COMMA] nCSO", {{IO, Out}});
  // The only pin here with a BANK. Its 3.3 V is what BANK1 is judged by and what U4's stBANKVOLT
  // starts with.
  b.Pin("U4", "4", "VCCIO1", {{BANK, "B1"}, {SIG, POW}, {jVOLT, "3.3"}});
  b.Through(nconfig, "R10", v33);
  b.Path({u4, nce, gnd});
  cUnit* u5 = b.Part("U5", {{MODEL, "M25P16-VMN6TP"}, {stDBHIT, OK}});
  cUnit* ncs = b.Pin("U5", "1", "nCS", {{IO, In}});
  cUnit* nwp = b.Pin("U5", "3", "nWP");
  // nCS has this driven line and no resistor to a supply, so its IC connection is OK and its
  // pull-up NG. nWP below is the reverse case: a resistor to ground but no driver.
  b.Path({u4, flash_select, b.Net("FCS"), ncs, u5});
  b.Through(nwp, "R11", gnd);
  SaveModel(b, folder);
}

// Callers use the result at once, so the key must be present in the list.
cUnit* UnitOf(cUnitList* ul, const std::string& key) { return ul->SearchUnit(KEY, key); }

// gtest builds a new fixture for each test, so every test starts from its own folder with a
// freshly saved "in" set. Run reads that set and writes "out" beside it, leaving the input there
// for comparison.
class VelmoraRun : public testing::Test {
 protected:
  ts::TempDir dir;
  void SetUp() override { SaveBoard(dir.path()); }
  ts::RunResult Run() { return ts::Run(kProgram, {dir.path(), "backup/", "in", "out"}, dir.path()); }
};

TEST_F(VelmoraRun, JudgesTheKnownPartsAndLeavesEndWordsOnEveryPin) {
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string backup = dir / "backup/";
  cUnitList* results = cUL2File::Load(backup + "out_AllResultList.txt");
  std::vector<std::string> verdicts = jb::Verdicts(results);
  // One record for U1, four for U5, three for U4 and eight for U4's banks, 16 in all. This is an
  // ASSERT because the lines below index into the vector.
  ASSERT_EQ(verdicts.size(), 1u + 4u + 3u + 8u) << testing::PrintToString(verdicts);
  EXPECT_EQ(std::vector<std::string>(verdicts.begin(), verdicts.begin() + 7),
            (std::vector<std::string>{
                "CEのIC接続:OK:U1.3[CE]", "nCSのIC接続:OK:U5.1[nCS]", "nCSのPullUp接続:NG:U5.1[nCS]",
                "nWPのIC接続:NG:U5.3[nWP]", "nWPのPullDown接続:OK:U5.3[nWP]",
                "Config：nCONFIGのPullUp:OK:U4.14[nCONFIG/NotHit]", "Config：nCE接続:OK:U4.21[nCE/NotHit]"}));
  EXPECT_EQ(verdicts[7], "AS：nCSO接続:OK:U4.8[FLASH_nCE[COMMA] nCSO/NotHit]");
  EXPECT_EQ(verdicts[8], "BANK1電圧判定:OK:BANK1");
  EXPECT_EQ(jb::Record(results, 0)->GetData(R_JOTAI),
            "<A Href=($DATA_DIR)EachDevice_U1.3.html Title=\"U1.3\"><img src = "
            "\"($DATA_DIR)($IMAGE_DIR)DirectH.bmp\"></A>");

  cUnitList* units = cUL2File::Load(backup + "out_UnitList.txt");
  EXPECT_EQ(UnitOf(units, "U1")->GetData(stDBHIT), OK);
  EXPECT_EQ(UnitOf(units, "U4.14")->GetData(R_TERMS), "PU");
  EXPECT_EQ(UnitOf(units, "U5.1")->GetData(R_TERMS), "o-IC|U4.8[FLASH_nCE[COMMA] nCSO]");
  // The first 15 characters cover BANK1 with its voltage and the start of the next bank's entry;
  // the text after that is left open.
  EXPECT_EQ(UnitOf(units, "U4")->GetData(stBANKVOLT).substr(0, 15), "BANK1:[3.3] BAN");
  // Passive parts get their words from the final pass.
  EXPECT_EQ(UnitOf(units, "R10.2")->GetData(R_TERMS), "DirectH");
  EXPECT_NE(UnitOf(units, "R10.2")->GetData(PATH_TERMS).find("DirectH.bmp"), std::string::npos);
  // The paths go on unchanged; no completion mark is set.
  EXPECT_EQ(ts::Unsealed(ts::ReadText(backup + "out_PathList.txt")), ts::Unsealed(ts::ReadText(backup + "in_PathList.txt")));
  EXPECT_EQ(ts::ReadText(backup + "out_PrjParam.txt").find("PSD_"), std::string::npos);
}

TEST_F(VelmoraRun, RecordsOfTheLoadedListComeFirst) {
  ASSERT_EQ(Run().code, 0);
  // The first run's output serves as input here, so its records are already in the list when the
  // same board is judged again: 16 loaded and 16 added make 32.
  ts::RunResult again = ts::Run(kProgram, {dir.path(), "backup/", "out", "out2"}, dir.path());
  ASSERT_EQ(again.code, 0) << again.err;
  cUnitList* first = cUL2File::Load(dir / "backup/out_AllResultList.txt");
  cUnitList* second = cUL2File::Load(dir / "backup/out2_AllResultList.txt");
  EXPECT_EQ(second->count, 2 * first->count);
  EXPECT_EQ(jb::Verdicts(second)[0], jb::Verdicts(first)[0]);
}

TEST(VelmoraProgram, BankVoltagesAreComparedAsWholeNumbers) {
  // One Cyclone III bank: its supply pin and one signal pin, in either order.
  struct Case {
    const char* supply;
    const char* signal;
    bool supply_first;
    const char* judge;
    // The expected R_JOTAI: voltages in the order the pins were added, the supply's in brackets.
    // Equal values merge into one entry in the supply's spelling, so 5V and 5.0V give "[5V]" in
    // either order.
    const char* list;
  } cases[] = {
      {"1.5V", "5V", true, NG, "[1.5V] 5V"},  // "5V" is no part of "1.5V"
      {"1.5V", "5V", false, NG, "5V [1.5V]"},
      {"5V", "5.0V", true, OK, "[5V]"},
      {"5V", "5.0V", false, OK, "[5V]"},
      {"1.25", "1.2", true, NG, "[1.25] 1.2"},
      {"3.3V", "3.3V", false, OK, "[3.3V]"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.supply) + (c.supply_first ? " first, " : " last, ") + c.signal;
    ts::TempDir dir;
    jb::Board b;
    b.Part("U4", {{MODEL, "EP3C10E144C8N"}, {ACycIII_ConfigMode, "AS"}, {stDBHIT, OK}});
    // Wrapped in a lambda so that the supply pin can be added before or after the signal pin, as
    // the case asks.
    auto supply = [&] { b.Pin("U4", "17", "VCCIO1", {{BANK, "B1"}, {SIG, POW}, {jVOLT, c.supply}}); };
    if (c.supply_first) supply();
    b.Pin("U4", "6", "IO", {{BANK, "B1"}, {SIG, SIG}, {jVOLT, c.signal}});
    if (!c.supply_first) supply();
    // Without this wrapper a failed save would end only SaveModel, and the program would then run
    // on an incomplete set of lists.
    ASSERT_NO_FATAL_FAILURE(SaveModel(b, dir.path()));
    ts::RunResult r = ts::Run(kProgram, {dir.path(), "backup/", "in", "out"}, dir.path());
    ASSERT_EQ(r.code, 0) << what << r.err;
    cUnitList* results = cUL2File::Load(dir / "backup/out_AllResultList.txt");
    // The record is looked up by its target, so the test doesn't depend on how many other records
    // the board yields or on their order.
    cUnit* bank1 = results->SearchUnit(R_TARGET, "BANK1");
    ASSERT_NE(bank1, nullptr) << what;
    EXPECT_EQ(bank1->GetData(R_JUDGE), c.judge) << what;
    EXPECT_EQ(bank1->GetData(R_JOTAI), c.list) << what;
  }
}

TEST_F(VelmoraRun, MissingPathListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_PATHLIST);
}

// The program takes four arguments: project folder, backup folder, input prefix and output prefix.
// With two it must stop with code 2 and the usage on stderr, so no board is needed.
TEST(VelmoraProgram, TooFewArgumentsGiveTheUsage) {
  ts::RunResult r = ts::Run(kProgram, {"a", "b"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("usage"), std::string::npos);
}

}  // namespace
