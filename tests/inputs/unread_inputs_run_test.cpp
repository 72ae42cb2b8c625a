// A board project written by hand, run by the runner: every input the
// project file names is read, or the run stops at the step that reads it,
// naming the file and the line; nothing is read silently as something else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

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
       "not a database: build the database from its SQL text (tarvex_sqldb), or put back a copy that is whole"},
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

// Every tag a step reads is read whole or stops that step: a line that has
// lost its ";" or its last ",", or that stands behind anything but its tag,
// was passed over as text, and what it said with it (the sample's BOM
// columns, a configuration mode, a cable wire).
TEST(UnreadInputs, TaggedLineNotReadWholeStopsItsStepNamingFileAndLine) {
  const std::string not_closed =
      " line holds a record that is not closed (each KEY:value item ends with \",\", each record with \";\"), so "
      "the record would not be read; a \"/\" starts a comment and cuts the line there";
  const std::string behind = "\", so the line would not be read; a tag starts its line";
  const std::string lost = ", so a connection would be lost";
  const std::string unnamed =
      " line has no \":\", so it would be kept under no name; each item is KEY:value and a \",\" ends it, so a "
      "value holds no \",\" (a voltage 3,3V is written 3.3V or 3V3)";
  struct Case {
    const char* what;
    const char* file;  // in the project folder
    std::string from, to;
    const char* step;
    std::string says;  // after "<p>file line N: " or "<p>file: "
  } cases[] = {
      {"[$] without its \";\"", "board.prj", "SetBOMColImp:4,;", "SetBOMColImp:4,", "rindle",
       "line 8: this \"[$]\"" + not_closed},
      {"[$] without its last \",\"", "board.prj", "SetBOMColImp:4,;", "SetBOMColImp:4;", "rindle",
       "line 8: this \"[$]\"" + not_closed},
      {"[$] behind a TAB", "board.prj", "[$]TermRType", "\t[$]TermRType", "rindle",
       "line 10: a TAB stands before \"[$]" + behind},
      {"[$] of ResultPath NON", "board.prj", "ResultPath:result\\,", "ResultPath:NON,", "rindle",
       "line 9: ResultPath \"NON\" cannot be kept: the list files read it as an empty path; name another folder, "
       "such as result\\"},
      {"[tb] without its \";\"", "board.prj", "[$]TermRType", "[tb]a:1,\n[$]TermRType", "rindle",
       "line 10: this \"[tb]\"" + not_closed},
      {"[>] mode without its \";\"", "lib/board_lib.txt", "ACycIII_ConfigMode:AS,;", "ACycIII_ConfigMode:AS,",
       "nostrel", "line 3: this \"[>]\"" + not_closed},
      {"[>] behind a full-width blank", "lib/board_lib.txt", "[>][sFilter]TYPE:Ref,MODEL:EP3C",
       "\x81\x40[>][sFilter]TYPE:Ref,MODEL:EP3C", "nostrel", "line 3: a full-width blank stands before \"[>]" + behind},
      // A "," inside a value ends its item: the rest would be an item
      // without a name, and the value cut short (a supply of "5" volts).
      {"[>] with a decimal comma in a voltage", "lib/board_lib.txt", "jVOLT:5.0V,", "jVOLT:5,0V,", "nostrel",
       "line 9: the item \"0V\" of this \"[>]\"" + unnamed},
      {"[$] with a comma in a value", "board.prj", "ResultName:Sample board B1,", "ResultName:Sample board, B1,",
       "rindle", "line 9: the item \" B1\" of this \"[$]\"" + unnamed},
      {"[@] without its last \",\"", "lib/board_lib.txt", "[#] Board library", "[@]MODEL:x;\n[#] Board library",
       "nostrel", "line 1: this \"[@]\"" + not_closed},
      {"[include] without its \";\"", "cable.txt", "[#] The Camera", "[include]FILEPATH:more.txt,\n[#] The Camera",
       "nostrel", "line 1: this \"[include]\"" + not_closed},
      {"[&] without its last \",\"", "cable.txt", "KeyB:B1.CN1.15,;", "KeyB:B1.CN1.15;", "nostrel",
       "line 4: this \"[&]\"" + not_closed},
      {"[&] behind a blank", "cable.txt", "[&]KeyA:B1.CN3.2,", " [&]KeyA:B1.CN3.2,", "nostrel",
       "line 3: a blank stands before \"[&]" + behind},
      {"[&] with a blank in a key's name", "cable.txt", "[&]KeyA:B1.CN3.2,", "[&]Key A:B1.CN3.2,", "nostrel",
       "line 3: in this \"[&]\" line the name \"Key A\" holds a blank; the names are KeyA and KeyB" + lost},
      {"[&] with a blank in a key", "cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1 .2,", "nostrel",
       "line 3: in this \"[&]\" line the KeyB \"B1.CN1 .2\" holds a blank, which no key of a part or pin holds" +
           lost},
      {"[&] without a KeyB", "cable.txt", "KeyB:B1.CN1.2,", "", "nostrel",
       "line 3: in this \"[&]\" line the record \"KeyA:B1.CN3.2,\" names no KeyB; each record joins two keys "
       "(KeyA:B1.CN3.2,KeyB:B1.CN1.2,;)" + lost},
      {"[&] with two wires in one record", "cable.txt", "KeyB:B1.CN1.2,;",
       "KeyB:B1.CN1.2,KeyA:B1.CN3.3,KeyB:B1.CN1.3,;", "nostrel",
       "line 3: in this \"[&]\" line the record \"KeyA:B1.CN3.2,KeyB:B1.CN1.2,KeyA:B1.CN3.3,KeyB:B1.CN1.3,\" names "
       "KeyA twice; each record joins two keys and ends with \";\"" +
           lost},
      {"[&] with a full-width blank in a key", "cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1.2\x81\x40,", "nostrel",
       "line 3: in this \"[&]\" line the KeyB \"B1.CN1.2\xE3\x80\x80\" holds a full-width blank, which no key of a part or "
       "pin holds" +
           lost},
      {"[&] with a name in other letters", "cable.txt", "KeyB:B1.CN1.2,;", "KeyB:B1.CN1.2,KEYB:B1.CN1.3,;", "nostrel",
       "line 3: in this \"[&]\" line the name \"KEYB\" is written KeyB, in these letters" + lost},
      {"[&] behind a UTF-8 no-break space", "cable.txt", "[&]KeyA:B1.CN3.2,", "\xC2\xA0[&]KeyA:B1.CN3.2,", "nostrel",
       "line 3: a no-break space stands before \"[&]" + behind},
      {"[+] behind a VT", "board.prj", "[+]FTYPE:ETC,FILEPATH:cable", "\v[+]FTYPE:ETC,FILEPATH:cable", "kibbel",
       "line 5: a VT stands before \"[+]" + behind},
      {"[+] behind an FF", "board.prj", "[+]FTYPE:ETC,FILEPATH:cable", "\f[+]FTYPE:ETC,FILEPATH:cable", "kibbel",
       "line 5: an FF stands before \"[+]" + behind},
      {"[+] behind 0xA0", "board.prj", "[+]FTYPE:ETC,FILEPATH:cable", "\xA0[+]FTYPE:ETC,FILEPATH:cable", "kibbel",
       "line 5: the byte 0xA0 stands before \"[+]" + behind},
      {"[+] behind a full-width blank", "board.prj", "[+]FTYPE:ETC,FILEPATH:cable",
       "\x81\x40[+]FTYPE:ETC,FILEPATH:cable", "kibbel", "line 5: a full-width blank stands before \"[+]" + behind},
      // The runner passes such a project on to the step, which names the line.
      {"every [+] line behind a TAB", "board.prj", "[+]FTYPE:", "\t[+]FTYPE:", "kibbel",
       "line 3: a TAB stands before \"[+]" + behind},
      {"[+] behind a byte-order mark", "board.prj", "[+]FTYPE:ETC,FILEPATH:cable",
       "\xEF\xBB\xBF[+]FTYPE:ETC,FILEPATH:cable", "kibbel", "line 5: a byte-order mark stands before \"[+]" + behind},
      // Saved as UTF-8 with a byte-order mark, the first line loses its tag.
      {"a project file that begins with a byte-order mark", "board.prj", "[#] Sample board",
       "\xEF\xBB\xBF[#] Sample board", "kibbel", ""},
      {"a library file that begins with a byte-order mark", "lib/board_lib.txt", "[#] Board library",
       "\xEF\xBB\xBF[#] Board library", "nostrel", ""},
  };
  const std::string bom_mark =
      ": the file begins with a UTF-8 byte-order mark; the inputs are CP932 (Japanese Windows) text, so save it "
      "without one";
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string prj = dir / "sample/";
    ts::Edit(prj + c.file, c.from, c.to);
    ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out << r.err;
    const std::string where = prj + c.file + (c.says.empty() ? bom_mark : " " + c.says);
    EXPECT_EQ(r.err, "Error: [LoadOtherFile] ETC *** error  " + where + "\n") << c.what;
    EXPECT_NE(r.out.find(std::string(" ") + c.step + " failed (exit code 1"), std::string::npos)
        << c.what << "\n" << r.out;
  }
}

