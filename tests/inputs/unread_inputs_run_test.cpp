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

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "platform/platform.h"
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

// A tagged line is read whole or refused: a library line whose records are
// not one filter and one set of entries, a parameter in other letters, a
// file entry that names a folder, a tag behind something that shows as
// nothing or in full-width brackets was read in part, or not at all, without
// a word (one jack line moved the sample's verdicts). Each stops its step
// naming the file and line; its well-formed twin is read without a word.
TEST(UnreadInputs, TaggedLineReadInPartStopsItsStepAndItsWellFormedTwinIsRead) {
  const std::string gt_form =
      "; a \"[>]\" line is one \"[sFilter]\" record and one \"[sAddTo]\" record "
      "([>][sFilter]MODEL:EP3C10E144C8N,;[sAddTo]ACycIII_ConfigMode:AS,;)";
  const std::string behind = "\", so the line would not be read; a tag starts its line";
  const std::string full_width =
      "\" is written in full-width characters, so the line would not be read; a tag is written in ASCII characters";
  const std::string no_file =
      "\" line names no file (its file name is empty), so no file would be read; write the file's name "
      "(FILEPATH:lib\\board_lib.txt)";
  const std::string letters = ", in these letters, so no step would read it";
  const std::string cyclone = "[>][sFilter]TYPE:Ref,MODEL:EP3C10E144C8N,;[sAddTo]ACycIII_ConfigMode:AS,;";
  const std::string jack = "jIO:Out,jSIG:POW,jLOGIC:H,jVOLT:5.0V,;";
  const std::string header = "[>][sFilter]TYPE:Ref,MODEL:HDR-EC26*,;";
  const std::string wire = "[&]KeyA:B1.CN3.2,KeyB:B1.CN1.2,;";
  const std::string cable_entry = "[+]FTYPE:ETC,FILEPATH:cable.txt,;";
  struct Case {
    const char* what;
    const char* file;  // in the project folder
    std::string from, to, twin;
    const char* step;
    std::string says;  // after "<p>file line N: "
  } cases[] = {
      {"[>] jack line of three records", "lib/board_lib.txt", jack, "jIO:Out,jSIG:POW,;[sAddTo]jLOGIC:H,jVOLT:5.0V,;",
       "jIO:Out,jSIG:POW,jVOLT:5.0V,jLOGIC:H,;", "nostrel",
       "line 9: this \"[>]\" line holds 3 records, and only the first two are read" + gt_form},
      {"[>] records swapped", "lib/board_lib.txt", cyclone,
       "[>][sAddTo]ACycIII_ConfigMode:AS,;[sFilter]TYPE:Ref,MODEL:EP3C10E144C8N,;",
       "[>][sFilter]MODEL:EP3C10E144C8N,TYPE:Ref,;[sAddTo]ACycIII_ConfigMode:AS,;", "nostrel",
       "line 3: this \"[>]\" line holds its \"[sAddTo]\" record before its \"[sFilter]\" record, so the entries to "
       "set would be taken as the filter" + gt_form},
      {"[>] filter alone", "lib/board_lib.txt", cyclone, "[>][sFilter]TYPE:Ref,MODEL:EP3C10E144C8N,;",
       "[>][sFilter]TYPE:Ref,MODEL:EP3C10E144C8N,;[sAddTo]ACycIII_ConfigMode:AS,ACycIII_Note:x,;", "nostrel",
       "line 3: this \"[>]\" line holds a \"[sFilter]\" record alone, so it sets nothing" + gt_form},
      {"[>] without sub-headers", "lib/board_lib.txt", cyclone,
       "[>]TYPE:Ref,MODEL:EP3C10E144C8N,;ACycIII_ConfigMode:AS,;", cyclone, "nostrel",
       "line 3: this \"[>]\" line does not begin with a \"[sFilter]\" record followed by an \"[sAddTo]\" record" +
           gt_form},
      {"[>] [sfilter]", "lib/board_lib.txt", header, "[>][sfilter]TYPE:Ref,MODEL:HDR-EC26*,;",
       header + "[sAddTo]NOTE:[sfilter],;\n" + header, "nostrel",
       "line 5: in this \"[>]\" line \"[sfilter]\" is written [sFilter], in these letters, so its record would be "
       "read in part"},
      {"[>] <sscontain>", "lib/board_lib.txt", header, "[>][sFilter]TYPE:Ref,<sscontain>MODEL:HDR-EC26,;",
       "[>][sFilter]TYPE:Ref,<ssContain>MODEL:HDR-EC26,;", "nostrel",
       "line 5: in this \"[>]\" line \"<sscontain>\" is written <ssContain>, in these letters, so its record would "
       "be read in part"},
      {"[$] SetBomColModel", "board.prj", "SetBOMColModel:2,", "SetBomColModel:2,", "SetBOMColModel:2,SetBomNote:x,",
       "rindle", "line 8: the parameter \"SetBomColModel\" is written SetBOMColModel" + letters},
      {"[$] resultpath", "board.prj", "ResultPath:result\\,", "resultpath:result\\,", "Result Path:result\\,",
       "rindle", "line 9: the parameter \"resultpath\" is written ResultPath" + letters},
      // Twins: a key of its own may hold such a character.
      {"[$] ResultPath holding a zero-width space", "board.prj", "ResultPath:result\\,",
       "Result\xE2\x80\x8BPath:result\\,", "ResultPath:result\\,ResultNote\xE2\x80\x8B:x,", "rindle",
       "line 9: the parameter \"Result\xE2\x80\x8BPath\" holds a zero-width space (U+200B), which shows as nothing; it "
       "is written ResultPath, so no step would read it"},
      {"[$] SetBOMColRef holding a full-width blank", "board.prj", "SetBOMColRef:0,", "SetBOM\x81\x40" "ColRef:0,",
       "SetBOMColRef:0,SetBOM\x81\x40Note:x,", "rindle",
       "line 8: the parameter \"SetBOM\x81\x40" "ColRef\" holds a full-width blank, which shows as nothing; it is "
       "written SetBOMColRef, so no step would read it"},
      {"[$] bupath", "board.prj", "ResultName:", "bupath:x\\,ResultName:", "BUPathNote:x\\,ResultName:", "rindle",
       "line 9: the parameter \"bupath\" is written BUPath" + letters},
      {"FILEPATH of a folder", "board.prj", "FILEPATH:lib\\board_lib.txt,", "FILEPATH:lib\\,",
       "FILEPATH:.\\lib\\board_lib.txt,", "kibbel", "line 6: the FILEPATH \"lib\\\" of this \"[+]" + no_file},
      {"FILEPATH of the project folder", "board.prj", "FILEPATH:lib\\board_lib.txt,", "FILEPATH:,",
       "FILEPATH:lib\\board_lib.txt,", "kibbel", "line 6: the FILEPATH \"\" of this \"[+]" + no_file},
      {"FILEPATH .txt", "board.prj", "FILEPATH:lib\\board_lib.txt,", "FILEPATH:lib\\.txt,",
       "FILEPATH:lib\\board_lib.txt,", "kibbel", "line 6: the FILEPATH \"lib\\.txt\" of this \"[+]" + no_file},
      // The bill of materials' columns went to the "[$]" settings without a word.
      {"[+] Format", "board.prj", "SYMBOL:B1,;\n[+]FTYPE:ETC", "SYMBOL:B1,Format:1 0 1 2 3 4,;\n[+]FTYPE:ETC",
       "SYMBOL:B1,FORMAT:1 0 1 2 3 4,;\n[+]FTYPE:ETC", "kibbel",
       "line 4: the key \"Format\" of this \"[+]\" line is written FORMAT" + letters},
      {"[+] FILE PATH", "board.prj", cable_entry, "[+]FTYPE:ETC,FILE PATH:cable.txt,;", cable_entry, "kibbel",
       "line 5: the key \"FILE PATH\" of this \"[+]\" line holds a blank; it is written FILEPATH, so no step would "
       "read it"},
      // Only the later of two files would be read; the same file twice loses nothing.
      {"[+] entry naming FILEPATH twice", "board.prj", cable_entry,
       "[+]FTYPE:ETC,FILEPATH:cable.txt,FILEPATH:lib\\board_lib.txt,;",
       "[+]FTYPE:ETC,FILEPATH:cable.txt,FILEPATH:cable.txt,;", "kibbel",
       "line 5: an entry of this \"[+]\" line names FILEPATH twice (\"cable.txt\", then \"lib\\board_lib.txt\"), so "
       "only the later would be taken; write each file on a \"[+]\" line of its own"},
      {"[include] of a folder", "cable.txt", wire, wire + "\n[include]FILEPATH:lib\\,;",
       wire + "\n[include]FILEPATH:lib\\board_lib.txt,;", "nostrel",
       "line 4: the FILEPATH \"lib\\\" of this \"[include]" + no_file},
      // Twins: the same character in a comment, where nothing is lost.
      {"[&] behind a zero-width space", "cable.txt", wire, "\xE2\x80\x8B" + wire, wire + "//\xE2\x80\x8B", "nostrel",
       "line 3: a zero-width space (U+200B) stands before \"[&]" + behind},
      {"[+] behind an em space", "board.prj", cable_entry, "\xE2\x80\x83" + cable_entry,
       cable_entry + "//\xE2\x80\x83", "kibbel", "line 5: an em space (U+2003) stands before \"[+]" + behind},
      {"[>] behind a word joiner", "lib/board_lib.txt", cyclone, "\xE2\x81\xA0" + cyclone, cyclone + "//\xE2\x81\xA0",
       "nostrel", "line 3: a word joiner (U+2060) stands before \"[>]" + behind},
      {"[$] behind 0x1A", "board.prj", "[$]TermRType", "\x1A[$]TermRType", "[#]\x1A\n[$]TermRType", "rindle",
       "line 10: the control byte 0x1A stands before \"[$]" + behind},
      {"[$] behind 0xFF", "board.prj", "[$]TermRType", "\xFF[$]TermRType", "[#]\xFF\n[$]TermRType", "rindle",
       "line 10: the byte 0xFF (no CP932 character) stands before \"[$]" + behind},
      // Every "[+]" line in CP932 full-width brackets: the runner takes
      // them for inputs and the step names the first.
      {"[+] in full-width brackets", "board.prj", "[+]FTYPE:", "\x81\x6D\x81\x7B\x81\x6E" "FTYPE:",
       "[#]\x81\x6D\x81\x7B\x81\x6E\n[+]FTYPE:", "kibbel", "line 3: the tag \"[+]" + full_width},
      {"[&] in UTF-8 full-width brackets", "cable.txt", wire, "\xEF\xBC\xBB&\xEF\xBC\xBD" + wire.substr(3),
       wire + "//\xEF\xBC\xBB&\xEF\xBC\xBD", "nostrel", "line 3: the tag \"[&]" + full_width},
  };
  for (const Case& c : cases) {
    for (const bool twin : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (twin ? ", its twin" : ""));
      ts::TempDir dir;
      ts::CopySample(dir / "sample");
      const std::string prj = dir / "sample/";
      ts::Edit(prj + c.file, c.from, twin ? c.twin : c.to);
      ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
      if (twin) {
        EXPECT_EQ(r.code, 0) << r.out << r.err;
        EXPECT_EQ(r.err, "");
        continue;
      }
      EXPECT_EQ(r.code, 1) << r.out << r.err;
      EXPECT_EQ(r.err, platform::ForDisplay("Error: [LoadOtherFile] ETC *** error  " + prj + c.file + " " + c.says +
                                            "\n"));
      EXPECT_NE(r.out.find(std::string(" ") + c.step + " failed (exit code 1"), std::string::npos) << r.out;
    }
  }
}

