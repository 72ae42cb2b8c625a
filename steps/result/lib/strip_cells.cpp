// The cells of the symbol strips: one row per sorted path, and the end
// pictures of each row.
#include "core/keys.h"
#include "platform/platform.h"
#include "steps/result/lib/page_scratch.h"
#include "steps/result/lib/path_sort.h"
#include "steps/result/lib/symbol_strips.h"

namespace {

std::string Bitmap(const char* name) { return std::string(PH_DATA_DIR) + PH_IMAGE_DIR + name; }

}  // namespace

cUnitList* SetSymbolCellData(cUnitList* path) {
  cUnitList* row = new cUnitList;
  for (cULPart* p = path->first->next; p; p = p->next) {
    const cUnit* u = p->unit;
    cUnit* c = new cUnit;
    for (const char* key : {RTYPE, MODEL, IMP, IO, jSIG, jLOGIC, PATHEND_TYPE, KEY, PIN, REF, TYPE})
      c->SetData(key, u->GetData(key));
    c->SetData(IP_Linked, u->GetData(Linked));
    c->SetData(IP_BmpWidth, u->GetData(SymbolWidth));
    c->SetData(IP_BmpFile, u->GetData(SymbolFile));
    // Transistors, oscillators and units are drawn as ICs.
    if (u->Is(TYPE, Ref) && (u->Is(RTYPE, RT_U) || u->Is(RTYPE, RT_Q) || u->Is(RTYPE, RT_X)))
      c->SetData(IP_BmpFile, Bitmap(BMP_IC));
    row->Add(c);
  }
  return row;
}

cULList* PrepareSymbolCells(cULList* paths) {
  try {
    cSortMS sort;
    for (cUnitList* p = paths->first->next; p; p = p->next) sort.Add(p);
    cList* sorted = sort.MergeSort();
    cULList* rows = new cULList;
    for (cList::Node* n = sorted->first->next; n; n = n->next) {
      // The row list is copied in; the copy shares its cells.
      cUnitList* row = SetSymbolCellData(n->item);
      rows->Add(row);
      ReleaseNodes(row, false);
      delete row;
    }
    delete sorted;
    return rows;
  } catch (...) {
    platform::ReportFailure("PrepareSymbolCells(cULList* pl)");
    return new cULList;
  }
}

void SetPathEndCells(cUnitList* row) {
  try {
    const int n = row->count;
    // A net page row [net, pin, part] has its end pin at n - 2 already; a
    // row from a part needs four cells before n - 2 is an end pin.
    const bool from_net = n > 0 && row->first->next->unit->Is(TYPE, Net);
    int i = 0;
    for (cULPart* p = row->first->next; p; p = p->next, ++i) {
      cUnit* c = p->unit;
      if (i == n - 2 && (n > 3 || (from_net && n > 2))) {
        if (!c->Is(TYPE, Pin)) continue;
        if (c->Is(IO, In))
          c->SetData(IP_BmpFile, Bitmap(BMP_TANSI_MIGI));
        else if (c->Is(IO, Out))
          c->SetData(IP_BmpFile, Bitmap(BMP_TANSI_HIDARI));
      } else if (i == n - 1 && c->Is(TYPE, Net)) {
        const char* end = nullptr;
        if (c->Is(PATHEND_TYPE, ET_Passed))
          end = BMP_PASSED;
        else if (c->Is(jLOGIC, LV_H))
          end = BMP_POW;
        else if (c->Is(jLOGIC, LV_L))
          end = BMP_GND;
        else if (c->Is(PATHEND_TYPE, ET_NonConnect))
          end = BMP_NET_NC;
        if (!end) continue;
        c->SetData(IP_BmpFile, Bitmap(end));
        c->SetData(IP_BmpWidth, WIDTH_60);
      }
    }
  } catch (...) {
    platform::ReportFailure("SetPathEndCells(cUnitList* ul)");
  }
}
