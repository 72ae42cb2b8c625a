// Project load and save, the object list, path attachment, path-list
// simplification, and the step frame run as a real program.
#include "core/project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/path_list.h"
#include "core/step_frame.h"
#include "tests/support/testsupport.h"

namespace {

using ts::net;
using ts::part;
using ts::pin;

void Connect(cConList* ca, cUnit* a, cUnit* b) { ca->Add(a, b, a->GetData(KEY), b->GetData(KEY)); }

// A small board: R1 between nets N1 and N2, U1 pin 1 on N1.
struct Board {
  cModel m;
  cUnit *r1 = part("R1"), *r1p1 = pin("R1", "1"), *r1p2 = pin("R1", "2");
  cUnit *u1 = part("U1"), *u1p1 = pin("U1", "1");
  cUnit *n1 = net("N1"), *n2 = net("N2");

  explicit Board(const std::string& folder) {
    m.PrjParam->SetData(PrjDrive, "");
    m.PrjParam->SetData(PrjDir, folder);
    m.PrjParam->SetData(BUPath, "backup\\");
    m.FileList->Add(ts::unit({{FTYPE, NET}, {FILEPATH, "a.net"}}));
    for (cUnit* u : {r1, r1p1, r1p2, u1, u1p1, n1, n2}) m.UA->Add(u);
    Connect(m.CA, n1, r1p1);
    Connect(m.CA, n2, r1p2);
    Connect(m.CA, n1, u1p1);
    Connect(m.CA, r1, r1p1);
    m.PathList->Add(ts::list({u1, u1p1, n1, r1p1, r1}));
    cUnitList rules;
    rules.Add(ts::unit({{MODEL, "LT*"}}));
    m.RuleList->Add(&rules);
    m.AllResultList->Add(ts::unit({{R_JUDGE, OK}}));
  }
  // Into the backup folder beside the project, as the first step saves.
  bool Save(const std::string& prefix) { return SaveInto(BackupFolder(m.PrjParam), prefix); }
  bool SaveInto(const std::string& folder, const std::string& prefix) {
    return cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                  m.RuleList, m.AllResultList, folder, prefix);
  }
};


// The lines of the seven files, without the seals, which name each file.
std::string AllFiles(const std::string& folder, const std::string& prefix) {
  std::string out;
  for (const char* f : kListFileNames) out += std::string(f) + "\n" + ts::Unsealed(ts::ReadText(folder + prefix + f));
  return out;
}

TEST(Project, SaveLoadSaveGivesTheSameFiles) {
  ts::TempDir dir;
  ts::WriteText(dir / "backup/.keep", "");
  Board b(dir.path());
  ASSERT_TRUE(b.Save("a"));
  cModel m;
  ASSERT_TRUE(cPrjCtrl::Load_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                     m.RuleList, m.AllResultList, dir / "backup/", "a"));
  EXPECT_EQ(m.UA->count, 7);
  EXPECT_EQ(m.CA->count, 4);
  EXPECT_EQ(m.PathList->count, 1);
  EXPECT_EQ(PathParam(m.PrjParam, PrjDrive), "");  // stored as "NON"
  // A walk backwards over a loaded path ends on an empty unit, and the load
  // wrote nothing into the one its lists share.
  EXPECT_EQ(ts::keys(m.PathList->first->next->CopyKeyedReversed()), "R1 R1.1 N1 U1.1 U1");
  EXPECT_EQ(SharedSentinelUnit()->count, 0);
  ASSERT_TRUE(cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                     m.RuleList, m.AllResultList, dir / "backup/", "b"));
  // The second save differs only where the load adds: ObjectType on parts
  // and nets, CON_A/CON_B on linked connections.
  std::string first = AllFiles(dir / "backup/", "a"), second = AllFiles(dir / "backup/", "b");
  EXPECT_NE(second.find("CAT:ObjectType,VAL:Part"), std::string::npos);
  EXPECT_NE(second.find("KEY_A:N1,KEY_B:R1.1,CON_A:N1,CON_B:R1.1,AGAIN:false,;"), std::string::npos);
  cModel m2;
  ASSERT_TRUE(cPrjCtrl::Load_AllList(m2.UA, m2.CA, m2.PrjParam, m2.FileList, m2.ObjectList, m2.PathList,
                                     m2.RuleList, m2.AllResultList, dir / "backup/", "b"));
  cPrjCtrl::Save_AllList(m2.UA, m2.CA, m2.PrjParam, m2.FileList, m2.ObjectList, m2.PathList, m2.RuleList,
                         m2.AllResultList, dir / "backup/", "c");
  EXPECT_EQ(AllFiles(dir / "backup/", "c"), second);
}

