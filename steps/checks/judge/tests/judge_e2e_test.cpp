// The judge program run on a saved board with one fault of every kind: the
// five records it appends, the marks it saves, the pages it writes, and the
// runs that must end without saving.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "core/step_frame.h"
#include "steps/checks/judge/design_checks.h"
#include "steps/setup/fixtures/board.h"
#include "steps/setup/trellick/judge_prep.h"
#include "steps/setup/ulbray/output_prep.h"
#include "tests/support/testsupport.h"

namespace {

// Builds a small board in memory, saves it as list files, runs the judge program on them as a
// separate process and checks what that leaves on disk. Control goes from SetUp to Save to Run,
// and a test that needs a disturbed folder changes it between the last two. The process sees only
// the folder and its arguments, so a change to the model after Save does not reach it. Results are
// read back from the lists saved under the output prefix and from the pages.
const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/judge";

// gtest makes a new fixture object for each test, so no run meets the model or files of another.
class JudgeRun : public testing::Test {
 protected:
  ts::TempDir dir;
  cModel m;

  // Hands the unit back because callers go on setting its fields after it has joined UA.
  cUnit* Add(cUnit* u) {
    m.UA->Add(u);
    return u;
  }
  // Also connects the pin to its part, so a pin meant to have no connection must go through Add
  // instead, as U1.4 does.
  cUnit* Pin(const std::string& part, const std::string& n, const char* io) {
    cUnit* p = Add(ts::pin(part, n));
    p->SetData(IO, io);
    m.CA->Add(nullptr, nullptr, part, p->GetData(KEY));
    return p;
  }
  // Connects the net to its members by key, the net first and the pin second.
  void Net(const std::string& key, std::initializer_list<cUnit*> members) {
    Add(ts::net(key));
    for (cUnit* p : members) m.CA->Add(nullptr, nullptr, key, p->GetData(KEY));
  }

  // U1.1 and U2.1 drive one net and a path joins them; U1.2 is an input
  // alone on the net AGND, which nothing grounds; U1.3 expects H and gets L;
  // U1.4 has no connection at all.
  void SetUp() override {
    m.PrjParam->SetData(PrjDrive, "");
    m.PrjParam->SetData(PrjDir, dir.path());
    m.PrjParam->SetData(BUPath, BACKUP_DIR);
    m.PrjParam->SetData(ResultPath, "result\\");
    cUnit* u1 = Add(ts::part("U1"));
    u1->SetData(RTYPE, RT_IC);
    cUnit* u1_1 = Pin("U1", "1", Out);
    cUnit* u1_2 = Pin("U1", "2", In);
    u1_2->SetData(R_TERMS, OPEN);
    cUnit* u1_3 = Pin("U1", "3", In);
    u1_3->SetData(LOGIC, LV_H);
    u1_3->SetData(jLOGIC, LV_L);
    Add(ts::pin("U1", "4"));
    cUnit* u2 = Add(ts::part("U2"));
    cUnit* u2_1 = Pin("U2", "1", Out);
    // Gives N3 a second pin that is neither In nor Out: U1.3 is then not alone on its net, and no
    // output there can collide.
    cUnit* u2_2 = Pin("U2", "2", "NotHit");
    Net("N1", {u1_1, u2_1});
    Net("AGND", {u1_2});
    m.UA->SearchUnit(KEY, "AGND")->SetData(ALIAS, "AGND");
    Net("N3", {u1_3, u2_2});
    m.PathList->Add(ts::list({u1, u1_1, m.UA->SearchUnit(KEY, "N1"), u2_1, u2}));
    // A record from before the run, so that appending can be told from replacing.
    m.AllResultList->Add(ts::unit({{R_CATEGORY, "XSprtnVI"}, {R_TITLE, "MSEL"}, {R_JUDGE, OK}}));
    _Add_LinkedPage2Unit(m.UA);
  }
  // Without the result folder the page paths stay out of PrjParam. They have to be set before the
  // lists are saved, because the program reads the saved copy.
  void Save(bool with_result_folder = true) {
    if (with_result_folder) {
      cUlbray::_MakePath_ResultFile(m.PrjParam);
      cUlbray::_Make_ResultDir(m.PrjParam);
    }
    ts::WriteText(dir / "backup/.keep", "");
    cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList, m.AllResultList,
                           BackupFolder(m.PrjParam), "in");
  }
  // `in` and `out` are the prefixes of the list files read and written, so one run's output can
  // feed the next.
  ts::RunResult Run(const std::string& in = "in", const std::string& out = "out") {
    return ts::Run(kProgram, {dir.path(), "backup/", in, out}, dir.path());
  }
  std::string Page(const char* name) { return ts::ReadText(dir / "result/HTML/DATA/" + name); }
  std::string Entries(const std::string& key, const std::string& prefix = "out") {
    return fixture::UnitEntries(ts::ReadText(dir / ("backup/" + prefix + FN_UNITLIST)), key);
  }
};

// Starts at first->next because the first element is a head without a record. A field never set
// reads NotHit, as Linked does for the record made in SetUp.
std::string Records(cUnitList* all) {
  std::string s;
  for (cULPart* p = all->first->next; p; p = p->next)
    s += p->unit->GetData(R_CATEGORY) + " " + p->unit->GetData(R_JUDGE) + " " + p->unit->GetData(Linked) + "\n";
  return s;
}