// Where a later line wins, it still wins, but not without a word: two
// library lines giving one FPGA two configuration modes, a designator in two
// rows of the bills of materials (a second row with IMP 0 took the fitted
// flash off the board), a "[&]" key that names no pin of the netlists. Each
// twin says the same thing once, or rightly, and is read without a word.
TEST(UnreadInputs, InputOverriddenOrJoiningNothingIsNamedAndTheLaterLineStillWins) {
  const std::string reaches_no_net =
      "), so this connection reaches no net; a key is SYMBOL.designator.pin, as the netlist gives the pin "
      "(B1.CN1.2)\n";
  const std::string last_row = " rows; the part gets the VALUE, MODEL, MAKER and IMP of the last of them\n";
  const std::string doubled_flash = "IC5,16Mbit,M25P16-VMN6TP,MICRON,0\n";
  using Spoil = std::function<void(const std::string& prj)>;
  auto edit = [](const char* file, std::string from, std::string to) -> Spoil {
    return [=](const std::string& p) { ts::Edit(p + file, from, to); };
  };
  auto added_bom = [](const std::string& rows) -> Spoil {
    return [=](const std::string& p) {
      ts::WriteText(p + "more_bom.csv", "Ref,Value,Model,Maker,Imp\n" + rows);
      ts::Edit(p + "board.prj", "[+]FTYPE:ETC,FILEPATH:cable.txt,;",
               "[+]FTYPE:BOM,FILEPATH:more_bom.csv,SYMBOL:B1,;\n[+]FTYPE:ETC,FILEPATH:cable.txt,;");
    };
  };
  const std::string bench = "[#] The bench supply";
  struct Case {
    const char* what;
    Spoil spoil, twin;
    std::string err;  // <p> is the project folder
    // The later line's value, as written: in the unit list of the step that
    // warns, the part's entry.
    std::string step = {}, part = {}, entry = {}, value = {};
  } cases[] = {
      {"two Cyclone III modes in one library",
       edit("lib/board_lib.txt", bench, "[>][sFilter]KEY:B1.IC4,;[sAddTo]ACycIII_ConfigMode:AP,;\n" + bench),
       edit("lib/board_lib.txt", bench, "[>][sFilter]KEY:B1.IC4,;[sAddTo]ACycIII_ConfigMode:AS,;\n" + bench),
       "Warning: [nostrel] B1.IC4 (MODEL EP3C10E144C8N): two lines give it a configuration mode "
       "(ACycIII_ConfigMode): \"AS\" at <p>lib/board_lib.txt line 3 and \"AP\" at <p>lib/board_lib.txt line 7; the "
       "later, \"AP\", is used\n",
       "nostrel", "B1.IC4", "ACycIII_ConfigMode", "AP"},
      // The other file is read first, the library after it.
      {"a Spartan-6 mode in another file",
       edit("cable.txt", "[#] The Camera",
            "[>][sFilter]TYPE:Ref,MODEL:XC6SLX9*,;[sAddTo]XSprtnVI_ConfigMode:SlaveSerial,;\n[#] The Camera"),
       edit("cable.txt", "[#] The Camera",
            "[>][sFilter]TYPE:Ref,MODEL:XC6SLX9*,;[sAddTo]XSprtnVI_ConfigMode:MasterSerial,;\n[#] The Camera"),
       "Warning: [nostrel] B1.IC6 (MODEL XC6SLX9-2TQG144C): two lines give it a configuration mode "
       "(XSprtnVI_ConfigMode): \"SlaveSerial\" at <p>cable.txt line 1 and \"MasterSerial\" at <p>lib/board_lib.txt "
       "line 4; the later, \"MasterSerial\", is used\n",
       "nostrel", "B1.IC6", "XSprtnVI_ConfigMode", "MasterSerial"},
      {"the flash in two rows, the later not fitted", edit("board_bom.csv", "C1,1uF", doubled_flash + "C1,1uF"),
       // The row moved, not doubled.
       [&](const std::string& p) {
         ts::Edit(p + "board_bom.csv", "IC5,16Mbit,M25P16-VMN6TP,MICRON,1\n", "");
         ts::Edit(p + "board_bom.csv", "C1,1uF", doubled_flash + "C1,1uF");
       },
       "Warning: [lorvane] <p>board_bom.csv lines 7, 14: the designator IC5 stands in 2" + last_row, "lorvane",
       "B1.IC5", IMP, "0"},
      {"the flash in two bills of materials", added_bom(doubled_flash), added_bom(""),
       "Warning: [lorvane] <p>board_bom.csv line 7, <p>more_bom.csv line 2: the designator IC5 stands in 2" +
           last_row,
       "lorvane", "B1.IC5", IMP, "0"},
      // An empty cell takes the netlist's model away; one with the model as
      // the netlist writes it changes nothing.
      {"the flash's Model cell empty", edit("board_bom.csv", "IC5,16Mbit,M25P16-VMN6TP,", "IC5,16Mbit, ,"),
       edit("board_bom.csv", "IC5,16Mbit,M25P16-VMN6TP,", "IC5,16Mbit,M25P16-VMN6TP,"),
       "Warning: [lorvane] <p>board_bom.csv: 1 row has an empty Model cell: IC5 (line 7, netlist model "
       "M25P16-VMN6TP); the cell takes the netlist's model away, so no device table or database knows that part: "
       "write the model in the row\n",
       "lorvane", "B1.IC5", MODEL, " "},
      // Where the pages go, moved by a line added below the sample's.
      {"ResultPath in two [$] lines", edit("board.prj", "[$]TermRType", "[$]ResultPath:other\\,;\n[$]TermRType"),
       edit("board.prj", "[$]TermRType", "[$]ResultPath:result\\,;\n[$]TermRType"),
       "Warning: [rindle] <p>board.prj: two items set ResultPath: \"result\\\" at line 9 and \"other\\\" at line 10; "
       "the later, \"other\\\", is used\n"},
      {"the jack's voltage twice in one record", edit("lib/board_lib.txt", "jVOLT:5.0V,;", "jVOLT:5.0V,jVOLT:3.3V,;"),
       edit("lib/board_lib.txt", "jVOLT:5.0V,;", "jVOLT:5.0V,jVOLT:5.0V,;"),
       "Warning: [nostrel] <p>lib/board_lib.txt line 9: a record of this \"[>]\" line names jVOLT twice (\"5.0V\", "
       "then \"3.3V\"); the later, \"3.3V\", is used\n",
       "nostrel", "B1.CN2.1", "jVOLT", "3.3V"},
      {"a pin number the part lacks", edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1.99,"),
       edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1.26,"),
       "Warning: [nostrel] <p>cable.txt line 3: the KeyB \"B1.CN1.99\" names no pin of the netlists (the part B1.CN1 "
       "has no pin 99 there" + reaches_no_net},
      {"a part the netlist lacks", edit("cable.txt", "KeyA:B1.CN3.2,", "KeyA:B1.CN9.2,"),
       edit("cable.txt", "KeyA:B1.CN3.2,", "KeyA:B1.CN3.26,"),
       "Warning: [nostrel] <p>cable.txt line 3: the KeyA \"B1.CN9.2\" names no pin of the netlists (no part B1.CN9 "
       "is in them" + reaches_no_net},
      {"a designator in other letters", edit("cable.txt", "KeyA:B1.CN3.2,", "KeyA:B1.cn3.2,"),
       edit("cable.txt", "KeyA:B1.CN3.2,", "KeyA:B1.CN3.20,"),
       "Warning: [nostrel] <p>cable.txt line 3: the KeyA \"B1.cn3.2\" names no pin of the netlists (no part B1.cn3 "
       "is in them" + reaches_no_net},
      {"another SYMBOL", edit("cable.txt", "KeyB:B1.CN1.15,", "KeyB:B2.CN1.15,"),
       edit("cable.txt", "KeyB:B1.CN1.15,", "KeyB:B1.CN1.14,"),
       "Warning: [nostrel] <p>cable.txt line 4: the KeyB \"B2.CN1.15\" names no pin of the netlists (no part B2.CN1 "
       "is in them" + reaches_no_net},
      {"a part's key, its pin number left out", edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1,"),
       edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1.2,"),
       "Warning: [nostrel] <p>cable.txt line 3: the KeyB \"B1.CN1\" names the part B1.CN1, not a pin of it, so this "
       "connection joins the other end to the part itself, as one more pin of it; a key is SYMBOL.designator.pin, as "
       "the netlist gives the pin (B1.CN1.2)\n"},
      // A library line for a part the board lacks sets nothing; one for a pin
      // the netlist leaves open is the sample's own (the jack's pin 3).
      {"a [>] filter's KEY naming no part", edit("lib/board_lib.txt", "[sFilter]KEY:B1.CN2.1,", "[sFilter]KEY:B1.CN9.1,"),
       edit("lib/board_lib.txt", "[sFilter]KEY:B1.CN2.1,", "[sFilter]KEY:B1.CN2.4,"),
       "Warning: [nostrel] <p>lib/board_lib.txt line 9: the filter's KEY \"B1.CN9.1\" names no part, pin or net of "
       "the netlists, so this line sets nothing; a key is SYMBOL.designator.pin, as the netlist gives the pin "
       "(B1.CN2.1)\n"},
      {"a [>] filter's KEY in other letters", edit("lib/board_lib.txt", "[sFilter]KEY:B1.CN2.1,", "[sFilter]Key:B1.CN2.1,"),
       edit("lib/board_lib.txt", "[sFilter]KEY:B1.CN2.1,", "[sFilter]KEY:B1.CN2.1,Key2:x,"),
       "Warning: [nostrel] <p>lib/board_lib.txt line 9: the filter's entry \"Key\" is written KEY, in these letters, so "
       "this line matches no unit and sets nothing\n"},
      // A net's key joins the pin into the net, as the netlist itself would.
      {"a net's key", edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.GND,"),
       edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1.2,"), ""},
      {"a hidden zero-width space", edit("cable.txt", "KeyB:B1.CN1.2,", "KeyB:B1.CN1.\xE2\x80\x8B" "2,"),
       edit("cable.txt", "KeyB:B1.CN1.2,;", "KeyB:B1.CN1.2,;//\xE2\x80\x8B"),
       "Warning: [nostrel] <p>cable.txt line 3: the KeyB \"B1.CN1.\xE2\x80\x8B" "2\" names no pin of the netlists (it "
       "holds a zero-width space (U+200B), which shows as nothing" + reaches_no_net},
  };
  for (const Case& c : cases) {
    for (const bool twin : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (twin ? ", its twin" : ""));
      ts::TempDir dir;
      ts::CopySample(dir / "sample");
      const std::string prj = dir / "sample/";
      (twin ? c.twin : c.spoil)(prj);
      ts::RunResult r = ts::Run(kTarvex, {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
      EXPECT_EQ(r.code, 0) << r.out << r.err;
      // The programs show their CP932 texts as UTF-8, bytes that are no
      // CP932 character written out.
      EXPECT_EQ(r.err, twin ? "" : platform::ForDisplay(Replace(c.err, "<p>", prj)));
      if (c.part.empty() || twin) continue;
      cUnitList* units = cUL2File::Load(prj + "backup/" + c.step + "_UnitList.txt");
      EXPECT_EQ(units->SearchUnit(KEY, c.part)->GetData(c.entry), c.value);
    }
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
      // A row a CAD tool grouped for three parts names none of them; its
      // designator is shown as the file writes it, the comma between quotes
      // kept as one.
      {"three parts grouped in one row",
       {{"C1,1uF,GRM155R61A105KE15,MURATA,1\nC2,1uF,GRM155R61A105KE15,MURATA,1\nC3,1uF,GRM155R61A105KE15,MURATA,1\n",
         "\"C1,C2,C3\",1uF,GRM155R61A105KE15,MURATA,1\n"}},
       "Warning: [lorvane] <b>: 1 row names a part that the netlist of SYMBOL B1 does not connect (C1,C2,C3); its "
       "values are not used\n"
       "Warning: [lorvane] <b>: 3 parts of the netlist of SYMBOL B1 have no row in the bill of materials (C1, C2, "
       "C3); they keep the netlist's model, with no value or maker\n"},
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

  // Pin numbers written as SQL numbers in a column of no type stay numbers,
  // which SQLite finds equal to no text: the netlist's "1" is not the
  // database's 1, and the word says so rather than that both write "1".
  ts::TempDir numbers;
  ts::CopySample(numbers / "sample");
  std::string sql = ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/examples/user_device.sql");
  sql = Replace(sql, "CREATE TABLE lib_pin_assign (PAMODEL TEXT, PAPIN TEXT, PANAME TEXT)",
                "CREATE TABLE lib_pin_assign (PAMODEL, PAPIN, PANAME)");
  for (const std::string pin : {"1", "2", "3"}) sql = Replace(sql, "'PJ102', '" + pin + "'", "'PJ102', " + pin);
  std::string error;
  std::remove((numbers / "sample/user_device.db").c_str());
  ASSERT_TRUE(BuildSqliteDb(numbers / "sample/user_device.db", sql, error)) << error;
  r = ts::Run(kTarvex, {"--stop-after", "pellamy", "sample/board.prj"}, numbers.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "Warning: [pellamy] B1.CN2 (MODEL PJ-102A): " + numbers / "sample/user_device.db" +
                       " lists pins of this model, but none of the part's 2 netlist pins gets data from it (the "
                       "netlist writes \"1\", the database holds 1 as a number in a column of no type, which SQLite "
                       "finds equal to no text); give lib_pin_assign's PAPIN the type TEXT, or write its numbers in "
                       "quotes ('1')\n");

  // The sample as shipped spells every pin as the databases do.
  ts::TempDir fine;
  ts::CopySample(fine / "sample");
  r = ts::Run(kTarvex, {"--stop-after", "dastrel", "sample/board.prj"}, fine.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
}

}  // namespace