// A project whose library is named in a file that the project file includes
// loses it (the file-list step reads no include), and a "[$]" line there is
// not read either: both are named, and the run goes on as before.
TEST(UnreadInputs, IncludeOfAProjectFileAndTheParametersInItAreNamed) {
  const std::string not_read = " line 6: \"[include]\" lines of a project file are not read, so the inputs ";
  const std::string write_here = " are left out; write its \"[+]\" lines in the project file\n";
  struct Case {
    const char* line;
    std::string inputs;  // how the warning names them; <p> is the project folder
    bool params_named;
  } cases[] = {
      {"[include]FILEPATH:more.prj,;", "that <p>more.prj names", true},
      // Behind a blank the line is lost all the same.
      {" [include]FILEPATH:more.prj,;", "that <p>more.prj names", true},
      // Not closed, the record names no file.
      {"[include]FILEPATH:more.prj,", "of the file it would name", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string prj = dir / "sample/";
    ts::Edit(prj + "board.prj", "[+]FTYPE:ETC,FILEPATH:lib\\board_lib.txt,;", c.line);
    ts::WriteText(prj + "more.prj", "[+]FTYPE:ETC,FILEPATH:lib\\board_lib.txt,;\n[$]ResultName:More,;\n");
    ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    std::string err = "Warning: [kibbel] " + prj + "board.prj" + not_read + Replace(c.inputs, "<p>", prj) + write_here;
    if (c.params_named)
      err += "Warning: [rindle] " + prj + "more.prj line 2: a \"[$]\" line in a file that the project file includes "
             "is not read (only the project file's own \"[$]\" lines are); write it there\n";
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(ts::ReadText(prj + "backup/kibbel_FileList.txt").find("board_lib"), std::string::npos);
  }
}

// No step reads a "[&]" or "[>]" line of the project file, nor a "[$]", "[+]"
// or "[tb]" line of an other or library file, and none an "[os]", "[or]" or
// "[index]" line, nor one whose tag is in other letters ("[INCLUDE]"): a
// cable written into the project file was lost without a word. Each is
// named by the step that reads that file, and the run goes on.
TEST(UnreadInputs, TaggedLineOfATagThatNoStepReadsThereIsNamed) {
  const std::string in_etc = "such lines are read in other and library files only (named by a [+]FTYPE:ETC line)";
  const std::string in_prj = "such lines are read in the project file only";
  struct Case {
    const char *file, *line, *step, *tag;
    std::string where;
  } cases[] = {
      {"board.prj", "[&]KeyA:B1.CN3.2,KeyB:B1.CN1.2,;", "rindle", "[&]", in_etc},
      {"board.prj", "[>]MODEL:EP3C10E144C8N,;CONFIG:AS,;", "rindle", "[>]", in_etc},
      {"board.prj", "[os]MODEL:X,;", "rindle", "[os]", "no step reads such lines"},
      {"cable.txt", "[$]ResultPath:elsewhere\\,;", "nostrel", "[$]", in_prj},
      // Behind blanks, where a tag the step reads is refused, a tag it does
      // not read is named all the same.
      {"board.prj", " [&]KeyA:B1.CN3.2,KeyB:B1.CN1.2,;", "rindle", "[&]", in_etc},
      {"cable.txt", "\t[$]ResultPath:elsewhere\\,;", "nostrel", "[$]", in_prj},
      {"lib/board_lib.txt", "[+]FTYPE:NET,FILEPATH:more.net,;", "nostrel", "[+]", in_prj},
      {"cable.txt", "[index]MODEL:X,;", "nostrel", "[index]", "no step reads such lines"},
      {"cable.txt", "[INCLUDE]FILEPATH:lib\\board_lib.txt,;", "nostrel", "[include]", ""},
      {"board.prj", "[TB]COL:1,;", "rindle", "[tb]", ""},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string file = dir / "sample/" + c.file;
    const std::string text = ts::ReadText(file) + c.line + "\r\n";
    ts::WriteText(file, text);
    const std::string line_no = std::to_string(std::count(text.begin(), text.end(), '\n'));
    ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    const std::string tag = c.tag, written = std::string(c.line).substr(0, tag.size());
    // A tag in other letters is no tag.
    const std::string says =
        c.where.empty()
            ? "this line begins with \"" + written + "\", which is no tag (tags are written \"" + tag +
                  "\"), so it is not read"
            : "this \"" + tag + "\" line is not read: " + c.where + ", so what it says is left out";
    EXPECT_EQ(r.err, "Warning: [" + std::string(c.step) + "] " + file + " line " + line_no + ": " + says + "\n");
  }
}

// A bill of materials that does not meet its netlist leaves values without
// parts and parts without values; the step names each kind once, with the
// count and up to three designators, and goes on.
TEST(UnreadInputs, BillOfMaterialsThatDoesNotMeetItsNetlistIsNamed) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;  // of board_bom.csv, or of board.prj for SYMBOL and
                                                             // the BOM columns
    std::string err;                                         // <b> is the bill of materials
  } cases[] = {
      {"rows of parts the netlist lacks, and parts without a row",
       {{"C5,0.1uF", "C95,0.1uF"}, {"C6,0.1uF", "C96,0.1uF"}, {"IC7,32Mbit", "IC97,32Mbit"},
        {"C7,0.1uF", "C97,0.1uF"}, {"IC9,,THC63", "X9,,THC63"}},
       "Warning: [lorvane] <b>: 5 rows name parts that the netlist of SYMBOL B1 does not connect (IC97, X9, C95 "
       "and 2 more); their values are not used\n"
       "Warning: [lorvane] <b>: 5 parts of the netlist of SYMBOL B1 have no row in the bill of materials (C5, C6, "
       "C7 and 2 more); they keep the netlist's model, with no value or maker\n"},
      {"one part without a row", {{"IC5,16Mbit,M25P16-VMN6TP,MICRON,1\n", ""}},
       "Warning: [lorvane] <b>: 1 part of the netlist of SYMBOL B1 has no row in the bill of materials (IC5); it "
       "keeps the netlist's model, with no value or maker\n"},
      {"a SYMBOL that no netlist has", {{"board_bom.csv,SYMBOL:B1", "board_bom.csv,SYMBOL:B2"}},
       "Warning: [lorvane] <b>: no netlist has the SYMBOL B2 of this bill of materials (the netlists have B1), so "
       "none of its 40 rows meets a part and every value stays blank; give a netlist and its bill of materials the "
       "same SYMBOL\n"},
      // A SYMBOL left out, or written empty, is said so, not shown as the
      // list files' "NotHit" or "NON".
      {"a bill of materials without a SYMBOL", {{"board_bom.csv,SYMBOL:B1,", "board_bom.csv,"}},
       "Warning: [lorvane] <b>: no netlist has the SYMBOL (none given) of this bill of materials (the netlists have "
       "B1), so none of its 40 rows meets a part and every value stays blank; give a netlist and its bill of "
       "materials the same SYMBOL\n"},
      {"a bill of materials whose SYMBOL is written empty", {{"board_bom.csv,SYMBOL:B1,", "board_bom.csv,SYMBOL:,"}},
       "Warning: [lorvane] <b>: no netlist has the SYMBOL (written empty) of this bill of materials (the netlists "
       "have B1), so none of its 40 rows meets a part and every value stays blank; give a netlist and its bill of "
       "materials the same SYMBOL\n"},
      // A Ref column past the file's columns: no row names a part.
      {"a bill of materials whose rows name no part", {{"SetBOMColRef:0,", "SetBOMColRef:9,"}},
       "Warning: [lorvane] <b>: 40 parts of the netlist of SYMBOL B1 have no row in the bill of materials (CN2, "
       "IC1, C1 and 37 more); they keep the netlist's model, with no value or maker\n"},
      // The sample's netlist read a second time, as a board of its own.
      {"a netlist whose SYMBOL no bill of materials has",
       {{"[+]FTYPE:BOM,FILEPATH:board_bom.csv,SYMBOL:B1,;",
         "[+]FTYPE:BOM,FILEPATH:board_bom.csv,SYMBOL:B1,;\n[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:B2,;"}},
       "Warning: [lorvane] <n>: no bill of materials has the SYMBOL B2 of this netlist (the bills of materials have "
       "B1), so none of its 40 parts meets a row and they keep the netlist's model, with no value or maker; give a "
       "netlist and its bill of materials the same SYMBOL\n"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string prj = dir / "sample/";
    for (const auto& [from, to] : c.edits)
      ts::Edit(prj + (from.find("SYMBOL") == std::string::npos && from.find("SetBOM") == std::string::npos
                          ? "board_bom.csv"
                          : "board.prj"),
               from, to);
    ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "lorvane", "sample/board.prj"}, dir.path());
    EXPECT_EQ(r.code, 0) << c.what << "\n" << r.out << r.err;
    EXPECT_EQ(r.err, Replace(Replace(c.err, "<b>", prj + "board_bom.csv"), "<n>", prj + "board.net")) << c.what;
  }
}

// A NUL in a text of the user database becomes a blank where it enters the
// model, like a comma or a line end: kept, it would stop the next step,
// which would blame its list file.
TEST(UnreadInputs, NulInAUserDatabaseTextBecomesABlank) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  const std::string prj = dir / "sample/";
  std::string sql = ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/examples/user_device.sql");
  sql = Replace(sql, u8"'DCジャック 2.1mm'", u8"'DCジャック' || char(0) || '2.1mm'");
  std::string error;
  std::remove((prj + "user_device.db").c_str());
  ASSERT_TRUE(BuildSqliteDb(prj + "user_device.db", sql, error)) << error;
  ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "dastrel", "sample/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(ts::ReadText(prj + "backup/pellamy_UnitList.txt").find(ts::Cp932(u8"DCジャック 2.1mm")),
            std::string::npos);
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