TEST_F(JudgeRun, AppendsFiveRecordsMarksTheUnitsAndWritesFivePages) {
  Save();
  ts::RunResult r = Run();
  // NG verdicts do not make the run fail: exit code 0 and PASSED below mean that the step
  // finished, not that the board is good.
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");

  cUnitList* all = cUL2File::Load(dir / "backup/out_AllResultList.txt");
  EXPECT_EQ(Records(all),
            "XSprtnVI OK NotHit\n"
            "ALL NG ($DATA_DIR)ResultGNDMultList.html\n"
            "ALL Warning ($DATA_DIR)ResultNCCheck.html\n"
            "ALL NG ($DATA_DIR)ResultPowShort.html\n"
            "ALL NG ($DATA_DIR)ResultIOCheck.html\n"
            "ALL NG ($DATA_DIR)ResultNonConnectInput.html\n");
  // Past the head come the older record, the ground check and then this one, the third.
  cUnit* nc = all->first->next->next->next->unit;
  EXPECT_EQ(nc->GetData(R_TITLE), kNCCheckText.title);
  EXPECT_EQ(nc->GetData(R_JOTAI), "<A Href=\"($DATA_DIR)ResultNCCheck.html\">Link</A>");

  EXPECT_NE(Entries("AGND").find("ALIAS_GND=TRUE;"), std::string::npos);
  EXPECT_NE(Entries("U1.4").find("NC_ENABLE=TRUE;R_TERMS=NonConnect;"), std::string::npos) << Entries("U1.4");
  EXPECT_NE(Entries("U1.2").find("R_TERMS=NonConnect;"), std::string::npos);  // alone on AGND
  EXPECT_NE(Entries("U1.3").find("PowShortStatus=NG;"), std::string::npos);
  for (const char* pin : {"U1.1", "U2.1"})
    EXPECT_NE(Entries(pin).find("IOStatus=NG Output Duplicate;"), std::string::npos) << pin;
  // U1.3 is at fault only in its level, so the output check must leave it unmarked.
  EXPECT_EQ(Entries("U1.3").find("IOStatus"), std::string::npos);
  cUnit* prm = cUnit2File::Load(dir / "backup/out_PrjParam.txt");
  EXPECT_EQ(prm->GetData("PSD_cJudge"), PASSED);

  EXPECT_NE(Page(PG_GND_MULT_LIST).find("<tr><td>AGND</td><td>AGND</td>"), std::string::npos);
  EXPECT_NE(Page(PG_GND_MULT_LIST).find("<tr><td>U1.2</td>"), std::string::npos);
  EXPECT_NE(Page(PG_NC_CHECK).find("<td>U1.4</td><td>4</td>"), std::string::npos);
  EXPECT_NE(Page(PG_POW_SHORT).find("<tr><td>U1.3</td><td class = \"NON\">-</td><td>H</td><td>L</td>"),
            std::string::npos);
  EXPECT_NE(Page(PG_IO_CHECK).find("<tr><th>R_JUDGE</th><td class=\"NG\">NG</td></tr>"), std::string::npos);
  for (const char* pin : {"U1.1", "U2.1"})
    EXPECT_NE(Page(PG_IO_CHECK).find(std::string("<tr><td>") + pin + "</td>"), std::string::npos) << pin;
  EXPECT_NE(Page(PG_IO_CHECK).find("<A Href=EachDevice_U2.1.html Title=\"Link\">Link</A>"), std::string::npos);
  const std::string input = Page(PG_NON_CONNECT_INPUT);
  EXPECT_NE(input.find("<tr><td>U1.2</td><td>2</td>"), std::string::npos);
  // The expected ending is 13 characters long: 7 for the closing tag, 4 for the break and 2
  // newlines.
  EXPECT_EQ(input.substr(input.size() - 13), "</html>\n<br>\n");
}

TEST_F(JudgeRun, ASecondRunAppendsFiveMoreRecordsAndKeepsTheMarks) {
  Save();
  ASSERT_EQ(Run().code, 0);
  ts::RunResult r = Run("out", "again");
  ASSERT_EQ(r.code, 0) << r.err;
  cUnitList* all = cUL2File::Load(dir / "backup/again_AllResultList.txt");
  // One record from SetUp and five from each of the two runs: 1 + 5 + 5 = 11.
  EXPECT_EQ(all->count, 11);
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/again_UnitList.txt")),
            ts::Unsealed(ts::ReadText(dir / "backup/out_UnitList.txt")));
}

TEST_F(JudgeRun, WithoutPagePathsTheStepEndsWithoutSaving) {
  Save(false);
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("page path missing from the project parameters: ResultGNDMultList.html"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
  // A missing path reads NotHit, and used as a file name it would leave a file so called in the
  // working folder.
  EXPECT_FALSE(ts::Exists(dir / "NotHit"));
}

TEST_F(JudgeRun, APageThatCannotBeWrittenEndsTheStepWithoutSaving) {
  Save();
  // A folder standing where the page belongs makes opening the file for writing fail.
  std::filesystem::create_directories(dir / "result/HTML/DATA/ResultPowShort.html");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("page cannot be written: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("ResultPowShort.html"), std::string::npos) << r.err;
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
  EXPECT_FALSE(ts::Exists(dir / "result/HTML/DATA/ResultIOCheck.html"));  // the pages after it are not written
}

// Save comes first so that the other lists are there and only the all-results list is missing.
TEST_F(JudgeRun, AMissingListFileEndsTheStep) {
  Save();
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_ALLRESULTLIST);
}

}  // namespace
