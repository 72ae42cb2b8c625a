// The stage on disk between two steps, taken from a real run of the sample
// up to the power-input step (vintrel): damaged copies of it are refused by
// the judge preparation (trellick) by name, and vintrel stopped at any moment
// of its save leaves a stage that trellick either refuses by a missing file
// or reads whole, never one that mixes two runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "core/text.h"
#include "steps/setup/fixtures/board.h"
#include "tests/support/testsupport.h"

namespace {


class Stage : public testing::Test {
 protected:
  ts::TempDir dir;
  std::string project, backup;

  void SetUp() override {
    ts::CopySample(dir / "sample");
    project = dir / "sample/";
    backup = project + "backup/";
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                              {"--stop-after", "vintrel", "sample/board.prj"}, dir.path());
    ASSERT_EQ(r.code, 0) << r.out << r.err;
  }
  ts::RunResult Step(const std::string& program, const std::string& in, const std::string& out) {
    return ts::Run(std::string(TARVEX_BIN_DIR) + "/" + program, {project, "backup/", in, out});
  }
  std::string File(const std::string& prefix, const char* fn) const { return backup + prefix + fn; }
  int Temporaries() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(backup))
      n += e.path().extension() == ".tmp";
    return n;
  }
};

ino_t Inode(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Where line `n` (from 1) of a text starts.
size_t LineStart(const std::string& text, int n) {
  size_t at = 0;
  while (--n > 0) at = text.find('\n', at) + 1;
  return at;
}

TEST_F(Stage, DamagedListFileIsRefusedByNameAndNothingIsSaved) {
  ASSERT_EQ(Step("trellick", "vintrel", "whole").code, 0);
  // Another save of the same step: vintrel run again on an earlier stage,
  // its files then put back.
  std::map<std::string, std::string> first_save;
  for (const char* fn : kListFileNames) first_save[fn] = ts::ReadText(File("vintrel", fn));
  ASSERT_EQ(Step("vintrel", "fennick", "vintrel").code, 0);
  const std::string other_save = ts::ReadText(File("vintrel", FN_CONLIST));
  for (const char* fn : kListFileNames) ts::WriteText(File("vintrel", fn), first_save[fn]);
  auto drop_line = [](const std::string& t, int n) { return t.substr(0, LineStart(t, n)) + t.substr(LineStart(t, n + 1)); };
  struct Damage {
    const char* name;
    const char* file;
    std::function<std::string(const std::string&)> damage;
    // What the one error line says beside the file's path; empty where the
    // stage is still read.
    const char* says;
  } damages[] = {
      {"half", FN_UNITLIST, [](const std::string& t) { return t.substr(0, t.size() / 2); }, " has no seal line"},
      {"cut at a line end", FN_UNITLIST, [](const std::string& t) { return t.substr(0, LineStart(t, 40)); },
       " has no seal line"},
      {"a line dropped in the middle", FN_PRJPARAM, [&](const std::string& t) { return drop_line(t, 5); },
       " lines before its seal, which counts "},
      {"empty", FN_FILELIST, [](const std::string&) { return std::string(); }, "list file is empty: "},
      {"nul", FN_CONLIST,
       [](const std::string& t) { return t.substr(0, LineStart(t, 2) + 8) + '\0' + t.substr(LineStart(t, 2) + 8); },
       " does not match the checksum of its seal"},
      {"a number edited", FN_UNITLIST,
       [](const std::string& t) { return Replace(t, "UnitNumber:1,", "UnitNumber:abc,"); },
       " does not match the checksum of its seal"},
      {"lone CR line ends", FN_UNITLIST, [](const std::string& t) { return Replace(t, "\n", "\r"); }, " lone CR"},
      {"a file of another save", FN_CONLIST,
       [&](const std::string&) { return other_save; },
       " is of another save than the other list files of its step"},
      {"a file of another step", FN_RULELIST,
       [&](const std::string&) { return ts::ReadText(File("grallow", FN_RULELIST)); },
       " was saved as grallow_RuleList.txt"},
      {"a file of the same save", FN_PATHLIST, [&](const std::string&) { return ts::ReadText(File("vintrel", FN_CONLIST)); },
       " was saved as vintrel_ConList.txt"},
      {"crlf", FN_UNITLIST, [](const std::string& t) { return Replace(t, "\n", "\r\n"); }, ""},
      // An editor may drop the last line end; every line is still whole.
      {"noclosing", FN_PATHLIST, [](const std::string& t) { return t.substr(0, t.size() - 1); }, ""},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    const std::string damaged = File("vintrel", d.file);
    const std::string kept = ts::ReadText(damaged);
    ts::WriteText(damaged, d.damage(kept));
    ts::RunResult r = Step("trellick", "vintrel", "out");
    ts::WriteText(damaged, kept);
    if (!*d.says) {
      ASSERT_EQ(r.code, 0) << r.err;
      for (const char* fn : kListFileNames)
        EXPECT_EQ(ts::Unsealed(ts::ReadText(File("out", fn))), ts::Unsealed(ts::ReadText(File("whole", fn)))) << fn;
      for (const char* fn : kListFileNames) std::remove(File("out", fn).c_str());
      continue;
    }
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(fixture::AnyListFile(backup, "out"));
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(damaged), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(d.says), std::string::npos) << r.err;
  }
}

