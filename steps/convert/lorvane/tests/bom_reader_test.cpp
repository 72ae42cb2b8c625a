// The bill-of-materials reader: rows as a table of lines, the quote handling,
// the column settings of the project and of FORMAT, and the file that cannot
// be opened.
#include "steps/convert/lorvane/bom_reader.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

// A comma inside quotes, as the reader stores it.
const std::string kComma = "\x02";

// "KEY|VALUE|MODEL|MAKER|IMP" of every row, rows joined by blanks.
std::string Rows(const cPartFile& r) {
  // The list begins with a head node that holds no row, so the walk starts at its next; a reader
  // that stored nothing gives "".
  std::string out;
  for (cUnitList* row = r.rows->first->next; row; row = row->next) {
    // A row is a pair of lines: the first carries the KEY made from the designator, the last the
    // values read from the other columns. A third line would go unseen by the join below, so the
    // count is checked here.
    EXPECT_EQ(row->count, 2);
    const cUnit* data = row->last->unit;
    out = AddWord(out, row->first->next->unit->GetData(KEY) + "|" + data->GetData(VALUE) + "|" +
                           data->GetData(MODEL) + "|" + data->GetData(MAKER) + "|" +
                           data->GetData(IMP));
  }
  return out;
}

// Column numbers count from 0 and are passed as ref, value, model, maker, fit. In "maker in the
// last column" the maker is 4 and the fit is 3, so the swapped fields of the line still come out
// in the same order. Columns 7 and -1 on a two-field line read as empty, while -1 for the model
// leaves MODEL unset, which reads back as NotHit.
TEST(BomReader, LinesGiveRowsByTheirSeparator) {
  struct Case {
    const char* what;
    std::string line;
    int ref, val, model, maker, imp;
    std::string rows;
  } cases[] = {
      {"comma row", "R1,10k,RC0603,MakerA,1", 0, 1, 2, 3, 4, "S.R1|10k|RC0603|MakerA|1"},
      {"maker in the last column", "R1,10k,RC0603,1,MakerA", 0, 1, 2, 4, 3,
       "S.R1|10k|RC0603|MakerA|1"},
      {"semicolon row", "R1;10k;RC0603;MakerA;1", 0, 1, 2, 3, 4, "S.R1|10k|RC0603|MakerA|1"},
      {"comma wins over semicolon", "R1;x,10k;y,M", 0, 1, 2, 9, 9, "S.R1;x|10k;y|M||"},
      {"quoted comma stays in its field", "R1,\"1,000\",M,A,1", 0, 1, 2, 3, 4,
       "S.R1|1" + kComma + "000|M|A|1"},
      {"doubled quotes vanish", "R1,\"a\"\"b\",M,A,1", 0, 1, 2, 3, 4, "S.R1|ab|M|A|1"},
      {"lone quote kept as text", "R1,12\" rack,M,A,1", 0, 1, 2, 3, 4, "S.R1|12\" rack|M|A|1"},
      {"lone quote after a pair", "R1,\"a,b\",5\",A,1", 0, 1, 2, 3, 4,
       "S.R1|a" + kComma + "b|5\"|A|1"},
      {"columns out of range read empty", "R1,10k", 0, 1, 7, -1, 2, "S.R1|10k|||"},
      {"no Model column leaves the model alone", "R1,10k", 0, 1, -1, 2, 3, "S.R1|10k|NotHit||"},
      {"one column for two keys", "R1,10k", 0, 1, 1, 1, 1, "S.R1|10k|10k|10k|10k"},
      {"blanks kept", " R1 , 10k ", 0, 1, 2, 3, 4, "S. R1 | 10k |||"},
      {"no separator", "R1 10k", 0, 1, 2, 3, 4, ""},
      {"blank line", "", 0, 1, 2, 3, 4, ""},
  };
  for (const auto& c : cases) {
    // A new reader for every line, because Rows compares the whole table and must not see the rows
    // of the case before.
    cPartFile r;
    r.symbol = "S";
    // The quotes are resolved before the line is split. That order keeps R1,"1,000",M,A,1 at five
    // fields: the quoted comma is already 0x02 when the separators are looked for.
    r._MakePart(DblQuart2Slash(c.line), c.ref, c.val, c.model, c.maker, c.imp, "/p/a.csv");
    EXPECT_EQ(Rows(r), c.rows) << c.what;
  }
}

