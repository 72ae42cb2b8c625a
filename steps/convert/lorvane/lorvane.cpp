// The bill-of-materials step: read every bill of materials, merge the rows
// into the units by KEY, then hand each part's values to its pins.
#include "steps/convert/lorvane/lorvane.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "platform/platform.h"
#include "steps/convert/lib/lib_merge.h"
#include "steps/convert/lorvane/bom_reader.h"

bool cLorvane::Conv(cUnitList* FileList, cUnitList* UA, cUnit* PrjParam) {
  cULList* BomList = new cULList;
  if (!_link(FileList, PrjParam, BomList)) return false;
  Add_Lib2Unit(UA, BomList);
  _CopyRefDataToDevKey(UA);
  return true;
}

bool cLorvane::_link(cUnitList* FileList, cUnit* PrjParam, cULList* BomList) {
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, BOM)) continue;
    cPartFile* reader = new cPartFile;
    if (!reader->_LoadBomFile(p->unit, PrjParam)) return false;
    BomList->AddRange(reader->rows);
  }
  return true;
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
