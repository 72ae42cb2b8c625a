// The runner on stand-in step programs in a scratch folder: the order and
// arguments of the calls, its command line, how a failing step ended, a step
// whose program is missing, the result page it names, the project lock (also
// under real runs of the sample, and its lock file where a folder cannot be
// locked), and a step that must not outlive a stopped runner.
#include "runner/runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <thread>

#include "platform/project_lock.h"
#include "tests/support/testsupport.h"

namespace {

// A scratch program folder holding a copy of the runner, stand-ins for the
// named steps (each logs its name and arguments, then runs its own end), and
// a project file.
struct Scratch {
  ts::TempDir dir;
  std::string bin;
  std::string project = dir / "prj/board.prj";

  explicit Scratch(const std::string& bin_folder = "bin/") : bin(dir / bin_folder) {
    ts::WriteText(project, "[+]FTYPE:NET,FILEPATH:board.net,;\n");
    ts::WriteText(bin + "tarvex", ts::ReadText(std::string(TARVEX_BIN_DIR) + "/tarvex"));
    chmod((bin + "tarvex").c_str(), 0755);
  }
  void StandIn(const std::string& name, const std::string& end = "exit 0") {
    std::string path = bin + name;
    ts::WriteText(path, "#!/bin/sh\necho \"" + name + " $*\" >> \"" + dir.path() + "calls.log\"\n" + end + "\n");
    chmod(path.c_str(), 0755);
  }
  void StandInsUpTo(const std::string& last) {
    for (const std::string& s : runner::StepOrder()) {
      StandIn(s);
      if (s == last) break;
    }
  }
  // A stand-in that notes its process number and runs, as that same
  // process, until it is ended.
  void Sleeper(const std::string& name) {
    std::remove((dir / "step.pid").c_str());
    StandIn(name, "echo $$ > \"" + dir.path() + "step.pid.new\"; mv \"" + dir.path() + "step.pid.new\" \"" +
                      dir.path() + "step.pid\"; exec sleep 60");
  }
  // The sleeping step's process number once it runs; 0 when it never did.
  int SleepingStep() const {
    for (int i = 0; i < 1000 && !ts::Exists(dir / "step.pid"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ts::Exists(dir / "step.pid") ? std::atoi(ts::ReadText(dir / "step.pid").c_str()) : 0;
  }
  std::string Calls() const { return ts::Exists(dir / "calls.log") ? ts::ReadText(dir / "calls.log") : ""; }
  // Every file and folder below the scratch folder.
  std::set<std::string> Tree() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) names.insert(e.path().string());
    return names;
  }
  ts::RunResult Tarvex(const std::vector<std::string>& args) { return ts::Run(bin + "tarvex", args, dir.path()); }
};

std::string LastLine(const std::string& out) {
  std::string text = out.substr(0, out.find_last_not_of('\n') + 1);
  return text.substr(text.find_last_of('\n') + 1);
}

// True once the process has ended: gone, or a zombie that nobody reaped.
bool EndsSoon(int pid) {
  const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
  for (int i = 0; i < 1000; ++i) {
    if (!ts::Exists(stat)) return true;
    const std::string text = ts::ReadText(stat);
    const size_t state = text.rfind(')');
    if (state != std::string::npos && text.compare(state, 3, ") Z") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(Runner, PlansEveryStepWithItsFolderAndPrefixes) {
  std::vector<runner::StepCall> calls = runner::PlanRun("/p/board.prj");
  ASSERT_EQ(calls.size(), 18u);
  EXPECT_EQ(calls[0].program, "wextor");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"/p/board.prj", "wextor"}));
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"/p/", "backup/", "wextor", "kibbel"}));
  EXPECT_EQ(calls[17].program, "corvish");
  EXPECT_EQ(calls[17].args, (std::vector<std::string>{"/p/", "backup/", "judge", "corvish"}));
  EXPECT_EQ(runner::RunBackupFolder(calls), "/p/backup/");
}