TEST(Project, BackupFolderFromParameters) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> params;
    std::string folder;
  } cases[] = {
      {{{PrjDrive, "NON"}, {PrjDir, "/p/"}, {BUPath, "backup\\"}}, "/p/backup\\"},
      {{{PrjDir, "/p/"}, {BUPath, "backup\\"}}, "backup\\"},
      {{{PrjDrive, ""}, {PrjDir, "/p/"}}, "/p/NotHit"},
  };
  for (const auto& c : cases) {
    cUnit u;
    for (const auto& p : c.params) u.SetData(p.first, p.second);
    EXPECT_EQ(BackupFolder(&u), c.folder);
  }
}

// "result" would join the page folders as "resultHTML\"; the second byte of
// 表 (0x95 0x5C) is no separator.
TEST(Project, ResultFolderEndsWithASeparator) {
  struct Case {
    std::string result_path, folder;
  } cases[] = {
      {"result\\", "/p/result\\"}, {"result/", "/p/result/"},     {"result", "/p/result\\"},
      {"\x8C\x8B\x89\xCA\x95\x5C", "/p/\x8C\x8B\x89\xCA\x95\x5C\\"}, {"NON", "/p/"}, {"", "/p/"},
  };
  for (const auto& c : cases) {
    cUnit u;
    u.SetData(PrjDrive, "NON");
    u.SetData(PrjDir, "/p/");
    u.SetData(ResultPath, c.result_path);
    EXPECT_EQ(ResultFolder(&u), c.folder) << c.result_path;
  }
  // A missing ResultPath stays visible in every path.
  EXPECT_EQ(ResultFolder(ts::unit({{PrjDrive, ""}, {PrjDir, "/p/"}})), "/p/NotHit");
}

TEST(Project, LinkingUsesTheFirstUnitWithTheKeyOrAFreshPlaceholder) {
  cUnit* a = net("N");
  cUnit* a2 = net("N");
  cUnitList* ua = ts::list({a, a2});
  cConList ca;
  ca.Add(nullptr, nullptr, "N", "missing");
  ca.Add(nullptr, nullptr, "missing", "N");
  cPrjCtrl::LinkCon2UA(ua, &ca);
  cCon* c1 = ca.first->next;
  EXPECT_EQ(c1->A, a);
  EXPECT_TRUE(IsPlaceholder(c1->B));
  EXPECT_NE(c1->B, c1->next->A);
  EXPECT_EQ(c1->B->GetData(KEY), "NotHit");
}

TEST(Project, ObjectListOfPartsAndNets) {
  cUnit* u1 = part("U1");
  cUnit* p1 = pin("U1", "1");
  cUnit* odd = ts::unit({{TYPE, Net}, {KEY, "X"}, {DEVKEY, "U1"}});  // a net with the part's DEVKEY
  cUnit* n = net("N");
  cUnit* lonely = net("L");
  cUnitList* ua = ts::list({u1, p1, odd, n, lonely});
  cConList ca;
  Connect(&ca, n, p1);
  Connect(&ca, n, n);
  Connect(&ca, n, ts::unit({{KEY, "nowhere"}}));  // far end is a placeholder
  cPrjCtrl::LinkCon2UA(ua, &ca);
  cObjectList* ol = cPrjCtrl::Make_ObjectList(ua, &ca);
  std::vector<std::string> got;
  for (cObject* o = ol->first->next; o; o = o->next)
    got.push_back(o->GetType() + ":" + o->attributes->GetData(KEY) + "[" + ts::keys(o->units) + "]" +
                  std::to_string(o->pins->count));
  EXPECT_EQ(got, (std::vector<std::string>{"Part:U1[U1.1 X]2", "Net:X[X]0", "Net:N[N U1.1 N NotHit]3", "Net:L[L]0"}));
  EXPECT_EQ(u1->GetData(ObjectType), "Part");
}