// With no symbol set, the path takes its place before the dot, so R1 of /p/a.csv becomes
// /p/a.csv.R1. The line has two fields, hence columns 2 to 4 read empty.
TEST(BomReader, EmptySymbolMakesThePathThePrefix) {
  cPartFile r;
  r._MakePart("R1,10k", 0, 1, 2, 3, 4, "/p/a.csv");
  EXPECT_EQ(Rows(r), "/p/a.csv.R1|10k|||");
}

class BomFile : public testing::Test {
 protected:
  ts::TempDir dir;
  // Start row 1 skips one heading line, and the columns follow the order Ref, Value, Model, Maker,
  // Imp. PrjDir is not among these settings: Load adds it, and a test that calls the reader
  // directly has to set it first.
  cUnit* prj = ts::unit({{PrjDrive, ""},
                         {SetBOMRowStart, "1"},
                         {SetBOMColRef, "0"},
                         {SetBOMColVal, "1"},
                         {SetBOMColModel, "2"},
                         {SetBOMColMaker, "3"},
                         {SetBOMColImp, "4"}});
  // Overwrites a.csv and builds a new entry on every call, so one test can load several texts
  // without a FORMAT carried over from the call before. An empty `format` leaves the FORMAT
  // attribute out altogether. Meant for files that load, since a failed read fails the test here.
  std::string Load(const std::string& text, const std::string& format = "") {
    prj->SetData(PrjDir, dir.path());
    ts::WriteText(dir / "a.csv", text);
    cUnit* entry = ts::unit({{FTYPE, BOM}, {FILEPATH, "a.csv"}, {SYMBOL, "S"}});
    if (!format.empty()) entry->SetData(FORMAT, format);
    cPartFile r;
    EXPECT_TRUE(r._LoadBomFile(entry, prj));
    return Rows(r);
  }
};

// FORMAT gives start row, ref, value, model, maker and fit in that order. With "1 3 2 1 4 0 99"
// the key comes from column 3 (MakerA), the value from 2 (RC0603), the model from 1 (10k), the
// maker from 4 and the fit from 0; the seventh number changes nothing.
TEST_F(BomFile, StartRowAndFormatChooseLinesAndColumns) {
  const std::string text =
      "Ref,Value,Model,Maker,Imp\nR1,10k,RC0603,MakerA,1\n\nC1;1u;GRM;MakerB;0\n";
  // The separator is chosen line by line, so a comma row and a semicolon row can share a file, and
  // the blank line between them gives no row.
  EXPECT_EQ(Load(text), "S.R1|10k|RC0603|MakerA|1 S.C1|1u|GRM|MakerB|0");
  // Six numbers replace all six settings; five leave the project's in force.
  EXPECT_EQ(Load(text, "1 3 2 1 4 0 99"), "S.MakerA|RC0603|10k|1|R1 S.MakerB|GRM|1u|0|C1");
  // Had these five numbers been used, start row 2 would have dropped R1; its presence shows that
  // the project's start row 1 applied.
  EXPECT_EQ(Load(text, "2 4 3 2 1"), "S.R1|10k|RC0603|MakerA|1 S.C1|1u|GRM|MakerB|0");
  // A negative start row skips nothing, so the heading line is read as a part named S.Ref.
  EXPECT_EQ(Load(text, "-1 0 1 2 3 4"),
            "S.Ref|Value|Model|Maker|Imp S.R1|10k|RC0603|MakerA|1 S.C1|1u|GRM|MakerB|0");
}

