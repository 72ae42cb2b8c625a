// The bill-of-materials step: read every bill of materials, merge the rows
// into the units by KEY, then hand each part's values to its pins.
#include "steps/convert/lorvane/lorvane.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/designator.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/part_pin.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/convert/lib/lib_merge.h"
#include "steps/convert/lorvane/bom_reader.h"

namespace {

// The prefix of the keys that the netlist and bill-of-materials readers give
// the parts of a file: its SYMBOL, or its path when the SYMBOL is empty.
std::string KeyPrefix(const std::string& symbol, const std::string& path) { return symbol.empty() ? path : symbol; }

// A designator as the file writes it: a comma between quotes is kept in
// the field as 0x02, which a terminal would not show.
std::string ShownRef(const std::string& ref) { return Replace(ref, '\x02', ','); }

// A cell of blanks and TABs names no model either.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

bool cLorvane::Conv(cUnitList* FileList, cUnitList* UA, cUnit* PrjParam) {
  cULList* BomList = new cULList;
  if (!_link(FileList, PrjParam, BomList)) return false;
  WarnOfUnmetParts(FileList, UA, ProjectFolder(PrjParam));
  WarnOfDoubledRows(UA);
  WarnOfEmptyModels(UA);
  Add_Lib2Unit(UA, BomList);
  _CopyRefDataToDevKey(UA);
  return true;
}

bool cLorvane::_link(cUnitList* FileList, cUnit* PrjParam, cULList* BomList) {
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, BOM)) continue;
    cPartFile* reader = new cPartFile;
    if (!reader->_LoadBomFile(p->unit, PrjParam)) return false;
    BomFile bom{reader->path, reader->symbol, KeyPrefix(reader->symbol, reader->path), {}, {}, {}, {}, {}, {}};
    // Every row holds its key unit first: prefix "." designator.
    size_t k = 0;
    for (cUnitList* row = reader->rows->first->next; row; row = row->next, ++k) {
      const std::string ref = row->first->next->unit->GetData(KEY).substr(bom.prefix.size() + 1);
      if (ref.empty()) continue;  // a row of separators names no part
      bom.refs.push_back(ref);
      bom.keys.push_back(bom.prefix + "." + ref);
      bom.lines.push_back(reader->row_lines[k]);
      const cUnit* data = row->first->next->next->unit;
      const cInfo* model = data->Find(MODEL);
      bom.sets_model.push_back(model != nullptr);
      bom.no_model.push_back(model && IsBlank(model->VAL));
      bom.not_fitted.push_back(!IsFitted(data));
    }
    boms_.push_back(std::move(bom));
    BomList->AddRange(reader->rows);
  }
  return true;
}