// A file sealed anew by hand passes its own seal: the stage is refused all
// the same, by the save checksum taken again from the seven seals, or by a
// lone CR whatever the seals say.
TEST_F(Stage, StageSealedAnewByHandIsRefused) {
  const std::string cons = File("vintrel", FN_CONLIST);
  std::map<std::string, std::string> kept;
  for (const char* fn : kListFileNames) kept[fn] = ts::ReadText(File("vintrel", fn));
  const std::string seal = kept[FN_CONLIST].substr(kept[FN_CONLIST].rfind("SEAL:"));
  const std::string save = seal.substr(seal.find(",SAVE:"));
  struct Case {
    const char* what;
    std::function<void()> forge;
    std::string says;
  } cases[] = {
      {"emptied down to a seal of no lines, its save checksum kept",
       [&] { ts::WriteText(cons, "SEAL:vintrel" + std::string(FN_CONLIST) + ",LINES:0,SUM:00000000" + save); },
       "Error: list files are damaged: " + backup + "vintrel_*.txt: their seals do not add up to the save checksum"},
      {"a lone CR, the whole stage sealed anew",
       [&] {
         ts::WriteText(cons, Replace(ts::Unsealed(kept[FN_CONLIST]), ",;\nKEY_A:", ",;\rKEY_A:"));
         ts::SealStage(backup, "vintrel");
       },
       "Error: list file is damaged: " + cons + " has lines that end in a lone CR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.forge();
    ts::RunResult r = Step("trellick", "vintrel", "out");
    for (const auto& [fn, text] : kept) ts::WriteText(File("vintrel", fn.c_str()), text);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fixture::AnyListFile(backup, "out"));
  }
  EXPECT_EQ(Step("trellick", "vintrel", "out").code, 0);
}

// A prefix is kept as it was written: the second byte of 表 is 0x5C in
// CP932, the byte of "\", and no separator.
TEST_F(Stage, StageOfAPrefixWithADoubleByteCharacterIsReadByTheNextStep) {
  ASSERT_EQ(Step("trellick", "vintrel", u8"表").code, 0);
  ASSERT_EQ(Step("trellick", "vintrel", "plain").code, 0);
  ts::RunResult r = Step("velmora", u8"表", u8"ソ");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(Step("velmora", "plain", "next").code, 0);
  for (const char* fn : kListFileNames) {
    const std::string saved = ts::ReadText(File(u8"ソ", fn));
    EXPECT_EQ(saved.substr(saved.rfind("SEAL:")).rfind("SEAL:" + ts::Cp932(u8"ソ") + fn + ",", 0), 0u) << fn;
    EXPECT_EQ(ts::Unsealed(saved), ts::Unsealed(ts::ReadText(File("next", fn)))) << fn;
  }
}

// vintrel's save removes its seven old files and then renames seven new ones
// into place, one by one; the hook stops it with a signal after that many of
// those fourteen steps.
TEST_F(Stage, StepStoppedDuringItsSaveLeavesOneRunsFilesOrFilesMissing) {
  struct Stop {
    int signal, after;
    const char* missing;  // the first file trellick finds missing, or ""
    int temporaries;      // left behind
  } stops[] = {
      {15, 0, "", 0},             // SIGTERM and SIGINT remove the temporaries
      {2, 9, FN_UNITLIST, 0},
      {9, 0, "", 7},              // before the old files go: the old stage, whole
      {9, 14, "", 0},             // after the last rename: the new stage, whole
      {9, 3, FN_PRJPARAM, 7},     // among the removals
      {9, 9, FN_UNITLIST, 5},     // among the renames
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE(std::to_string(s.signal) + " after " + std::to_string(s.after));
    // A run that finishes takes away what a killed one left.
    ASSERT_EQ(Step("vintrel", "grallow", "vintrel").code, 0);
    EXPECT_EQ(Temporaries(), 0);
    std::map<std::string, ino_t> old;
    for (const char* fn : kListFileNames) old[fn] = Inode(File("vintrel", fn));
    const std::string hook = std::to_string(s.signal) + ":" + std::to_string(s.after);
    setenv("TARVEX_TEST_SAVE_SIGNAL", hook.c_str(), 1);
    ts::RunResult r = Step("vintrel", "grallow", "vintrel");
    unsetenv("TARVEX_TEST_SAVE_SIGNAL");
    EXPECT_EQ(r.code, 128 + s.signal);  // the death by the signal a parent would have seen
    EXPECT_EQ(Temporaries(), s.temporaries);
    // The files there all come from one run: the old one or the new one.
    int present = 0, kept = 0;
    for (const char* fn : kListFileNames) {
      if (!ts::Exists(File("vintrel", fn))) continue;
      ++present;
      kept += Inode(File("vintrel", fn)) == old[fn];
    }
    EXPECT_TRUE(kept == 0 || kept == present) << kept << " of " << present;

    r = Step("trellick", "vintrel", "trellick");
    if (!*s.missing) {
      EXPECT_EQ(present, 7);
      EXPECT_EQ(r.code, 0) << r.err;
    } else {
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err.rfind("Error: list file cannot be read: " + File("vintrel", s.missing) +
                                ": No such file or directory\n",
                            0),
                0u)
          << r.err;
    }
  }
  ASSERT_EQ(Step("vintrel", "grallow", "vintrel").code, 0);
  EXPECT_EQ(Temporaries(), 0);
  EXPECT_EQ(Step("trellick", "vintrel", "trellick").code, 0);
}