// Read as 0, a missing setting would give every field the designator's column.
// A FORMAT of another count than six is named: passed over, or cut short,
// without a word, it would leave the file read in columns the user did not
// give it.
TEST_F(BomFile, SettingsThatAreMissingOrNoNumberStopTheReadNamingThem) {
  // Shared by two cases: with the project's settings present the file is still read, and with none
  // the same warning comes together with the error.
  const std::string five = "holds 5 numbers, not six, so it is not used and the project's SetBOM settings stand";
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> settings;  // over the fixture's
    bool none;  // no settings at all
    const char* format;
    std::string says;   // the error, "" when the file is read
    std::string warns;  // "" for no word
    std::string rows;   // as read
  } cases[] = {
      {"no settings at all", {}, true, "",
       "the project file sets no whole number for SetBOMRowStart (left out), SetBOMColRef (left out), SetBOMColVal "
       "(left out), SetBOMColModel (left out), SetBOMColMaker (left out), SetBOMColImp (left out),", "", ""},
      {"the Model column missing", {{SetBOMColModel, NotHit}}, false, "",
       "sets no whole number for SetBOMColModel (left out),", "", ""},
      {"the Model column written empty", {{SetBOMColModel, NON}}, false, "",
       "sets no whole number for SetBOMColModel (written empty),", "", ""},
      {"a word for a number", {{SetBOMColImp, "four"}, {SetBOMColVal, "1x"}}, false, "",
       "sets no whole number for SetBOMColVal (\"1x\"), SetBOMColImp (\"four\"),", "", ""},
      {"a fraction, and a number past every int", {{SetBOMColModel, "2.0"}, {SetBOMRowStart, "99999999999"}}, false,
       "", "sets no whole number for SetBOMRowStart (\"99999999999\", too large), SetBOMColModel (\"2.0\"),", "", ""},
      {"a FORMAT with a word", {}, false, "1 0 1 x 3 4",
       "the FORMAT of its \"[+]\" line in the project file holds no whole number for SetBOMColModel (\"x\"),", "", ""},
      {"six FORMAT numbers in place of a missing setting", {{SetBOMColModel, NotHit}}, false, "1 0 1 2 3 4", "", "",
       "S.R1|10k|M|A|1"},
      {"no column, as -1", {{SetBOMColMaker, "-1"}}, false, "", "", "", "S.R1|10k|M||1"},
      {"numbers written with a sign, blanks or a leading zero",
       {{SetBOMColModel, "+2"}, {SetBOMColVal, " 1 "}, {SetBOMColImp, "04"}, {SetBOMColRef, "-0"}}, false, "", "",
       "", "S.R1|10k|M|A|1"},
      {"five FORMAT numbers beside the settings", {}, false, "1 3 2 1 4", "", five, "S.R1|10k|M|A|1"},
      {"five FORMAT numbers in place of the settings", {}, true, "1 0 1 2 3", "sets no whole number for", five, ""},
      {"seven FORMAT numbers", {}, false, "1 0 1 2 3 4 5", "",
       "holds more than six numbers; only the first six are read", "S.R1|10k|M|A|1"},
      {"a FORMAT closed by a blank", {}, true, "1 0 1 2 3 4 ", "", "", "S.R1|10k|M|A|1"},
  };
  for (const Case& c : cases) {
    // Built anew for each case so that an override cannot reach the next one; the fixture's own
    // settings are only copied from.
    cUnit* settings = ts::unit({{PrjDrive, ""}});
    if (!c.none)
      for (const char* key : {SetBOMRowStart, SetBOMColRef, SetBOMColVal, SetBOMColModel, SetBOMColMaker, SetBOMColImp})
        settings->SetData(key, prj->GetData(key));
    // Applied after the copy so that they replace it. A setting given the value NotHit is reported
    // as left out, just like one that was never set, while NON is reported as written empty.
    for (const auto& [key, value] : c.settings) settings->SetData(key, value);
    settings->SetData(PrjDir, dir.path());
    ts::WriteText(dir / "a.csv", "Ref\nR1,10k,M,A,1\n");
    cUnit* entry = ts::unit({{FTYPE, BOM}, {FILEPATH, "a.csv"}, {SYMBOL, "S"}});
    if (*c.format) entry->SetData(FORMAT, c.format);
    cPartFile r;
    testing::internal::CaptureStderr();
    EXPECT_EQ(r._LoadBomFile(entry, settings), c.says.empty()) << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    // Checked for failed reads too: a settings error must leave the table empty, with no rows read
    // in wrong columns.
    EXPECT_EQ(Rows(r), c.rows) << c.what;
    if (!c.says.empty()) {
      EXPECT_NE(err.find("Error: [_LoadBomFile] *** error  "), std::string::npos) << c.what;
    }
    EXPECT_EQ(err.find("Warning: [lorvane] ") != std::string::npos, !c.warns.empty()) << c.what << "\n" << err;
    // An empty text is found in any string, so this proves nothing for a case that expects no
    // error or no warning; the checks around it cover those.
    for (const std::string& text : {c.says, c.warns})
      EXPECT_NE(err.find(text), std::string::npos) << c.what << "\n" << err;
    if (c.says.empty() && c.warns.empty()) {
      EXPECT_EQ(err, "") << c.what;
    }
  }
}