// A bill of materials that does not meet its netlist leaves parts without
// values, or values without parts, and the checks judge a board whose
// values and models are not the ones that will be fitted.
void cLorvane::WarnOfUnmetParts(cUnitList* FileList, cUnitList* UA, const std::string& folder) const {
  // The netlists' parts by the prefix of their keys, and all their keys.
  std::unordered_map<std::string, std::vector<std::string>> refs_by_prefix;
  std::unordered_set<std::string> part_keys;
  for (cULPart* p = UA->first->next; p; p = p->next) {
    if (!p->unit->Is(TYPE, Ref)) continue;
    const std::string key = p->unit->GetData(KEY), ref = p->unit->GetData(REF);
    if (key.size() <= ref.size() || key.compare(key.size() - ref.size() - 1, std::string::npos, "." + ref) != 0)
      continue;
    refs_by_prefix[key.substr(0, key.size() - ref.size() - 1)].push_back(ref);
    part_keys.insert(key);
  }
  std::vector<std::string> symbols;
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, NET)) continue;
    const std::string shown = ShownSymbol(p->unit->GetData(SYMBOL));
    if (std::find(symbols.begin(), symbols.end(), shown) == symbols.end()) symbols.push_back(shown);
  }
  std::unordered_set<std::string> row_keys, bom_prefixes;
  std::vector<std::string> bom_symbols;
  for (const BomFile& bom : boms_) {
    row_keys.insert(bom.keys.begin(), bom.keys.end());
    if (bom_prefixes.insert(bom.prefix).second) bom_symbols.push_back(ShownSymbol(bom.symbol));
  }

  auto warn = [](const std::string& files, const std::string& text) {
    platform::MessageBox(Warning, "[lorvane] " + files + ": " + text);
  };
  std::unordered_set<std::string> prefixes_told;
  bool bom_unmet = false;
  for (const BomFile& bom : boms_) {
    const std::string shown = ShownSymbol(bom.symbol);
    auto parts = refs_by_prefix.find(bom.prefix);
    if (parts == refs_by_prefix.end()) {
      // A file without rows (a header alone, or a Ref column past its
      // columns) meets nothing; the netlist it was meant for is named below.
      if (bom.refs.empty()) continue;
      bom_unmet = true;
      warn(platform::ShownPath(bom.path),
           "no netlist has the SYMBOL " + shown + " of this bill of materials (" +
               (symbols.empty() ? std::string("the project names no netlist")
                                : "the netlists have " + NamedFew(symbols)) +
               "), so none of its " + std::to_string(bom.refs.size()) +
               " rows meets a part and every value stays blank; give a netlist and its bill of materials the "
               "same SYMBOL");
      continue;
    }
    std::vector<std::string> strays;
    for (size_t r = 0; r < bom.refs.size(); ++r)
      if (!part_keys.count(bom.keys[r])) strays.push_back(ShownRef(bom.refs[r]));
    if (!strays.empty())
      warn(platform::ShownPath(bom.path),
           std::to_string(strays.size()) + (strays.size() == 1 ? " row names a part" : " rows name parts") +
               " that the netlist of SYMBOL " + shown + " does not connect (" + NamedFew(strays) + "); " +
               (strays.size() == 1 ? "its values are" : "their values are") + " not used");
    // Parts without a row are told once per SYMBOL, naming every bill of
    // materials of it: a part may stand in any of them.
    if (!prefixes_told.insert(bom.prefix).second) continue;
    std::vector<std::string> missing;
    for (const std::string& ref : parts->second)
      if (!row_keys.count(bom.prefix + "." + ref)) missing.push_back(ref);
    if (missing.empty()) continue;
    std::vector<std::string> paths;
    for (const BomFile& other : boms_)
      if (other.prefix == bom.prefix) paths.push_back(platform::ShownPath(other.path));
    const bool one = missing.size() == 1;
    warn(NamedFew(paths, paths.size()),
         std::to_string(missing.size()) + (one ? " part" : " parts") + " of the netlist of SYMBOL " + shown +
             (one ? " has" : " have") + " no row in the bill of materials (" + NamedFew(missing) + "); " +
             (one ? "it keeps" : "they keep") + " the netlist's model, with no value or maker");
  }
  // A project that names bills of materials expects one for every netlist:
  // the parts of a netlist that none meets have no rows at all. A bill of
  // materials that met no netlist has named the netlists' SYMBOLs already.
  if (boms_.empty() || bom_unmet) return;
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, NET)) continue;
    const std::string symbol = p->unit->GetData(SYMBOL);
    const std::string path = MakeAbsolutePath(p->unit->GetData(FILEPATH), folder);
    const std::string prefix = KeyPrefix(symbol, path);
    auto parts = refs_by_prefix.find(prefix);
    if (parts == refs_by_prefix.end() || bom_prefixes.count(prefix) || !prefixes_told.insert(prefix).second)
      continue;
    warn(platform::ShownPath(path),
         "no bill of materials has the SYMBOL " + ShownSymbol(symbol) +
             " of this netlist (the bills of materials have " + NamedFew(bom_symbols) + "), so none of its " +
             std::to_string(parts->second.size()) +
             " parts meets a row and they keep the netlist's model, with no value or maker; give a netlist and "
             "its bill of materials the same SYMBOL");
  }
}

// A part in two rows gets the values of the later one, as the merge has
// it: a second row with IMP 0 takes a fitted part off the board, and its
// rules with it. Rows of designators no netlist has are named as such above,
// and their values are not used.
void cLorvane::WarnOfDoubledRows(cUnitList* UA) const {
  std::unordered_set<std::string> parts;
  for (cULPart* p = UA->first->next; p; p = p->next)
    if (p->unit->Is(TYPE, Ref)) parts.insert(p->unit->GetData(KEY));
  struct Row {
    const BomFile* bom;
    int line;
  };
  std::unordered_map<std::string, std::vector<Row>> rows_of;
  std::vector<std::pair<std::string, std::string>> keys;  // each key with its designator, in the order met
  for (const BomFile& bom : boms_) {
    for (size_t r = 0; r < bom.refs.size(); ++r) {
      const std::string& key = bom.keys[r];
      std::vector<Row>& rows = rows_of[key];
      if (rows.empty()) keys.emplace_back(key, bom.refs[r]);
      rows.push_back({&bom, bom.lines[r]});
    }
  }
  for (const auto& [key, ref] : keys) {
    const std::vector<Row>& rows = rows_of[key];
    if (rows.size() < 2 || !parts.count(key)) continue;
    bool one_file = true;
    for (const Row& row : rows) one_file = one_file && row.bom == rows[0].bom;
    std::vector<std::string> at;
    for (const Row& row : rows)
      at.push_back((one_file ? "" : platform::ShownPath(row.bom->path) + " line ") + std::to_string(row.line));
    const std::string where =
        (one_file ? platform::ShownPath(rows[0].bom->path) + " lines " : std::string()) + NamedFew(at, at.size());
    platform::MessageBox(Warning, "[lorvane] " + where + ": the designator " + ref + " stands in " +
                                      std::to_string(rows.size()) + " rows; the part gets the VALUE, MODEL, MAKER "
                                      "and IMP of the last of them");
  }
}