TEST(Project, PathsAttachAtBothEndsTurnedRound) {
  cUnit *u1 = part("U1"), *p1 = pin("U1", "1"), *n = net("N"), *p2 = pin("U2", "1"), *u2 = part("U2");
  cUnitList* ua = ts::list({u1, p1, n, p2, u2});
  cConList ca;
  cULList paths;
  paths.Add(ts::list({u1, p1, n, p2, u2}));
  paths.Add(ts::list({u1}));  // attaches to nothing
  paths.Add(ts::list({u1, p1, n, p1, u1}));  // starts and ends at U1.1: attached twice
  cObjectList* ol = cPrjCtrl::Make_ObjectList(ua, &ca);
  cPL2OL::_link(ol, &paths);
  cPin* pin1 = ol->first->next->pins->first->next;
  ASSERT_EQ(pin1->paths->count, 3);
  EXPECT_EQ(ts::keys(pin1->paths->first->next), "U1 U1.1 N U2.1 U2");
  cPin* pin2 = ol->last->pins->first->next;
  ASSERT_EQ(pin2->paths->count, 1);
  EXPECT_EQ(ts::keys(pin2->paths->first->next), "U2 U2.1 N U1.1 U1");
  // A second attachment adds nothing to pins that have paths.
  cPathList2Object::_Add_PathList2Object(ol->first->next, &paths);
  EXPECT_EQ(pin1->paths->count, 3);
}

TEST(Project, PathsAttachToTheirPinOnSmallAndLargeParts) {
  for (int count : {3, 40}) {
    cUnit* u = part("U");
    cUnitList* ua = ts::list({u});
    for (int k = 1; k <= count; ++k) ua->Add(pin("U", std::to_string(k)));
    cUnit* n = net("N");
    ua->Add(n);
    cULList paths;
    paths.Add(ts::list({u, ua->last->prev->unit, n}));
    cConList ca;
    cObjectList* ol = cPrjCtrl::Make_ObjectList(ua, &ca);
    cPL2OL::_link(ol, &paths);
    std::string with_paths;
    for (cPin* p = ol->first->next->pins->first->next; p; p = p->next)
      if (p->paths->count > 0) with_paths += p->unit->GetData(KEY) + " ";
    EXPECT_EQ(with_paths, "U." + std::to_string(count) + " ") << count;
  }
}

std::vector<std::string> PathKeys(cULList* pl) {
  std::vector<std::string> out;
  for (cUnitList* l = pl->first->next; l; l = l->next) out.push_back(ts::keys(l));
  return out;
}

TEST(PathList, DropContainedPathsCases) {
  cUnit *a = net("a"), *b = net("b"), *c = net("c");
  using V = std::vector<std::string>;
  struct Case {
    std::vector<std::vector<cUnit*>> in;
    V out;
  } cases[] = {
      {{{a, b}, {a, b, c}}, V{"a b c"}},
      {{{a, b, c}, {a, b}}, V{"a b c", "a b"}},
      {{{c, b}, {a, b, c}}, V{"a b c"}},
      {{{b, c}, {a, b, c}}, V{"b c", "a b c"}},
      {{{a, b, c}, {a, b, c}}, V{"a b c"}},
      {{{a, b, c}, {c, b, a}}, V{"c b a"}},
      {{{}, {a}}, V{"a"}},
      {{{a}, {}}, V{"a", ""}},
  };
  // Pages compare a few paths pair by pair and hash the prefixes of many:
  // twenty paths of their own in front give the same answer the long way.
  std::vector<std::vector<cUnit*>> others;
  V other_keys;
  for (int i = 0; i < 20; ++i) {
    others.push_back({net("x" + std::to_string(i))});
    other_keys.push_back("x" + std::to_string(i));
  }
  for (const auto& cs : cases) {
    for (bool many : {false, true}) {
      cULList pl;
      std::vector<std::vector<cUnit*>> in = many ? others : std::vector<std::vector<cUnit*>>{};
      in.insert(in.end(), cs.in.begin(), cs.in.end());
      for (const auto& p : in) {
        cUnitList l;
        for (cUnit* u : p) l.Add(u);
        pl.Add(&l);
      }
      V out = many ? other_keys : V{};
      out.insert(out.end(), cs.out.begin(), cs.out.end());
      EXPECT_EQ(PathKeys(DropContainedPaths(&pl)), out) << (many ? "many" : "few");
    }
  }
}

