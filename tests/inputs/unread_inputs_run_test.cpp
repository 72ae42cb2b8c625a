// A board project written by hand, run by the runner: every input the
// project file names is read, or the run stops at the step that reads it,
// naming the file and the line; nothing is read silently as something else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <string>

#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

const std::string kTarvex = std::string(TARVEX_BIN_DIR) + "/tarvex";

TEST(UnreadInputs, InputThatCannotBeReadWholeStopsTheRunAtItsStepNamingFileAndLine) {
  const std::string nul(1, '\0');
  const std::string open_entry =
      "\"[+]\" line holds a file entry that is not closed (each KEY:value item ends with \",\", each entry with "
      "\";\"), so its file would not be read; a \"/\" starts a comment, so paths here are written with \"\\\" "
      "(FILEPATH:lib\\board_lib.txt)";
  const std::string nul_byte = "a NUL byte, which no text input of a project holds (saved as UTF-16, or not text at all?)";
  struct Case {
    const char* what;
    std::function<void(const std::string& prj)> spoil;  // gets the project folder
    const char* step;                                   // the step that stops the run
    std::string err;                                    // its line; <p> is the project folder
  } cases[] = {
      {"a Linux path in a file entry",
       [](const std::string& p) { ts::Edit(p + "board.prj", "FILEPATH:lib\\board_lib.txt", "FILEPATH:lib/board_lib.txt"); },
       "kibbel", "Error: [LoadOtherFile] ETC *** error  <p>board.prj line 6: this " + open_entry},
      {"a file entry without its closing \",;\"",
       [](const std::string& p) { ts::Edit(p + "board.prj", "FILEPATH:cable.txt,;", "FILEPATH:cable.txt"); }, "kibbel",
       "Error: [LoadOtherFile] ETC *** error  <p>board.prj line 5: this " + open_entry},
      {"a file entry behind a blank",
       [](const std::string& p) { ts::Edit(p + "board.prj", "[+]FTYPE:ETC,FILEPATH:cable.txt", " [+]FTYPE:ETC,FILEPATH:cable.txt"); },
       "kibbel",
       "Error: [LoadOtherFile] ETC *** error  <p>board.prj line 5: a blank stands before \"[+]\", so the line would "
       "not be read; a tag starts its line"},
      {"a missing user database", [](const std::string& p) { unlink((p + "user_device.db").c_str()); }, "pellamy",
       // The programs write UTF-8; this file's plain literals are CP932.
       u8"Error: [Expand_FileListDB] *** error  入力ファイル(<p>user_device.db)を開けません: No such file or directory"},
      {"a user database that is no database",
       [](const std::string& p) { ts::WriteText(p + "user_device.db", "CREATE TABLE lib_u2c (UMODEL);\n"); },
       "pellamy",
       "Error: [Expand_FileListDB] *** error  <p>user_device.db: the user device database cannot be read: file is "
       "not a database"},
      {"a NUL in the netlist",
       [nul](const std::string& p) { ts::Edit(p + "board.net", "XC6SLX9-2TQG144C; IC6", "XC6SLX9-2TQG144C" + nul + "; IC6"); },
       "quarrow", "Error: [File2Net] *** error  <p>board.net line 15: " + nul_byte},
      {"a NUL in the bill of materials",
       [nul](const std::string& p) { ts::Edit(p + "board_bom.csv", "IC6,,XC6SLX9", "IC6," + nul + ",XC6SLX9"); },
       "lorvane", "Error: [_PFile2UA] *** error  <p>board_bom.csv line 8: " + nul_byte},
      {"a NUL in an other file",
       [nul](const std::string& p) { ts::Edit(p + "cable.txt", "KeyB:B1.CN1.15,", "KeyB:B1.CN1.15" + nul + ","); },
       "nostrel", "Error: [LoadOtherFile] ETC *** error  <p>cable.txt line 4: " + nul_byte},
      {"a NUL in a library file",
       [nul](const std::string& p) { ts::Edit(p + "lib/board_lib.txt", "CLTYPE:TX_BASE", "CLTYPE:TX" + nul + "BASE"); },
       "nostrel", "Error: [LoadOtherFile] ETC *** error  <p>lib/board_lib.txt line 5: " + nul_byte},
      // Kept, the entry would lose its TAB at the next load and set MODEL.
      {"a TAB in an entry name of a library file",
       [](const std::string& p) {
         ts::Edit(p + "lib/board_lib.txt", "[sAddTo]ACycIII_ConfigMode:AS,", "[sAddTo]ACycIII_ConfigMode:AS,MO\tDEL:x,");
       },
       "nostrel",
       "Error: [LoadOtherFile] ETC *** error  <p>lib/board_lib.txt line 3: the name \"MO\\tDEL\" holds a TAB, "
       "which the list files cannot keep in a key"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string prj = dir / "sample/";
    c.spoil(prj);
    ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "dastrel", "sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out << r.err;
    EXPECT_EQ(r.err, Replace(c.err, "<p>", prj) + "\n") << c.what;
    EXPECT_NE(r.out.find(std::string(" ") + c.step + " failed (exit code 1"), std::string::npos)
        << c.what << "\n" << r.out;
    EXPECT_FALSE(ts::Exists(prj + "backup/" + c.step + "_UnitList.txt")) << c.what;
  }
}

// Pads written "P3" where the database has "3": the part is still judged,
// with every pin unconnected, but the user is told why.
TEST(UnreadInputs, PartWhoseNetlistPinsTheDatabaseDoesNotListIsNamedWithBothSpellings) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::Edit(dir / "sample/board.net", " IC6.", " IC6.P");
  ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "dastrel", "sample/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  const std::regex warning(
      "Warning: \\[dastrel\\] B1\\.IC6 \\(MODEL XC6SLX9-2TQG144C\\): XSprtnVI\\.db lists the pins of this model, "
      "but none of the part's [0-9]+ netlist pins \\(the netlist writes \"P[0-9]+\", the database \"[0-9]+\"\\), "
      "so every pin is judged unconnected; write the pin numbers as the database does\n");
  EXPECT_TRUE(std::regex_match(r.err, warning)) << r.err;

  // The same for a part that only the user database knows.
  ts::TempDir user;
  ts::CopySample(user / "sample");
  ts::Edit(user / "sample/board.net", " CN2.", " CN2.P");
  r = ts::Run(kTarvex, {"--stop-after", "pellamy", "sample/board.prj"}, user.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "Warning: [pellamy] B1.CN2 (MODEL PJ-102A): " + user / "sample/user_device.db" +
                       " lists pins of this model, but none of the part's 2 netlist pins gets data from it (the "
                       "netlist writes \"P1\", the database \"1\"); write the pin numbers as the database does\n");

  // The sample as shipped spells every pin as the databases do.
  ts::TempDir fine;
  ts::CopySample(fine / "sample");
  r = ts::Run(kTarvex, {"--stop-after", "dastrel", "sample/board.prj"}, fine.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
}

}  // namespace