// A save writes every file whole or saves none, also when the system takes
// a file away under it: a temporary removed, or another file, a link or a
// folder put in its place, once its lines are written (before the seals) or
// once it is sealed (before the commit), or a write stopped by the file size
// limit (ulimit -f), which the step takes as a write error. The seal goes
// only into the file the step wrote, and the commit renames in only that.
// Either way the step names the file, exits 1 and leaves the old stage and
// no temporary.
TEST_F(Stage, ASaveThatLosesATemporaryOrMeetsTheFileSizeLimitFailsByName) {
  struct Case {
    std::string what;
    std::function<ts::RunResult()> run;
    std::string says;  // what every line on standard error holds
  };
  std::vector<Case> cases = {
      {"a file size limit below the unit list",
       [&] {
         return ts::RunWithFileSizeLimit(std::string(TARVEX_BIN_DIR) + "/vintrel",
                                         {project, "backup/", "grallow", "vintrel"}, "", 512 * 1024);
       },
       ": File too large"},
  };
  const std::string says = "Error: list file cannot be written: " + File("vintrel", FN_UNITLIST) +
                           ": its temporary vintrel" + FN_UNITLIST + ".";
  const std::string outside = dir / "outside.txt";
  ts::WriteText(outside, "another file");
  // What takes the place of the unit list's temporary.
  const std::pair<const char*, std::function<void(const std::string&)>> changes[] = {
      {"removed", [](const std::string&) {}},
      {"replaced by a file", [](const std::string& at) { ts::WriteText(at, "x,;\n"); }},
      {"replaced by a link", [&](const std::string& at) { std::filesystem::create_symlink(outside, at); }},
      {"replaced by a folder", [](const std::string& at) { std::filesystem::create_directory(at); }},
  };
  for (const char* point : {"seal", "commit"}) {
    for (const auto& change : changes) {
      const auto* put = &change.second;
      cases.push_back({"a temporary at the " + std::string(point) + ", " + change.first,
                     [&, point, put] {
                       const std::string paused = dir / "paused";
                       setenv("TARVEX_TEST_PAUSE", ("vintrel:" + std::string(point) + ":" + paused).c_str(), 1);
                       ts::Background step(std::string(TARVEX_BIN_DIR) + "/vintrel",
                                           {project, "backup/", "grallow", "vintrel"});
                       unsetenv("TARVEX_TEST_PAUSE");
                       if (!ts::WaitForFile(paused)) return step.Wait();
                       const std::string temporary =
                           File("vintrel", (std::string(FN_UNITLIST) + "." + std::to_string(step.pid()) + ".tmp").c_str());
                       std::remove(temporary.c_str());
                       (*put)(temporary);
                       std::remove(paused.c_str());
                       ts::RunResult r = step.Wait();
                       // A folder put there is not the step's to remove.
                       std::filesystem::remove(temporary);
                       return r;
                     },
                     says});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Step("vintrel", "grallow", "vintrel").code, 0);
    std::map<std::string, std::string> old;
    for (const char* fn : kListFileNames) old[fn] = ts::ReadText(File("vintrel", fn));
    const ts::RunResult r = c.run();
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err, "");
    for (size_t at = 0; at < r.err.size(); at = r.err.find('\n', at) + 1) {
      const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
      EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
    for (const char* fn : kListFileNames) EXPECT_EQ(ts::ReadText(File("vintrel", fn)), old[fn]) << fn;
    EXPECT_EQ(Temporaries(), 0);
    EXPECT_EQ(ts::ReadText(outside), "another file");
    EXPECT_EQ(Step("trellick", "vintrel", "trellick").code, 0);
  }
}

}  // namespace
