// The bill-of-materials reader. Which column holds what, and the first data
// line, come from the project parameters or the file-list entry's FORMAT.
#include "steps/convert/lorvane/bom_reader.h"

#include <fstream>
#include <vector>

#include "core/designator.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"

std::string DblQuart2Slash(std::string tmp) {
  try {
    std::string result;
    for (;;) {
      const size_t open = tmp.find('"');
      if (open == std::string::npos) break;
      const size_t close = tmp.find('"', open + 1);
      // A lone quote stays as it stands, with the rest of the line: dropping
      // the line would lose the part's row without a word.
      if (close == std::string::npos) break;
      result += tmp.substr(0, open) + Replace(tmp.substr(open + 1, close - open - 1), ',', '\x02');
      tmp = tmp.substr(close + 1);
    }
    return result + tmp;
  } catch (...) {
    platform::ReportFailure("DblQuart2Slash");
    return "";
  }
}

namespace {

// A setting read whole as a number, a sign allowed (a negative column names
// none); blanks around it aside. `why` says what else it holds, for the
// report.
bool ReadsAsWholeInt(const std::string& text, int& n, std::string& why) {
  if (text == NotHit) {
    why = "left out";
    return false;
  }
  const std::string t = trim(text, " \t");
  if (t.empty() || text == NON) {
    why = "written empty";
    return false;
  }
  const size_t digits = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (t.size() == digits || t.find_first_not_of("0123456789", digits) != std::string::npos) {
    why = "\"" + t + "\"";
    return false;
  }
  if (ReadLeadingInt(t, n)) return true;
  why = "\"" + t + "\", too large";
  return false;
}

}  // namespace

bool cPartFile::_LoadBomFile(cUnit* entry, cUnit* PrjParam) {
  const std::string folder = ProjectFolder(PrjParam);
  path = MakeAbsolutePath(entry->GetData(FILEPATH), folder);
  symbol = entry->GetData(SYMBOL);
  const char* const keys[6] = {SetBOMRowStart, SetBOMColRef, SetBOMColVal, SetBOMColModel, SetBOMColMaker,
                               SetBOMColImp};
  std::string texts[6];
  for (int i = 0; i < 6; ++i) texts[i] = PrjParam->GetData(keys[i]);
  // Fewer than six numbers leave the project's settings in force.
  const std::string written = entry->GetData(FORMAT);
  const std::vector<std::string> format = SplitAll(written, ' ');
  const bool by_format = format.size() >= 6;
  if (by_format)
    for (int i = 0; i < 6; ++i) texts[i] = format[i];
  // A FORMAT of another count is a layout the user meant for this file:
  // passed over, or cut short, without a word, the file would be read in
  // columns the user did not give it.
  size_t numbers = 0, beyond = 0;
  for (size_t i = 0; i < format.size(); ++i)
    if (!format[i].empty()) ++(i < 6 ? numbers : beyond);
  if (written != NotHit && written != NON && numbers > 0 && (!by_format || beyond > 0))
    platform::MessageBox(Warning, "[lorvane] " + platform::ShownPath(path) + ": the FORMAT \"" + written +
                                      "\" of its \"[+]\" line in the project file " +
                                      (by_format ? "holds more than six numbers; only the first six are read"
                                                 : "holds " + std::to_string(numbers) +
                                                       (numbers == 1 ? " number" : " numbers") +
                                                       ", not six, so it is not used and the project's SetBOM "
                                                       "settings stand") +
                                      " (the first data line, then the Ref, Value, Model, Maker and Imp columns)");
  // A setting that is missing or no number would read as 0, the first
  // column: every part would take its designator as its model, value and
  // IMP, and lose what the netlist gives it, with no word. The file is not
  // read at all instead.
  int cols[6] = {};
  std::vector<std::string> unread;
  for (int i = 0; i < 6; ++i) {
    std::string why;
    if (!ReadsAsWholeInt(texts[i], cols[i], why)) unread.push_back(std::string(keys[i]) + " (" + why + ")");
  }
  if (!unread.empty()) {
    platform::MessageBox("Error", std::string("[_LoadBomFile] *** error  ") + platform::ShownPath(path) + ": " +
                                      (by_format ? "the FORMAT of its \"[+]\" line in the project file holds no "
                                                   "whole number for "
                                                 : "the project file sets no whole number for ") +
                                      NamedFew(unread, unread.size()) +
                                      ", so its rows cannot be read; give the first data line and each column as "
                                      "a number counted from 0 (a column the file lacks as -1), in a \"[$]\" line "
                                      "(SetBOMRowStart:1,SetBOMColRef:0,...) or six numbers in FORMAT");
    return false;
  }
  rows = new cULList;
  row_lines.clear();
  return _PFile2UA(cols[0], cols[1], cols[2], cols[3], cols[4], cols[5], path);
}

bool cPartFile::_PFile2UA(int start_gyo, int nref, int nval, int nmodel, int nmaker, int nimp,
                          const std::string& path) {
  std::ifstream in;
  platform::OpenIn(in, path);
  if (!in.is_open()) {
    platform::ReportUnopenedInput("[_PFile2UA]", path);
    return false;
  }
  std::string line;
  bad_key_ = false;
  // Blank lines count, so the start row is the line number in the file.
  for (int i = 0; platform::ReadLine(in, line); ++i) {
    line_no_ = i + 1;
    // The heading rows too: a NUL there means a binary or UTF-16 file.
    if (!CheckNoNul(line, "[_PFile2UA]", path, line_no_)) return false;
    line = DblQuart2Slash(line);
    if (i >= start_gyo) _MakePart(line, nref, nval, nmodel, nmaker, nimp, path);
    if (bad_key_) return false;
  }
  return true;
}

void cPartFile::_MakePart(const std::string& v, int nref, int nval, int nmodel, int nmaker,
                          int nimp, const std::string& path) {
  try {
    char sep;
    if (v.find(',') != std::string::npos)
      sep = ',';
    else if (v.find(';') != std::string::npos)
      sep = ';';
    else
      return;
    const std::vector<std::string> fields = SplitAll(v, sep);
    // A column that names no field (beyond the row, or negative) reads empty.
    auto column = [&](int n) {
      return n >= 0 && static_cast<size_t>(n) < fields.size() ? fields[n] : std::string();
    };
    const std::string part_key = (symbol.empty() ? path : symbol) + "." + column(nref);
    // The key only finds the part; a name the list files cannot hold is
    // still a mistake in the file, and no part of the netlists carries it.
    if (!CheckListKey(part_key, "[_PFile2UA]", path, line_no_)) {
      bad_key_ = true;
      return;
    }
    rows->AddEmpty();
    cUnit* key = new cUnit;
    key->SetData(KEY, part_key);
    cUnit* data = new cUnit;
    data->SetData(VALUE, ListSafeText(column(nval)));
    // A file without a Model column (set as -1) leaves the netlist's model:
    // an empty one would take it away from every part.
    if (nmodel >= 0) data->SetData(MODEL, ListSafeText(column(nmodel)));
    data->SetData(MAKER, ListSafeText(column(nmaker)));
    data->SetData(IMP, ListSafeText(column(nimp)));
    rows->last->Add(key);
    rows->last->Add(data);
    row_lines.push_back(line_no_);
  } catch (...) {
    platform::ReportFailure("_MakePart");
  }
}
