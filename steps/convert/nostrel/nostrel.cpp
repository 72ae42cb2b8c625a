// The other-file step. It runs after the netlist and bill-of-materials steps
// because the library rows are merged into the units those steps made.
#include "steps/convert/nostrel/nostrel.h"

#include <string>

#include "core/designator.h"
#include "core/keys.h"
#include "core/project.h"
#include "steps/convert/lib/lib_merge.h"
#include "steps/convert/lib/other_file.h"

bool cNostrel::_link(cUnit* PrjParam, cUnitList* FileList, cUnitList* UA, cConList* CA,
                     cULList* RuleList) {
  const std::string folder = ProjectFolder(PrjParam);
  const std::string heads = std::string(TAG_AMP) + TAG_GT + TAG_AT + TAG_INCLUDE;
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, ETC)) continue;
    cOtherFile* reader = new cOtherFile;
    reader->name_unread_as = "[nostrel]";
    // An entry without FILEPATH names "NotHit" in the project folder and
    // fails like any file that cannot be opened.
    if (!reader->LoadOtherFile(MakeAbsolutePath(p->unit->GetData(FILEPATH), folder), heads))
      return false;
    CA->AddRange(reader->cons);
    Add_Lib2Unit(UA, reader->libs);
    RuleList->AddRange(reader->rules);
  }
  return true;
}
