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
    cStripCell c{u, nullptr, u->symbol_file, u->width};
    // Transistors, oscillators and units are drawn as ICs.
    if (u->is_ref && (*u->rtype == RT_U || *u->rtype == RT_Q || *u->rtype == RT_X)) c.bitmap = StripBitmap(BMP_IC);
    row.push_back(c);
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
      if (*u->io == In)
        c.bitmap = StripBitmap(BMP_TANSI_MIGI);
      else if (*u->io == Out)
        c.bitmap = StripBitmap(BMP_TANSI_HIDARI);
    } else if (i + 1 == n && u->is_net) {
      const char* end = nullptr;
      if (*u->pathend_type == ET_Passed)
        end = BMP_PASSED;
      else if (*u->jlogic == LV_H)
        end = BMP_POW;
      else if (*u->jlogic == LV_L)
        end = BMP_GND;
      else if (*u->pathend_type == ET_NonConnect)
        end = BMP_NET_NC;
      if (!end) continue;
      c.bitmap = StripBitmap(end);
      c.width = String2Int(WIDTH_60);
    }
  }
}