// The text holds a quoted comma, a blank line and both separators, so a stray CR would show up in
// a last field or as an extra row.
TEST_F(BomFile, CrLfAndLoneCrLinesReadLikeLfLines) {
  const std::string lf = "Ref\nR1,\"1,5k\",M,A,1\n\nR2;2k;M;A;1\n";
  // Pins the LF result first; without it the two comparisons below would also hold if every form
  // read as nothing.
  ASSERT_EQ(Load(lf), "S.R1|1" + kComma + "5k|M|A|1 S.R2|2k|M|A|1");
  EXPECT_EQ(Load(Replace(lf, "\n", "\r\n")), Load(lf));
  EXPECT_EQ(Load(Replace(lf, "\n", "\r")), Load(lf));
}

// A value is altered to fit: the colon after the tag word CAT becomes a blank, so M:CAT:X is
// stored as M:CAT X. The test below shows that a designator is refused instead.
TEST_F(BomFile, ValuesAreMadeFitForTheListFiles) {
  EXPECT_EQ(Load("Ref\nR1,\"1,5k\",M:CAT:X,A,1\n"), "S.R1|1" + kComma + "5k|M:CAT X|A|1");
}

TEST_F(BomFile, DesignatorThatCannotBeAKeyIsReportedWithItsLine) {
  prj->SetData(PrjDir, dir.path());
  struct Case {
    const char *row, *says;
  } cases[] = {
      {"R2:CAT:x,1k", "the name \"S.R2:CAT:x\" holds the tag word CAT and \":\""},
      {"R2\t,1k", "the name \"S.R2\\t\" holds a TAB"},
  };
  for (const Case& c : cases) {
    ts::WriteText(dir / "a.csv", std::string("Ref\nR1,10k\n") + c.row + "\n");
    cPartFile r;
    testing::internal::CaptureStderr();
    // One bad designator fails the whole load, even though the R1 row before it is good.
    EXPECT_FALSE(r._LoadBomFile(ts::unit({{FTYPE, BOM}, {FILEPATH, "a.csv"}, {SYMBOL, "S"}}), prj));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: [_PFile2UA] *** error  " + dir / "a.csv" + " line 3: " +
                                                          c.says + ", which the list files cannot keep in a key\n");
  }
}

TEST(BomReader, UnopenableFileIsReportedByName) {
  cPartFile r;
  // FORMAT supplies all six numbers, so the empty project unit passed below raises no settings
  // error and the failed open is what gets reported.
  cUnit* entry = ts::unit({{FTYPE, BOM}, {FILEPATH, "/no/such/a.csv"}, {FORMAT, "1 0 1 2 3 4"}});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r._LoadBomFile(entry, new cUnit));
  // The failure is written twice: plain on stdout, and on stderr with the "Error: " head and the
  // system's reason.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            u8"[_PFile2UA] *** error  入力ファイル(/no/such/a.csv)を開けません\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            u8"Error: [_PFile2UA] *** error  入力ファイル(/no/such/a.csv)を開けません: "
            u8"No such file or directory\n");
}

}  // namespace
