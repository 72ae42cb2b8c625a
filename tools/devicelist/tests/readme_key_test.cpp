// The README's key of the result pages against the pages themselves: every
// heading, table header, path word and icon that the sample's pages show is
// named by the key, and every entry of the key is shown by some page. The
// sample runs three times: as it is; with a few parts added for the path words
// and icons its own board never gives (ends on D, Q, X, Z and U parts, series
// inductors and capacitors, a part not fitted, a capacitor to ground); and
// lettered as a KiCad design draws it (U, J, Y), whose every device end is
// on a U part and whose connectors are no CN.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/testsupport.h"
#include "tools/devicelist/device_list.h"

namespace {

// The key lies between these markers; its entries are the words in
// backticks in the first cell of the rows of its tables whose first column
// is headed by one of the kinds below.
constexpr char kKeyBegin[] = "<!-- The key of the result pages:";
constexpr char kKeyEnd[] = "<!-- End of the key. -->";

enum Kind { kHeading, kHeader, kPathWord, kIcon, kKinds };
const char* const kKindNames[kKinds] = {"Heading", "Header", "Path word", "Icon"};

using Names = std::array<std::set<std::string>, kKinds>;

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The first cell of a Markdown table row: the text up to the first "|" that
// is not written "\|".
std::string FirstCell(const std::string& row) {
  std::string cell;
  for (size_t i = 1; i < row.size() && row[i] != '|'; ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') ++i;
    cell += row[i];
  }
  return Trimmed(cell);
}

// The entries of the key's text (what stands between its markers).
Names KeyEntries(const std::string& key) {
  Names names;
  std::vector<std::string> lines;
  for (size_t at = 0; at < key.size();) {
    const size_t eol = std::min(key.find('\n', at), key.size());
    lines.push_back(key.substr(at, eol - at));
    at = eol + 1;
  }
  int kind = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("|", 0) != 0) {
      kind = -1;
      continue;
    }
    // A header row is the one above the "|---|" line.
    if (i + 1 < lines.size() && lines[i + 1].rfind("|---", 0) == 0) {
      kind = -1;
      for (int k = 0; k < kKinds; ++k)
        if (FirstCell(lines[i]) == kKindNames[k]) kind = k;
      ++i;
      continue;
    }
    if (kind < 0) continue;
    const std::string cell = FirstCell(lines[i]);
    for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
      const size_t close = cell.find('`', open + 1);
      if (close == std::string::npos) break;
      names[kind].insert(cell.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return names;
}

std::string Unescaped(std::string s) {
  for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + c.size()))
      s.replace(at, entity.size(), c);
  return s;
}

// The texts between every `open` tag (its attributes skipped) and `close`.
std::vector<std::string> Between(const std::string& text, const std::string& open, const std::string& close) {
  std::vector<std::string> found;
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    const size_t start = text.find('>', at) + 1;
    const size_t end = text.find(close, start);
    if (start == 0 || end == std::string::npos) break;
    found.push_back(text.substr(start, end - start));
    at = end;
  }
  return found;
}

