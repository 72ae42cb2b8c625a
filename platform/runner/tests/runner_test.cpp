// The runner on stand-in step programs in a scratch folder: the order and
// arguments of the calls, a failing step, a step whose program is missing, stopping
// after a named step.
#include "platform/runner/runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "tests/support/testsupport.h"

namespace {

// A scratch program folder holding a copy of the runner, stand-ins for the
// named steps (each logs its name and arguments, then exits with its code),
// and a project file.
struct Scratch {
  // Declared first, because the initializers of `bin` and `project` read it.
  ts::TempDir dir;
  std::string bin = dir / "bin/";
  std::string project = dir / "prj/board.prj";

  Scratch() {
    ts::WriteText(project, "");
    ts::WriteText(bin + "tarvex", ts::ReadText(std::string(TARVEX_BIN_DIR) + "/tarvex"));
    chmod((bin + "tarvex").c_str(), 0755);
  }
  // Each call appends one line to calls.log, such as "rindle <folder> backup/ kibbel rindle". A
  // second StandIn for the same name replaces the first, which is how a test makes one step fail.
  void StandIn(const std::string& name, int code = 0) {
    std::string path = bin + name;
    ts::WriteText(path, "#!/bin/sh\necho \"" + name + " $*\" >> \"" + dir.path() +
                            "calls.log\"\nexit " + std::to_string(code) + "\n");
    chmod(path.c_str(), 0755);
  }
  void StandInsUpTo(const std::string& last) {
    for (const std::string& s : runner::StepOrder()) {
      StandIn(s);
      if (s == last) break;
    }
  }
  std::string Calls() const { return ts::Exists(dir / "calls.log") ? ts::ReadText(dir / "calls.log") : ""; }
  // Starts in the scratch folder, so "prj/board.prj" names the scratch project.
  ts::RunResult Tarvex(const std::vector<std::string>& args) { return ts::Run(bin + "tarvex", args, dir.path()); }
};

TEST(Runner, PlansEveryStepWithItsFolderAndPrefixes) {
  std::vector<runner::StepCall> calls = runner::PlanRun("/p/board.prj");
  // An ASSERT, since the checks below index up to 17.
  ASSERT_EQ(calls.size(), 18u);
  EXPECT_EQ(calls[0].program, "wextor");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"/p/board.prj", "wextor"}));
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"/p/", "backup/", "wextor", "kibbel"}));
  EXPECT_EQ(calls[17].program, "corvish");
  EXPECT_EQ(calls[17].args, (std::vector<std::string>{"/p/", "backup/", "judge", "corvish"}));
}

TEST(Runner, RunsEveryStepInOrder) {
  Scratch s;
  s.StandInsUpTo("corvish");
  // A relative project path is taken from the folder the runner starts in.
  ts::RunResult r = s.Tarvex({"prj/board.prj"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  std::string folder = s.dir / "prj/";
  // The first step gets the whole project path, made absolute by the runner, and no folder parts.
  std::string want = "wextor " + s.project + " wextor\n";
  const auto& order = runner::StepOrder();
  for (size_t i = 1; i < order.size(); ++i)
    want += order[i] + " " + folder + " backup/ " + order[i - 1] + " " + order[i] + "\n";
  // The whole log is compared, so an extra, missing, repeated or reordered call fails the test.
  EXPECT_EQ(s.Calls(), want);
  EXPECT_NE(r.out.find("tarvex: step 10/18 hestrin starts\n"), std::string::npos) << r.out;
  // Time and memory differ from run to run, so only their format is checked. Steps are numbered
  // from 1: hestrin has index 9 and shows as 10/18.
  EXPECT_TRUE(std::regex_search(
      r.out, std::regex("tarvex: step 10/18 hestrin done in [0-9]+\\.[0-9]{2} s, peak memory [0-9]+\\.[0-9] MB\n")))
      << r.out;
  EXPECT_NE(r.out.find("all 18 steps done"), std::string::npos) << r.out;
}

TEST(Runner, StopsAtTheFirstFailingStepAndNamesIt) {
  Scratch s;
  s.StandInsUpTo("corvish");
  s.StandIn("rindle", 4);
  ts::RunResult r = s.Tarvex({s.project});
  // The runner exits with its own outcome, 1; the step's code 4 shows only in the message.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("tarvex: step 3/18 rindle failed (exit code 4, "), std::string::npos) << r.out;
  // quarrow follows rindle, so its absence from the log shows that the loop ended there.
  EXPECT_EQ(s.Calls().find("quarrow"), std::string::npos) << s.Calls();
}

TEST(Runner, StopsAtAStepNotBuiltYet) {
  Scratch s;
  // Makes wextor and kibbel only, which leaves the third step, rindle, without a program.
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

TEST(Runner, StopsAfterANamedStep) {
  Scratch s;
  s.StandInsUpTo("corvish");
  ts::RunResult r = s.Tarvex({"--stop-after", "kibbel", s.project});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("stopped after kibbel"), std::string::npos) << r.out;
  // kibbel's own log line names only wextor and kibbel, so "rindle" could come only from a later
  // step.
  EXPECT_EQ(s.Calls().find("rindle"), std::string::npos) << s.Calls();
}

TEST(Runner, BadCommandLinesGiveTheUsage) {
  Scratch s;
  // With every step in place, an empty log at the end comes from the refused command line, not
  // from a missing program.
  s.StandInsUpTo("corvish");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, "usage: tarvex"},
      {{"--stop-after", "nosuch", "prj/board.prj"}, "no step is named nosuch"},
      {{"prj/missing.prj"}, "the project file cannot be read"},
      {{"--verbose", "prj/board.prj"}, "usage: tarvex"},
  };
  for (const auto& c : cases) {
    ts::RunResult r = s.Tarvex(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    // Refusals go to standard error, while the progress lines that the other tests read go to
    // standard output.
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // Checked once after all the cases: none of them got as far as starting a step.
  EXPECT_EQ(s.Calls(), "");
}

}  // namespace
