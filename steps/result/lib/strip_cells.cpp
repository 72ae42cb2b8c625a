// The cells of the symbol strips: one row per sorted path, and the end
// pictures of each row.
#include <unordered_map>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/result/lib/path_sort.h"
#include "steps/result/lib/symbol_strips.h"

const std::string* StripBitmap(const char* name) {
  static std::unordered_map<const char*, std::string> texts;
  auto found = texts.find(name);
  if (found == texts.end()) found = texts.emplace(name, std::string(PH_DATA_DIR) + PH_IMAGE_DIR + name).first;
  return &found->second;
}

void SetSymbolCellData(const cStripPath& path, cStripRow& row) {
  row.clear();
  for (const cStripUnit* u : path) {
    // Transistors, oscillators and units are drawn as ICs.
    row.push_back({u, nullptr, u->drawn_as_ic ? StripBitmap(BMP_IC) : u->symbol_file, u->width});
  }
}

void PrepareSymbolCells(const std::vector<cStripPath>& paths, std::vector<cStripRow>& rows) {
  try {
    cSortMS sort;
    for (const cStripPath& p : paths) sort.Add(&p);
    const std::vector<const cStripPath*> sorted = sort.MergeSort();
    rows.resize(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) SetSymbolCellData(*sorted[i], rows[i]);
  } catch (...) {
    platform::ReportFailure("PrepareSymbolCells(cULList* pl)");
    rows.clear();
  }
}

void SetPathEndCells(cStripRow& row) {
  const size_t n = row.size();
  // A net page row [net, pin, part] has its end pin at n - 2 already; a
  // row from a part needs four cells before n - 2 is an end pin.
  const bool from_net = n > 0 && row.front().unit->is_net;
  for (size_t i = 0; i < n; ++i) {
    cStripCell& c = row[i];
    const cStripUnit* u = c.unit;
    if (i + 2 == n && (n > 3 || (from_net && n > 2))) {
      if (!u->is_pin) continue;
      if (u->io == cStripUnit::Io::kIn)
        c.bitmap = StripBitmap(BMP_TANSI_MIGI);
      else if (u->io == cStripUnit::Io::kOut)
        c.bitmap = StripBitmap(BMP_TANSI_HIDARI);
    } else if (i + 1 == n && u->is_net && u->end_bitmap) {
      c.bitmap = StripBitmap(u->end_bitmap);
      c.width = String2Int(WIDTH_60);
    }
  }
}