// Path words as the icon row cuts them: at blanks, but not inside the
// brackets of a far pin's name ("DATA1[COMMA] ASDO").
std::vector<std::string> Words(const std::string& cell) {
  std::vector<std::string> words;
  std::string word;
  int open = 0;
  for (char c : cell) {
    if (c == ' ' && open == 0) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    open += c == '[' ? 1 : c == ']' && open > 0 ? -1 : 0;
    word += c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// What the pages below `html` show, by kind, with a page that shows each.
void CollectPages(const std::string& html, std::array<std::map<std::string, std::string>, kKinds>& shown) {
  for (const auto& e : std::filesystem::recursive_directory_iterator(html)) {
    if (e.path().extension() != ".html") continue;
    std::string page;
    ASSERT_TRUE(platform::Cp932ToUtf8(ts::ReadText(e.path()), page)) << e.path();
    const std::string name = e.path().filename().string();
    for (const char* level : {"<h1", "<h2", "<h3"}) {
      for (std::string h : Between(page, level, "</h")) {
        h = Unescaped(h);
        for (const char* bracket : {u8"【", u8"】"})
          if (h.find(bracket) != std::string::npos) h.erase(h.find(bracket), std::string(bracket).size());
        h = Trimmed(h);
        // A part's, pin's or net's page is titled with its KEY.
        if (h.rfind("B1.", 0) != 0) shown[kHeading].emplace(h, name);
      }
    }
    for (const std::string& th : Between(page, "<th", "</th>"))
      for (size_t from = 0;;) {
        const size_t br = th.find("<br>", from);
        shown[kHeader].emplace(Unescaped(th.substr(from, br - from)), name);
        if (br == std::string::npos) break;
        from = br + 4;
      }
    for (size_t at = page.find("<img src = \""); at != std::string::npos; at = page.find("<img src = \"", at + 1)) {
      const size_t start = at + 12;
      std::string file = page.substr(start, page.find('"', start) - start);
      file = file.substr(file.find_last_of("\\/") + 1);
      file = file.substr(0, file.rfind('.'));
      // The symbols of the path pictures are no path-end icons.
      if (file.rfind("A_", 0) != 0) shown[kIcon].emplace(file, name);
    }
    for (const std::string& table : Between(page, "<table", "</table>")) {
      const std::vector<std::string> rows = Between(table, "<tr", "</tr>");
      if (rows.empty()) continue;
      const std::vector<std::string> header = Between(rows[0], "<th", "</th>");
      size_t column = 0;
      while (column < header.size() && header[column] != u8"終端詳細") ++column;
      if (column == header.size()) continue;
      for (size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> cells;
        for (size_t at = rows[r].find("<td"); at != std::string::npos; at = rows[r].find("<td", at + 1))
          cells.push_back(rows[r].substr(at, rows[r].find("</td>", at) - at));
        if (column >= cells.size()) continue;
        const size_t tag_end = cells[column].find('>');
        // A cell never set shows "-" under the class NON: no path word.
        if (cells[column].substr(0, tag_end).find("NON") != std::string::npos) continue;
        const std::string text = Unescaped(cells[column].substr(tag_end + 1));
        for (const std::string& word : Words(text)) shown[kPathWord].emplace(word.substr(0, word.find('|')), name);
      }
    }
  }
}

// A path word is named by the key as it stands, or piece by piece: the
// series parts before it ("_LR_": `_L_` and `_R_`), then its direction and
// the letters of the far part ("i-CN": `i-` and `CN`). The entries it uses
// go to `used`; what the key lacks comes back.
std::string UnnamedPieces(const std::string& word, const std::set<std::string>& key, std::set<std::string>& used) {
  if (key.count(word)) {
    used.insert(word);
    return "";
  }
  std::string missing, rest = word;
  auto need = [&](const std::string& piece) {
    if (key.count(piece))
      used.insert(piece);
    else
      missing += " `" + piece + "`";
  };
  const size_t series_end = rest.find('_', 1);
  if (rest[0] == '_' && series_end != std::string::npos) {
    for (size_t i = 1; i < series_end; ++i) need(std::string("_") + rest[i] + "_");
    rest = rest.substr(series_end + 1);
  }
  for (const char* direction : {"io-", "i-", "o-", "?-"}) {
    if (rest.rfind(direction, 0) != 0) continue;
    need(direction);
    need(rest.substr(std::string(direction).size()));
    return missing;
  }
  need(rest);
  return missing;
}

constexpr const char* kProjects[] = {"sample", "variant", "lettered"};

class ReadmeKey : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("CI", "1", 1);
    dir_ = new ts::TempDir;
    for (const char* project : kProjects) ts::CopySample(*dir_ / project);
    AddRareEnds(*dir_ / "variant/");
    Reletter(*dir_ / "lettered/");
    for (const char* project : kProjects) {
      const ts::RunResult r =
          ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {std::string(project) + "/board.prj"}, dir_->path());
      failure_ += r.code == 0 ? "" : std::string(project) + ": " + r.out + r.err;
    }
  }
  static void TearDownTestSuite() { delete dir_; }
  void SetUp() override { ASSERT_EQ(failure_, ""); }

  // Parts on free I/O pins of the Cyclone III (IC4) whose ends the sample's
  // own board never gives.
  static void AddRareEnds(const std::string& project) {
    ts::Edit(project + "board.net", "$NETS\n",
             "SOD123!1N4148W; D1\nSOT23!MMBT3904; Q1\nXTAL!ABM8-25MHZ; X1\nSOD123!BZT52C3V3; Z1\n"
             "SO8!NOSUCHPART; U1\nSO8!NOSUCHPART; IC10\nR1005!RK73H1ETTP1002F; R16\n"
             "C1005!GRM155R71C104KA88; C14\nC1005!GRM155R71C104KA88; C15\nL2012!LQM21PN1R0; L1\n$NETS\n");
    ts::Edit(project + "board.net", "$END",
             "KEY_D; IC4.1 D1.1\nKEY_Q; IC4.2 Q1.1\nKEY_X; IC4.3 X1.1\nKEY_Z; IC4.4 Z1.1\nKEY_U; IC4.7 U1.1\n"
             "KEY_L; IC4.10 L1.1\nKEY_L2; L1.2 IC10.1\nKEY_C; IC4.11 C15.1\nKEY_C2; C15.2 IC10.2\n"
             "KEY_OPEN; IC4.39 R16.1\nKEY_OPEN2; R16.2 IC10.3\nKEY_CAP; IC4.42 C14.1\n$END");
    ts::Edit(project + "board.net", " CN3.14 CN3.26\n", " CN3.14 CN3.26 C14.2\n");  // onto GND
    ts::WriteText(project + "board_bom.csv",
                  ts::ReadText(project + "board_bom.csv") + "R16,10k,RK73H1ETTP1002F,KOA,0\n");
  }

  // IC parts written U and CN parts J wherever a designator stands, and a
  // crystal Y between two free I/O pins of the Cyclone III (now U4).
  static void Reletter(const std::string& project) {
    for (const char* file : {"board.net", "board_bom.csv", "cable.txt", "lib/board_lib.txt"}) {
      const std::string text = ts::ReadText(project + file);
      const std::string relettered = std::regex_replace(
          std::regex_replace(text, std::regex("\\bIC([0-9])"), "U$1"), std::regex("\\bCN([0-9])"), "J$1");
      if (relettered == text) failure_ += std::string("lettered: no designator to reletter in ") + file + "\n";
      ts::WriteText(project + file, relettered);
    }
    ts::Edit(project + "board.net", "$NETS\n", "XTAL!ABM8-25MHZ; Y1\n$NETS\n");
    ts::Edit(project + "board.net", "$END", "KEY_Y1; U4.1 Y1.1\nKEY_Y2; Y1.2 U4.2\n$END");
  }

  // What the runs' pages show, gathered once.
  static const std::array<std::map<std::string, std::string>, kKinds>& Shown() {
    static const auto shown = [] {
      std::array<std::map<std::string, std::string>, kKinds> s;
      for (const char* project : kProjects) CollectPages(*dir_ / (std::string(project) + "/result/HTML"), s);
      return s;
    }();
    return shown;
  }

  static Names Key() {
    const std::string readme = ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/README.md");
    std::string between;
    EXPECT_TRUE(MarkedText(readme, kKeyBegin, kKeyEnd, between)) << "README.md has no key between its markers";
    return KeyEntries(between);
  }

  static ts::TempDir* dir_;
  static std::string failure_;
};