// A row's Model cell takes the place of the netlist's model, an empty cell
// too: the part is then known to no device table or database, and its rules
// and pin data are gone. The cell still wins, as the merge has it; the parts
// it takes a model from are named, once per bill of materials. Only the row
// that has the last word on a part is named: an empty cell that a later row
// fills takes nothing away, and a part not fitted is judged by nothing that
// its model would bring.
void cLorvane::WarnOfEmptyModels(cUnitList* UA) const {
  std::unordered_map<std::string, std::string> models;  // part key -> the netlist's model
  for (cULPart* p = UA->first->next; p; p = p->next)
    if (p->unit->Is(TYPE, Ref)) models.emplace(p->unit->GetData(KEY), p->unit->GetData(MODEL));
  struct Last {
    const BomFile* bom = nullptr;  // of the row that gives the part its model
    size_t row = 0;
    bool not_fitted = false;  // by the last row of the part
  };
  std::unordered_map<std::string, Last> last;
  for (const BomFile& bom : boms_) {
    for (size_t r = 0; r < bom.refs.size(); ++r) {
      Last& l = last[bom.keys[r]];
      l.not_fitted = bom.not_fitted[r];
      if (bom.sets_model[r]) l = {&bom, r, l.not_fitted};
    }
  }
  for (const BomFile& bom : boms_) {
    std::vector<std::string> lost;
    for (size_t r = 0; r < bom.refs.size(); ++r) {
      if (!bom.no_model[r]) continue;
      const std::string& key = bom.keys[r];
      const Last& l = last[key];
      if (l.bom != &bom || l.row != r || l.not_fitted) continue;
      auto part = models.find(key);
      if (part == models.end() || IsBlank(part->second) || !IsGiven(part->second)) continue;
      lost.push_back(bom.refs[r] + " (line " + std::to_string(bom.lines[r]) + ", netlist model " + part->second + ")");
    }
    if (lost.empty()) continue;
    const bool one = lost.size() == 1;
    platform::MessageBox(Warning, "[lorvane] " + platform::ShownPath(bom.path) + ": " + std::to_string(lost.size()) +
                                      (one ? " row has" : " rows have") + " an empty Model cell: " + NamedFew(lost) +
                                      "; the cell takes the netlist's model away, so no device table or database "
                                      "knows " + (one ? "that part" : "those parts") + ": write the model in the row");
  }
}

// Copying from every Ref unit to every unit of its DEVKEY, Ref after Ref in
// array order, is quadratic when walked; grouping by DEVKEY gives the same
// end state. Each Ref copies values it holds itself, so after the first Ref
// of a DEVKEY has copied, a later Ref of the same DEVKEY carries the first
// one's values and copies them again: every unit of the group ends with the
// first Ref's values, and the first Ref receives its own values (its missing
// ones as "NotHit") only when a second Ref exists.
void cLorvane::_CopyRefDataToDevKey(cUnitList* UA) {
  try {
    struct Group {
      cUnit* first_ref = nullptr;
      bool several_refs = false;
    };
    std::unordered_map<std::string, Group> groups;
    // Each unit with the group of its DEVKEY, so the second pass looks
    // nothing up again. Units without DEVKEY read "NotHit" like GetData.
    std::vector<std::pair<cUnit*, Group*>> members;
    members.reserve(UA->count > 0 ? UA->count : 0);
    for (cULPart* p = UA->first->next; p; p = p->next) {
      const cInfo* devkey = p->unit->Find(DEVKEY);
      Group& g = groups[devkey ? devkey->VAL : std::string(NotHit)];
      members.emplace_back(p->unit, &g);
      if (!p->unit->Is(TYPE, Ref)) continue;
      if (g.first_ref)
        g.several_refs = true;
      else
        g.first_ref = p->unit;
    }
    for (const auto& [v, g] : members) {
      if (!g->first_ref || (v == g->first_ref && !g->several_refs)) continue;
      for (const char* key : {MODEL, MAKER, VALUE, IMP}) v->SetData(key, g->first_ref->GetData(key));
    }
  } catch (...) {
    platform::ReportFailure("_CopyRefDataToDevKey");
  }
}
