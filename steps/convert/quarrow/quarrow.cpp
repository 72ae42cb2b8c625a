// The netlist step: one reader per netlist entry, its units and connections
// appended in file-list order.
#include "steps/convert/quarrow/quarrow.h"

#include "core/designator.h"
#include "core/keys.h"
#include "core/project.h"
#include "steps/convert/quarrow/netlist_reader.h"

bool cQuarrow::_link(cUnitList* FileList, cUnitList* UA, cConList* CA, cUnit* PrjParam) {
  const std::string folder = ProjectFolder(PrjParam);
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    cUnit* entry = p->unit;
    if (!entry->Is(FTYPE, NET)) continue;
    cNetFile* reader = new cNetFile;
    // An entry without SYMBOL gives the prefix "NotHit", as GetData reads it;
    // only an empty symbol makes the path the prefix.
    if (!reader->LoadNetFile(MakeAbsolutePath(entry->GetData(FILEPATH), folder),
                             entry->GetData(SYMBOL)))
      return false;
    CA->AddRange(reader->cl);
    UA->AddRange(reader->ul);
  }
  return true;
}