ts::TempDir* ReadmeKey::dir_ = nullptr;
std::string ReadmeKey::failure_;

TEST_F(ReadmeKey, NamesEveryHeadingHeaderPathWordAndIconThePagesShow) {
  const Names key = Key();
  const auto& shown = Shown();
  for (int k : {kHeading, kHeader, kIcon})
    for (const auto& [item, page] : shown[k])
      EXPECT_TRUE(key[k].count(item)) << kKindNames[k] << " \"" << item << "\" (" << page
                                      << ") is not in the README's key";
  std::set<std::string> used;
  for (const auto& [word, page] : shown[kPathWord])
    EXPECT_EQ(UnnamedPieces(word, key[kPathWord], used), "")
        << "path word \"" << word << "\" (" << page << ") is not in the README's key";
}

TEST_F(ReadmeKey, NamesNothingThePagesDoNotShow) {
  const Names key = Key();
  const auto& shown = Shown();
  std::set<std::string> used;
  for (const auto& [word, page] : shown[kPathWord]) UnnamedPieces(word, key[kPathWord], used);
  for (int k = 0; k < kKinds; ++k) {
    EXPECT_FALSE(key[k].empty()) << "the README's key has no table headed " << kKindNames[k];
    for (const std::string& entry : key[k]) {
      const bool on_a_page = k == kPathWord ? used.count(entry) > 0 : shown[k].count(entry) > 0;
      EXPECT_TRUE(on_a_page) << kKindNames[k] << " `" << entry << "` of the README's key is on no page";
    }
  }
}

// The parsers themselves, on a key and a word that show each rule once.
TEST(ReadmeKeyParse, TakesTheEntriesOfTheKindsTablesAndSplitsPathWords) {
  const Names key = KeyEntries(
      "| Header | Holds |\n|---|---|\n| `KEY`, `PIN` | keys |\n\nprose `not` an entry\n"
      "| Text | Says |\n|---|---|\n| `ignored` | - |\n"
      "| Path word | The path |\n|---|---|\n| `o-`, `i-` | dir |\n| `CN` | letters |\n"
      "| `_R_` | series |\n| `a\\|b` | escaped |");
  EXPECT_EQ(key[kHeader], (std::set<std::string>{"KEY", "PIN"}));
  EXPECT_EQ(key[kPathWord], (std::set<std::string>{"o-", "i-", "CN", "_R_", "a|b"}));
  EXPECT_TRUE(key[kIcon].empty());
  std::set<std::string> used;
  EXPECT_EQ(UnnamedPieces("_R_i-CN", key[kPathWord], used), "");
  EXPECT_EQ(used, (std::set<std::string>{"_R_", "i-", "CN"}));
  EXPECT_EQ(UnnamedPieces("_LR_io-IC", key[kPathWord], used), " `_L_` `io-` `IC`");
  EXPECT_EQ(Words("o-IC|B1.IC4.6[DATA1[COMMA] ASDO] NM"),
            (std::vector<std::string>{"o-IC|B1.IC4.6[DATA1[COMMA] ASDO]", "NM"}));
}

}  // namespace