TEST(PathList, PartDetoursAreDropped) {
  cUnit *r1 = part("R1"), *r1b = part("R1"), *r2 = part("R2"), *p = pin("R1", "1"), *q = pin("R2", "1");
  cULList pl;
  pl.Add(ts::list({r1, p, r1}));
  pl.Add(ts::list({r1, p, r2}));
  pl.Add(ts::list({p, r1, q, net("n")}));
  pl.Add(ts::list({r1, p, r1b}));
  pl.last->name = "kept-name";
  pl.Add(ts::list({r2, q}));
  pl.last->name = "short";
  cULList* out = SimplifyPathList(&pl);
  EXPECT_EQ(PathKeys(out), (std::vector<std::string>{"R1 R1.1 R2", "R1.1 R1 R2.1 n", "R2 R2.1"}));
  EXPECT_EQ(out->last->name, "short");
}

// The frame, run as a real program on a folder in the first step's form.
class Frame : public testing::Test {
 protected:
  ts::TempDir dir;
  std::string noop = std::string(TARVEX_TEST_DIR) + "/frame_noop";
  void SetUp() override {
    ts::WriteText(dir / "backup/board.prj", "");
    Board b(dir.path());
    ASSERT_TRUE(b.Save("in"));
  }
};

TEST_F(Frame, NoOpStepLoadsSavesAndRecordsCompletion) {
  ts::RunResult r = ts::Run(noop, {dir.path(), "backup/", "in", "out"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string prm = ts::ReadText(dir / "backup/out_PrjParam.txt");
  EXPECT_NE(prm.find("CAT:PSD_cKibbel,VAL:PASSED,;"), std::string::npos);
  EXPECT_NE(ts::ReadText(dir / "backup/out_UnitList.txt").find("CAT:KEY,VAL:U1.1,"), std::string::npos);
  // The same step on the same stage writes the same bytes, seals included.
  auto saved = [&] {
    std::string all;
    for (const char* f : kListFileNames) all += ts::ReadText(dir / "backup/out" + std::string(f));
    return all;
  };
  const std::string first = saved();
  ASSERT_EQ(ts::Run(noop, {dir.path(), "backup/", "in", "out"}).code, 0);
  EXPECT_EQ(saved(), first);
  // Run again on its own output: only the completion mark was added, once.
  r = ts::Run(noop, {dir.path(), "backup/", "out", "again"});
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(AllFiles(dir / "backup/", "again"), AllFiles(dir / "backup/", "out"));
}

TEST_F(Frame, MissingListFileEndsTheStepWithoutSaving) {
  std::remove((dir / "backup/in_ConList.txt").c_str());
  ts::RunResult r = ts::Run(noop, {dir.path(), "backup/", "in", "out"});
  EXPECT_EQ(r.code, 1);
  // One line, naming the file and why: no bare failure word before it.
  EXPECT_EQ(r.err, "Error: list file cannot be read: " + dir / "backup/in_ConList.txt: No such file or directory\n");
  EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt"));
}

TEST_F(Frame, AnExceptionOutOfTheWorkIsOneLineNamingTheStepAndSavesNothing) {
  struct Case {
    const char* thrown;
    const char* line;
  } cases[] = {
      {"memory", "Error: kibbel: out of memory\n"},
      {"error", "Error: kibbel: first line second line\n"},
      {"int", "Error: kibbel: stopped by an unexpected failure\n"},
  };
  for (const Case& c : cases) {
    setenv("FRAME_NOOP_THROWS", c.thrown, 1);
    ts::RunResult r = ts::Run(noop, {dir.path(), "backup/", "in", "out"});
    unsetenv("FRAME_NOOP_THROWS");
    EXPECT_EQ(r.code, 1) << c.thrown;
    EXPECT_EQ(r.err, c.line) << c.thrown;
    EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt")) << c.thrown;
  }
}

// Out of the frame, an end that no handler catches is one line too, and
// named as what it is: out of memory only when memory ran out.
TEST_F(Frame, AnEndOutsideTheFrameIsOneLineNamingWhatItWas) {
  struct Case {
    const char* how;
    const char* line;
  } cases[] = {
      {"memory", "Error: frame_noop: out of memory\n"},
      {"error", "Error: frame_noop: stopped by an uncaught exception: first line second line\n"},
      {"terminate", "Error: frame_noop: ended by std::terminate with no exception in flight\n"},
  };
  for (const Case& c : cases) {
    setenv("FRAME_NOOP_ENDS", c.how, 1);
    ts::RunResult r = ts::Run(noop, {dir.path(), "backup/", "in", "out"});
    unsetenv("FRAME_NOOP_ENDS");
    EXPECT_EQ(r.code, 1) << c.how;
    EXPECT_EQ(r.err, c.line) << c.how;
    EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt")) << c.how;
  }
}

// A stage is read only in the project folder it names (PrjDrive + PrjDir),
// whichever way the command line names that folder; a stage of another
// folder, copied or edited, is refused naming both. BUPath names no folder
// for a later step: the save goes where the command line says.
TEST_F(Frame, AStageIsReadOnlyInItsProjectFolderAndSavedWhereTheCommandLineSays) {
  ts::TempDir other, cwd;
  ts::WriteText(other / "backup/.keep", "");
  ts::WriteText(cwd / "backup/.keep", "");
  std::filesystem::create_directory_symlink(dir.path(), cwd / "link");
  const std::string refused = "Error: kibbel: the list files in " + dir / "backup/" + " are of the project folder ";
  const std::string not_this = ", not of " + dir.path() + " that holds them; ";
  struct Case {
    const char* what;
    std::function<void(cModel&)> edit;
    std::vector<std::string> folder;  // the two folder arguments
    std::string says;                 // "" when the stage is read
  } cases[] = {
      {"PrjDir of another folder", [&](cModel& m) { m.PrjParam->SetData(PrjDir, other.path()); },
       {dir.path(), "backup/"}, refused + other.path() + not_this},
      {"no PrjDrive", [&](cModel& m) { m.PrjParam = ts::unit({{PrjDir, dir.path()}, {BUPath, "backup\\"}}); },
       {dir.path(), "backup/"}, refused + "(none named)" + not_this},
      {"an empty PrjDir", [&](cModel& m) { m.PrjParam->SetData(PrjDir, ""); }, {dir.path(), "backup/"},
       refused + "(none named)" + not_this},
      {"BUPath out of the folder", [](cModel& m) { m.PrjParam->SetData(BUPath, "..\\"); }, {dir.path(), "backup/"},
       ""},
      {"PrjDir through a link", [&](cModel& m) { m.PrjParam->SetData(PrjDir, cwd / "link/"); },
       {dir.path(), "backup/"}, ""},
      {"the backup folder in one argument", [](cModel&) {}, {dir / "backup/", ""}, ""},
      {"a relative folder", [](cModel&) {}, {"link/", "backup/"}, ""},
  };
  for (const Case& c : cases) {
    Board b(dir.path());
    c.edit(b.m);
    ASSERT_TRUE(b.SaveInto(dir / "backup/", "in"));
    ts::RunResult r = ts::Run(noop, {c.folder[0], c.folder[1], "in", "out"}, cwd.path());
    if (c.says.empty()) {
      EXPECT_EQ(r.code, 0) << c.what << ": " << r.err;
      EXPECT_TRUE(ts::Exists(dir / "backup/out_PrjParam.txt")) << c.what;
    } else {
      EXPECT_EQ(r.code, 1) << c.what;
      EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << c.what << ": " << r.err;
      EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt")) << c.what;
    }
    for (const std::string& elsewhere : {other / "backup/", cwd / "backup/", dir.path(), dir / "../", other.path()})
      EXPECT_FALSE(ts::Exists(elsewhere + "out_PrjParam.txt")) << c.what << ": " << elsewhere;
    std::remove((dir / "backup/out_PrjParam.txt").c_str());
  }
}

// The folder arguments are stored and opened in CP932, as the first step's
// project path is: a name that would come back as another is refused before
// the stage is read ("a¥b" would be read as "a/b").
TEST_F(Frame, AFolderArgumentThatCP932WouldChangeIsRefused) {
  ts::TempDir cwd;
  Board b(cwd / "a/b/");
  ts::WriteText(cwd / "a/b/backup/.keep", "");
  ASSERT_TRUE(b.SaveInto(cwd / "a/b/backup/", "in"));
  struct Case {
    std::string folder, says;
  } cases[] = {
      {u8"a¥b/", "holds characters that do not come back the same through CP932 (U+00A5)"},
      {"a\\b/", "holds a backslash"},
      {"a\"b/", "holds a double quote"},
  };
  for (const Case& c : cases) {
    ts::RunResult r = ts::Run(noop, {c.folder, "backup/", "in", "out"}, cwd.path());
    EXPECT_EQ(r.code, 1) << c.folder;
    EXPECT_EQ(r.err.rfind("Error: [kibbel] *** error  the folder \"", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(ts::Exists(cwd / "a/b/backup/out_PrjParam.txt")) << c.folder;
  }
}

TEST_F(Frame, ListFileThatCannotBeWrittenIsReported) {
  ts::WriteText(dir / "backup/out_ConList.txt/.keep", "");
  ts::RunResult r = ts::Run(noop, {dir.path(), "backup/", "in", "out"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Error: list file cannot be written: " + dir / "backup/out_ConList.txt: Is a directory\n");
  EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt"));
}

// A stage that is not whole as a step saved it is refused naming the file,
// before the step does any work, and nothing is saved.
TEST_F(Frame, StageThatIsNotOneWholeSaveIsRefusedByName) {
  ts::TempDir second;
  Board changed(second.path());
  changed.m.UA->Add(part("R9"));
  ts::WriteText(second / "backup/.keep", "");
  ASSERT_TRUE(changed.Save("in"));
  Board same(dir.path());
  ASSERT_TRUE(same.Save("kibbel"));
  const std::string units = dir / "backup/in_UnitList.txt";
  const std::string cons = dir / "backup/in_ConList.txt";
  const std::string stage = ts::ReadText(units);
  auto lines_of = [](const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
      lines.push_back(text.substr(at, nl + 1 - at));
    return lines;
  };
  auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l;
    return text;
  };
  std::vector<std::string> lines = lines_of(stage);
  std::vector<std::string> without_middle = lines;
  without_middle.erase(without_middle.begin() + static_cast<long>(lines.size() / 2));
  std::string lone_cr = stage;
  std::replace(lone_cr.begin(), lone_cr.end(), '\n', '\r');
  struct Case {
    const char* what;
    std::string file, text, says;
  } cases[] = {
      {"cut at a line end", units, joined({lines.begin(), lines.end() - 3}), "has no seal line"},
      {"a line dropped in the middle", units, joined(without_middle), "lines before its seal"},
      {"lone CR line ends", units, lone_cr, "lone CR"},
      {"a file of another save", cons, ts::ReadText(second / "backup/in_ConList.txt"),
       "is of another save than the other list files of its step"},
      {"a file of another step", units, ts::ReadText(dir / "backup/kibbel_UnitList.txt"),
       "was saved as kibbel_UnitList.txt"},
      {"another file of the same save", units, ts::ReadText(cons), "was saved as in_ConList.txt"},
  };
  for (const Case& c : cases) {
    const std::string kept = ts::ReadText(c.file);
    ts::WriteText(c.file, c.text);
    ts::RunResult r = ts::Run(noop, {dir.path(), "backup/", "in", "out"});
    ts::WriteText(c.file, kept);
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_NE(r.err.find("list file is damaged: " + c.file + " "), std::string::npos) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt")) << c.what;
  }
}

TEST_F(Frame, TooFewArgumentsGiveUsage) {
  ts::RunResult r = ts::Run(noop, {dir.path(), "backup/"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("usage"), std::string::npos);
}

}  // namespace