TEST(Runner, RunsEveryStepInOrder) {
  Scratch s;
  s.StandInsUpTo("corvish");
  // A relative project path is taken from the folder the runner starts in.
  ts::RunResult r = s.Tarvex({"prj/board.prj"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  std::string folder = s.dir / "prj/";
  std::string want = "wextor " + s.project + " wextor\n";
  const auto& order = runner::StepOrder();
  for (size_t i = 1; i < order.size(); ++i)
    want += order[i] + " " + folder + " backup/ " + order[i - 1] + " " + order[i] + "\n";
  EXPECT_EQ(s.Calls(), want);
  EXPECT_NE(r.out.find("tarvex: step 10/18 hestrin starts\n"), std::string::npos) << r.out;
  EXPECT_TRUE(std::regex_search(
      r.out, std::regex("tarvex: step 10/18 hestrin done in [0-9]+\\.[0-9]{2} s, peak memory [0-9]+\\.[0-9] MB\n")))
      << r.out;
  // No page step wrote a top page, so none is named.
  EXPECT_EQ(LastLine(r.out), "tarvex: all 18 steps done.");
}

TEST(Runner, StopsAtTheFirstFailingStepAndSaysHowItEnded) {
  struct Case {
    const char *step, *end, *says, *last;
  } cases[] = {
      {"rindle", "exit 4", "tarvex: step 3/18 rindle failed (exit code 4, ", nullptr},
      {"rindle", "kill -KILL $$", "tarvex: step 3/18 rindle failed (killed by signal 9 (KILL), ", nullptr},
      {"trellick", "exit 1", "tarvex: step 14/18 trellick failed (exit code 1, ",
       "tarvex: step 14/18 trellick failed"},
      {"judge", "exit 1", "tarvex: step 17/18 judge failed (exit code 1, ",
       "tarvex: the result pages are incomplete: the page step did not finish."},
      {"corvish", "exit 1", "tarvex: step 18/18 corvish failed (exit code 1, ",
       "tarvex: the result pages are incomplete: the page step did not finish."},
  };
  for (const Case& c : cases) {
    Scratch s;
    s.StandInsUpTo("corvish");
    s.StandIn(c.step, c.end);
    ts::RunResult r = s.Tarvex({s.project});
    EXPECT_EQ(r.code, 1) << c.end;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(LastLine(s.Calls()).rfind(std::string(c.step) + " ", 0), 0u) << s.Calls();
    if (c.last) {
      EXPECT_EQ(LastLine(r.out).rfind(c.last, 0), 0u) << r.out;
    }
  }
}

// Through CP932 and back the yen sign turns into "/": the programs of
// "pb¥x/" would be looked for in "pb/x/", another folder.
TEST(Runner, StartsTheProgramsOfItsOwnFolderWhateverItsName) {
  Scratch s(u8"pb\u00A5x/");
  s.StandInsUpTo("corvish");
  ts::RunResult r = s.Tarvex({s.project});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(s.Calls().rfind("wextor " + s.project + " wextor\n", 0), 0u) << s.Calls();
  EXPECT_FALSE(ts::Exists(s.dir / "pb")) << r.out;
}

TEST(Runner, StopsAtAStepNotBuiltYet) {
  Scratch s;
  s.StandInsUpTo("kibbel");
  s.StandIn("quarrow");  // built, but after the missing one
  ts::RunResult r = s.Tarvex({s.project});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.out.find("tarvex: step 3/18 rindle is missing (no program " + s.bin + "rindle)"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("after 2 of 18 steps"), std::string::npos) << r.out;
  EXPECT_EQ(s.Calls().find("quarrow"), std::string::npos) << s.Calls();
}

TEST(Runner, CommandLines) {
  Scratch s;
  s.StandInsUpTo("corvish");
  ts::WriteText(s.dir / "prj/sub/.keep", "");
  ts::WriteText(s.dir / "prj/empty.prj", "");
  ts::WriteText(s.dir / "prj/binary.prj", std::string("\x7f" "ELF\0\x02\n\0[+", 10));
  ts::WriteText(s.dir / "prj/notes.txt", "Notes on [+] lines\n/[+]FTYPE:NET,FILEPATH:a.net,;\n");
  ts::WriteText(s.dir / "prj/mac.prj", "[#] saved with CR line ends\r[+]FTYPE:NET,FILEPATH:a.net,;\r");
  ts::WriteText(s.dir / "prj/included.prj", "[include]FILEPATH:inputs.txt,;\n");
  ts::WriteText(s.dir / "prj/marked.prj", "\xEF\xBB\xBF[+]FTYPE:NET,FILEPATH:a.net,;\n");
  ts::WriteText(s.dir / "prj/indented.prj", "[#] a project\n \t\x81\x40[+]FTYPE:NET,FILEPATH:a.net,;\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    bool on_stdout;  // where the text goes; the other stream stays empty
    std::vector<const char*> says;
  } cases[] = {
      {{"--help"}, 0, true, {"usage: tarvex", "backup/", "HTML/Result.html", "0  the run finished",
                            "1  a step failed", "2  wrong use", "3  a step's program is missing"}},
      {{"-h", "prj/board.prj"}, 0, true, {"usage: tarvex"}},
      {{"--version"}, 0, true, {"tarvex " TARVEX_VERSION "\n"}},
      {{"--stop-after", "kibbel", "prj/board.prj"}, 0, true, {"stopped after kibbel as asked."}},
      {{"--stop-after=kibbel", "prj/board.prj"}, 0, true, {"stopped after kibbel as asked."}},
      // Wrong use: the line that names what is wrong, then the usage.
      {{}, 2, false, {"tarvex: the project file is missing\nusage: tarvex"}},
      {{"--verbose", "prj/board.prj"}, 2, false, {"tarvex: unknown option --verbose\nusage: tarvex"}},
      {{"prj/board.prj", "--bogus"}, 2, false, {"tarvex: unknown option --bogus\nusage: tarvex"}},
      {{"prj/board.prj", "other.prj"}, 2, false,
       {"tarvex: one project file at a time: prj/board.prj and other.prj\nusage: tarvex"}},
      {{"prj/board.prj", "--stop-after"}, 2, false, {"tarvex: --stop-after needs the name of a step\nusage: tarvex"}},
      {{"--stop-after=", "prj/board.prj"}, 2, false, {"tarvex: --stop-after needs the name of a step\nusage: tarvex"}},
      {{"--stop-after", "", "prj/board.prj"}, 2, false, {"tarvex: --stop-after needs the name of a step\nusage: tarvex"}},
      {{"--stop-after", "nosuch", "prj/board.prj"}, 2, false, {"tarvex: no step is named nosuch\nusage: tarvex"}},
      // A line end or TAB in what is refused is written out, never printed.
      {{"--stop-after", "kibbel\n", "prj/board.prj"}, 2, false, {"tarvex: no step is named kibbel\\n\nusage: tarvex"}},
      {{"--bo\rgus", "prj/board.prj"}, 2, false, {"tarvex: unknown option --bo\\rgus\nusage: tarvex"}},
      {{"prj/board.prj\t"}, 2, false, {"the project file cannot be read: prj/board.prj\\t: No such file"}},
      // What is not a project file is refused before anything is made.
      {{"prj/missing.prj"}, 2, false, {"the project file cannot be read: prj/missing.prj: No such file"}},
      {{"prj"}, 2, false, {"prj is a folder, not a project file"}},
      {{"prj/"}, 2, false, {"prj/ is a folder, not a project file"}},
      {{"prj/sub/"}, 2, false, {"prj/sub/ is a folder, not a project file"}},
      {{"prj/board.prj/"}, 2, false, {"the project file cannot be read: prj/board.prj/: Not a directory"}},
      // A file that names no input is no project file.
      {{"prj/empty.prj"}, 2, false, {"prj/empty.prj names no input file (no [+] line), so it is not a project file"}},
      {{"prj/binary.prj"}, 2, false, {"prj/binary.prj names no input file"}},
      {{"prj/notes.txt"}, 2, false, {"prj/notes.txt names no input file"}},
      {{"--stop-after", "kibbel", "prj/mac.prj"}, 0, true, {"stopped after kibbel as asked."}},
      // The steps read no "[include]" line of a project file.
      {{"prj/included.prj"}, 2, false, {"prj/included.prj names no input file (no [+] line)"}},
      // The file-list step refuses a byte-order mark, naming the file, and a
      // "[+]" behind blanks, naming the line.
      {{"--stop-after", "kibbel", "prj/marked.prj"}, 0, true, {"stopped after kibbel as asked."}},
      {{"--stop-after", "kibbel", "prj/indented.prj"}, 0, true, {"stopped after kibbel as asked."}},
  };
  for (const Case& c : cases) {
    std::remove((s.dir / "calls.log").c_str());
    std::filesystem::remove_all(s.dir / "prj/backup");
    const std::set<std::string> before = s.Tree();
    ts::RunResult r = s.Tarvex(c.args);
    const std::string line = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(r.code, c.code) << line << "\n" << r.out << r.err;
    const std::string& text = c.on_stdout ? r.out : r.err;
    for (const char* says : c.says) EXPECT_NE(text.find(says), std::string::npos) << line << ":\n" << text;
    EXPECT_EQ(c.on_stdout ? r.err : r.out, "") << line;
    if (c.code == 2) {
      EXPECT_EQ(s.Tree(), before) << line;
      EXPECT_EQ(s.Calls(), "") << line;
    }
  }
}

TEST(Runner, NamesTheResultPageOfAFinishedRunAsAPlainPath) {
  Scratch s;
  s.StandInsUpTo("corvish");
  // The page step's parameters, as it leaves them on a project whose result
  // folder is named through a folder beside it.
  ts::WriteText(s.dir / "prj/sub/.keep", "");
  ts::WriteListFile(s.dir / "prj/backup/corvish_PrjParam.txt",
                "UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:Result.html,VAL:" + s.dir.path() +
                    "prj/sub/..\\result\\HTML\\Result.html,;\n\n");
  char real[PATH_MAX];
  ASSERT_TRUE(realpath(s.dir.path().c_str(), real));

  ts::RunResult r = s.Tarvex({"prj/board.prj"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(LastLine(r.out), "tarvex: all 18 steps done.") << "no page on disk, none named";

  ts::WriteText(s.dir / "prj/result/HTML/Result.html", "<html>");
  r = s.Tarvex({"prj/board.prj"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(LastLine(r.out), "Result page: " + std::string(real) + "/prj/result/HTML/Result.html");

  r = s.Tarvex({"--stop-after", "judge", "prj/board.prj"});
  EXPECT_EQ(LastLine(r.out), "tarvex: stopped after judge as asked.");

  // Asked to stop after the last step, the run is whole: it says so.
  r = s.Tarvex({"--stop-after", "corvish", "prj/board.prj"});
  EXPECT_EQ(r.out.find("as asked"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("tarvex: all 18 steps done.\nResult page: "), std::string::npos) << r.out;
}

// One run at a time: while a runner holds the project, a second runner and
// steps started by hand are refused and change nothing, whatever became of
// the backup folder under the running step: the lock is on the project
// folder.
TEST(Runner, HoldsTheProjectWhileItRuns) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const std::string& backup)> lose;
  } cases[] = {
      {"its files removed",
       [](const std::string& backup) {
         for (const auto& e : fs::directory_iterator(backup)) fs::remove(e.path());
       }},
      {"removed", [](const std::string& backup) { fs::remove_all(backup); }},
      {"renamed", [](const std::string& backup) { fs::rename(backup, backup + ".old"); }},
      {"replaced",
       [](const std::string& backup) {
         fs::rename(backup, backup + ".old");
         fs::create_directory(backup);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch s;
    s.StandInsUpTo("corvish");
    const std::string backup = s.dir / "prj/backup";
    s.StandIn("wextor", "mkdir \"" + backup + "\" && echo x > \"" + backup + "/wextor_PrjParam.txt\"");
    s.Sleeper("kibbel");
    ts::Background run(s.bin + "tarvex", {s.project}, s.dir.path());
    ASSERT_GT(s.SleepingStep(), 0);
    c.lose(backup);
    const std::set<std::string> before = s.Tree();
    const std::string calls = s.Calls();

    ts::RunResult r = s.Tarvex({"prj/board.prj"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("tarvex: the project is being checked by another run (it holds " + s.dir.path() + "prj/)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");

    r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {s.project, "hand"}, s.dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Error: wextor: the project is being checked by another run"), std::string::npos) << r.err;

    const std::vector<std::string> framed = {s.dir / "prj/", "backup/", "wextor", "hand"};
    r = ts::Run(FRAME_NOOP, framed, s.dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Error: kibbel: the project is being checked by another run"), std::string::npos) << r.err;

    // A descriptor on the locked folder that does not hold the lock, named
    // as the runner names its own: still refused.
    const int stray = open((s.dir / "prj/").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(stray, 0);
    setenv("TARVEX_LOCK_FD", std::to_string(stray).c_str(), 1);
    r = ts::Run(FRAME_NOOP, framed, s.dir.path());
    unsetenv("TARVEX_LOCK_FD");
    close(stray);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("being checked by another run"), std::string::npos) << r.err;

    EXPECT_EQ(s.Tree(), before);
    EXPECT_EQ(s.Calls(), calls);
  }
}

// A run of the real steps on the sample, held at the gate of its third step
// (rindle) until the test lets it go; the other programs are the real ones
// beside a copy of the runner.
struct GatedRun : Scratch {
  std::string prj = dir / "prj/";
  GatedRun() {
    ts::CopySample(prj);
    for (const std::string& step : runner::StepOrder())
      std::filesystem::create_symlink(std::string(TARVEX_BIN_DIR) + "/" + step, bin + step);
    std::filesystem::remove(bin + "rindle");
    Sleeper("rindle");
    ts::Edit(bin + "rindle", "exec sleep 60",
         "while [ ! -e \"" + dir.path() + "go\" ]; do sleep 0.05; done; exec \"" + TARVEX_BIN_DIR + "/rindle\" \"$@\"");
  }
  void Go() const { ts::WriteText(dir / "go", ""); }
  ts::RunResult Second() const { return ts::Run(bin + "tarvex", {"prj/board.prj"}, dir.path()); }
  // The second step started by hand on the run's stage, with the folder
  // given as `folder` and `sub` from the working folder `cwd`.
  ts::RunResult ByHand(const std::string& folder = "", const std::string& sub = "backup/",
                       const std::string& cwd = "") const {
    return ts::Run(std::string(TARVEX_BIN_DIR) + "/kibbel", {folder.empty() ? prj : folder, sub, "wextor", "hand"},
                   cwd.empty() ? dir.path() : cwd);
  }
};

void ExpectRefused(const ts::RunResult& second, const ts::RunResult& by_hand, const std::string& held) {
  EXPECT_EQ(second.code, 1);
  EXPECT_EQ(second.err, "tarvex: the project is being checked by another run (it holds " + held +
                            "); this run changed nothing\n");
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(by_hand.code, 1);
  EXPECT_EQ(by_hand.err, "Error: kibbel: the project is being checked by another run (it holds " + held + ")\n");
}

// The same with the real steps: backup/ replaced under a working run (by a
// copy of itself, so the run can go on) lets no second run in, and the
// first one finishes under the lock it handed down.
TEST(Runner, ARealRunHoldsTheProjectWhenItsBackupFolderIsReplaced) {
  setenv("CI", "1", 1);
  GatedRun g;
  ts::Background first(g.bin + "tarvex", {"prj/board.prj"}, g.dir.path());
  ASSERT_GT(g.SleepingStep(), 0);
  ts::CopyTree(g.prj + "backup", g.prj + "backup.new");
  std::filesystem::rename(g.prj + "backup", g.prj + "backup.old");
  std::filesystem::rename(g.prj + "backup.new", g.prj + "backup");
  ExpectRefused(g.Second(), g.ByHand(), g.prj);
  EXPECT_FALSE(ts::Exists(g.prj + "backup/.lock"));
  // The backup folder named through its own "." or "..", or as the working
  // folder, still belongs to the project the run holds.
  ts::WriteText(g.prj + "backup/sub/.keep", "");
  const struct {
    std::string folder, sub, cwd;
  } spellings[] = {{g.prj + "backup/", "./", ""},
                   {g.prj + "backup/sub/", "../", ""},
                   {g.prj + "backup/.", "/", ""},
                   {"./", "", g.prj + "backup"},
                   {".", "/", g.prj + "backup"}};
  for (const auto& s : spellings) {
    SCOPED_TRACE(s.folder + "|" + s.sub + " in " + s.cwd);
    const ts::RunResult r = g.ByHand(s.folder, s.sub, s.cwd);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind("Error: kibbel: the project is being checked by another run (it holds ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(ts::Exists(g.prj + "backup/hand_PrjParam.txt"));
  g.Go();
  ts::RunResult done = first.Wait();
  EXPECT_EQ(done.code, 0) << done.out << done.err;
  EXPECT_NE(done.out.find("tarvex: all 18 steps done."), std::string::npos) << done.out;
}

// Where the project folder cannot be locked (a network drive's flock needs
// a file opened for writing), the run locks backup/.lock instead, hands it
// to its steps, and a second run is still refused.
TEST(Runner, TheLockFileStandsInForAFolderThatCannotBeLocked) {
  setenv("CI", "1", 1);
  setenv(platform::kFolderLockErrorVariable, std::to_string(ENOLCK).c_str(), 1);
  GatedRun g;
  ts::Background first(g.bin + "tarvex", {"prj/board.prj"}, g.dir.path());
  ASSERT_GT(g.SleepingStep(), 0);
  ExpectRefused(g.Second(), g.ByHand(), g.prj + "backup/.lock");
  // What holds the project is the lock file, not the folder.
  const int file = open((g.prj + "backup/.lock").c_str(), O_RDWR);
  ASSERT_GE(file, 0);
  EXPECT_NE(flock(file, LOCK_EX | LOCK_NB), 0);
  close(file);
  const int folder = open(g.prj.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0);
  close(folder);
  g.Go();
  ts::RunResult done = first.Wait();
  unsetenv(platform::kFolderLockErrorVariable);
  EXPECT_EQ(done.code, 0) << done.out << done.err;
  EXPECT_NE(done.out.find("tarvex: all 18 steps done."), std::string::npos) << done.out;
}

// Where the run locks backup/.lock, what stands at that name is looked at
// before it is opened: opening a device node calls its driver, and a FIFO
// would hold the run. Anything but a plain file is refused, named, and left
// as it stands; no step runs. A device node takes the right to make one:
// where the test lacks it, that row says so and the test is skipped.
TEST(Runner, ALockFileThatIsNoPlainFileIsRefusedBeforeItIsOpened) {
  struct Case {
    const char* what;
    std::function<int(const std::string&)> make;
  } cases[] = {
      {"a FIFO", [](const std::string& at) { return mkfifo(at.c_str(), 0644); }},
      {"a link", [](const std::string& at) { return symlink("/dev/null", at.c_str()); }},
      // A character device of a number no driver takes: opened, it fails
      // with ENXIO instead of being named.
      {"a device node", [](const std::string& at) { return mknod(at.c_str(), S_IFCHR | 0644, makedev(240, 240)); }},
  };
  setenv(platform::kFolderLockErrorVariable, std::to_string(ENOLCK).c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch s;
    s.StandInsUpTo("corvish");
    const std::string lock = s.dir / "prj/backup/.lock";
    std::filesystem::create_directories(s.dir / "prj/backup");
    if (c.make(lock) != 0) {
      unsetenv(platform::kFolderLockErrorVariable);
      GTEST_SKIP() << c.what << " cannot be made here: " << std::strerror(errno);
    }
    const std::set<std::string> before = s.Tree();
    ts::RunResult r = s.Tarvex({"prj/board.prj"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "tarvex: the project lock cannot be taken: " + lock + ": not a regular file\n");
    EXPECT_EQ(s.Tree(), before);
    EXPECT_EQ(s.Calls(), "");
  }
  unsetenv(platform::kFolderLockErrorVariable);
}

// A project path that the first step refuses leaves no backup folder, also
// where the runner made one for its lock file.
TEST(Runner, ARunRefusedAtItsFirstStepLeavesNoBackupFolder) {
  for (const int error : {0, ENOLCK}) {
    SCOPED_TRACE(error);
    ts::TempDir dir;
    ts::WriteText(dir / "a\"b/board.prj", "[+]FTYPE:NET,FILEPATH:board.net,;\n");
    if (error) setenv(platform::kFolderLockErrorVariable, std::to_string(error).c_str(), 1);
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {dir / "a\"b/board.prj"}, dir.path());
    unsetenv(platform::kFolderLockErrorVariable);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("holds a double quote"), std::string::npos) << r.err;
    EXPECT_FALSE(ts::Exists(dir / "a\"b/backup")) << r.out;
  }
}

// A stopped runner leaves no step running. SIGINT and SIGTERM are passed on
// and the runner ends as its step did; a runner killed outright takes its
// step with it.
TEST(Runner, AStepEndsWithItsRunner) {
  struct Case {
    int signal;
    const char* says;  // the runner's line, when it can still say anything
  } cases[] = {
      {SIGKILL, nullptr},
      {SIGTERM, "tarvex: step 2/18 kibbel failed (killed by signal 15 (TERM), "},
      {SIGINT, "tarvex: step 2/18 kibbel failed (killed by signal 2 (INT), "},
  };
  for (const Case& c : cases) {
    Scratch s;
    s.StandInsUpTo("corvish");
    s.Sleeper("kibbel");
    ts::Background run(s.bin + "tarvex", {s.project}, s.dir.path());
    const int step = s.SleepingStep();
    ASSERT_GT(step, 0);
    kill(run.pid(), c.signal);
    ts::RunResult r = run.Wait();
    EXPECT_EQ(r.code, 128 + c.signal) << r.out;
    EXPECT_TRUE(EndsSoon(step)) << "signal " << c.signal;
    if (c.says) {
      EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    EXPECT_EQ(s.Calls().find("rindle"), std::string::npos) << s.Calls();
  }
}

}  // namespace
