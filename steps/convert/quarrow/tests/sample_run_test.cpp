// The sample board project through the runner up to the netlist step, with
// its netlist or project file spoilt in the ways a user might: names the list
// files cannot hold, files from which no netlist is read, and project files
// that name no netlist. Each ends the run at the netlist step with a message
// naming the file, and nothing of that step is saved.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

struct Spoilt {
  const char* what;
  std::string (*spoil)(const std::string& netlist);
  const char* says;  // after the netlist's path
};

std::string Rename(const std::string& net, const char* to) { return Replace(net, "\n+2V5;", std::string("\n") + to + ";"); }

const Spoilt kSpoilt[] = {
    {"comma in a net name", [](const std::string& n) { return Rename(n, "+2V5,A"); },
     " line <+2V5>: the name \"+2V5,A\" holds a comma, which the list files cannot keep in a key"},
    {"tag word in a net name", [](const std::string& n) { return Rename(n, "+2V5:VAL:X"); },
     " line <+2V5>: the name \"+2V5:VAL:X\" holds the tag word VAL and \":\", which the list files "
     "cannot keep in a key"},
    {"tag word in a pin token",
     [](const std::string& n) { return Replace(n, "IC4.96\n", "IC4.96 UnitNumber:J9.1\n"); },
     " line <+2V5>: the name \"UnitNumber:J9\" holds the tag word UnitNumber and \":\", which the list "
     "files cannot keep in a key"},
    // The readers of the list files drop TABs, so "SPARE<TAB>X" would become
    // one net with "SPAREX" at the next load.
    {"TAB in a net name", [](const std::string& n) { return Rename(n, "+2V5\tA"); },
     " line <+2V5>: the name \"+2V5\\tA\" holds a TAB, which the list files cannot keep in a key"},
    {"TAB in a pin token", [](const std::string& n) { return Replace(n, "IC4.96\n", "IC4.96 J9.1\tA\n"); },
     " line <+2V5>: the name \"1\\tA\" holds a TAB, which the list files cannot keep in a key"},
    {"empty file", [](const std::string&) { return std::string(); },
     ": not a netlist; no net and no part was read from it"},
    {"line ends lost", [](const std::string& n) { return Replace(n, "\n", ""); },
     ": not a netlist; no net and no part was read from it"},
};

TEST(SampleRun, SpoiltNetlistEndsTheRunAtTheNetlistStep) {
  for (const Spoilt& s : kSpoilt) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string netlist = dir / "sample/board.net";
    const std::string original = ts::ReadText(netlist);
    ts::WriteText(netlist, s.spoil(original));
    // The 2.5 V net's line, where every spoilt name stands.
    const size_t at = original.find("\n+2V5;");
    ASSERT_NE(at, std::string::npos);
    const std::string line = std::to_string(std::count(original.begin(), original.begin() + at + 1, '\n') + 1);
    const std::string says = Replace(s.says, "<+2V5>", line);
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 1) << s.what;
    EXPECT_NE(r.err.find("Error: [File2Net] *** error  " + netlist + says + "\n"), std::string::npos)
        << s.what << "\n" << r.err;
    EXPECT_NE(r.out.find(" quarrow failed (exit code 1"), std::string::npos) << s.what << "\n" << r.out;
    EXPECT_FALSE(ts::Exists(dir / "sample/backup/quarrow_UnitList.txt")) << s.what;
    EXPECT_FALSE(ts::Exists(dir / "sample/backup/quarrow_PrjParam.txt")) << s.what;
  }
}

// Project files from which no netlist entry is read: the run checked a board
// of no parts and called it sound. A kind no step reads is a warning of the
// file-list step too. (A file with no "[+]" line at all is refused by the
// runner before any step.)
TEST(SampleRun, ProjectFileThatNamesNoNetlistEndsTheRunAtTheNetlistStep) {
  struct Case {
    const char* what;
    std::string (*spoil)(const std::string& prj);
    const char* warning;  // of the file-list step, "" for none
  } cases[] = {
      {"misspelt kind", [](const std::string& p) { return Replace(p, "FTYPE:NET,", "FTYPE:NETT,"); },
       "Warning: [kibbel] <prj>: the file-list entry \"FTYPE:NETT,FILEPATH:board.net,SYMBOL:B1,\" is of a kind no "
       "step reads (FTYPE PRJ, NET, BOM, ETC or DB); its file is left out\n"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string project = dir / "sample/board.prj";
    ts::WriteText(project, c.spoil(ts::ReadText(project)));
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_NE(r.err.find("Error: [quarrow] *** error  " + project +
                         ": the project file names no netlist (no \"[+]\" record with FTYPE:NET); \"/\" starts a "
                         "comment in a project file, so write its paths with \"\\\" (FILEPATH:nets\\board.net)\n"),
              std::string::npos)
        << c.what << "\n" << r.err;
    if (*c.warning)
      EXPECT_NE(r.err.find(Replace(c.warning, "<prj>", project)), std::string::npos) << c.what << "\n" << r.err;
    else
      EXPECT_EQ(r.err.find("Warning"), std::string::npos) << c.what << "\n" << r.err;
    EXPECT_NE(r.out.find(" quarrow failed (exit code 1"), std::string::npos) << c.what << "\n" << r.out;
    EXPECT_FALSE(ts::Exists(dir / "sample/backup/quarrow_UnitList.txt")) << c.what;
  }
}

}  // namespace
