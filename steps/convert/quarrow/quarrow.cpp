// The netlist step: one reader per netlist entry, its units and connections
// appended in file-list order.
#include "steps/convert/quarrow/quarrow.h"

#include "core/designator.h"
#include "core/keys.h"
#include "core/project.h"
#include "platform/platform.h"
#include "steps/convert/quarrow/netlist_reader.h"

namespace {

// A run without a netlist checks a board of no parts and finds it sound.
// The usual cause is a path written with "/", which starts a comment in a
// project file and so takes the rest of its line, or a misspelt kind.
void ReportNoNetlist(cUnit* PrjParam) {
  platform::MessageBox("Error", "[quarrow] *** error  " + PrjParam->GetData(PrjPath) +
                                    ": the project file names no netlist (no \"[+]\" record with FTYPE:NET); "
                                    "\"/\" starts a comment in a project file, so write its paths with \"\\\" "
                                    "(FILEPATH:nets\\board.net)");
}

}  // namespace

bool cQuarrow::_link(cUnitList* FileList, cUnitList* UA, cConList* CA, cUnit* PrjParam) {
  const std::string folder = ProjectFolder(PrjParam);
  bool any = false;
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    cUnit* entry = p->unit;
    if (!entry->Is(FTYPE, NET)) continue;
    any = true;
    cNetFile* reader = new cNetFile;
    // An entry without SYMBOL gives the prefix "NotHit", as GetData reads it;
    // only an empty symbol makes the path the prefix.
    if (!reader->LoadNetFile(MakeAbsolutePath(entry->GetData(FILEPATH), folder),
                             entry->GetData(SYMBOL)))
      return false;
    CA->AddRange(reader->cl);
    UA->AddRange(reader->ul);
  }
  if (!any) ReportNoNetlist(PrjParam);
  return any;
}
