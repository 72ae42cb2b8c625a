// The project-parameter step's work, run between the frame's load and save.
#include "steps/convert/rindle/rindle.h"

#include "core/keys.h"
#include "core/project.h"
#include "steps/convert/lib/other_file.h"

bool _PrjFile2PrjParam(cUnitList* FileList, cUnit* PrjParam, cULList* TableList) {
  // Without a "PRJ" entry the placeholder's FILEPATH reads "NotHit", which
  // fails to open and ends the step.
  cUnit* prj = FileList->SearchUnit(FTYPE, PRJ);
  cOtherFile reader;
  reader.name_included_params_as = "[rindle]";
  // The file-list step reads the "[+]" lines and names the "[include]" ones.
  reader.name_unread_as = "[rindle]";
  reader.name_overrides_as = "[rindle]";
  reader.read_by_others = std::string(TAG_PLUS) + TAG_INCLUDE;
  if (!reader.LoadOtherFile(prj->GetData(FILEPATH), std::string(TAG_PARAM) + TAG_TB)) return false;
  PrjParam->AddRange(reader.prjparam);
  TableList->AddRange(reader.tb);
  return true;
}

int Rindle(cUnitList* FileList, cUnit* PrjParam) {
  // The table list and the default terminal are made for the calls and never
  // saved: they change no output.
  if (!_PrjFile2PrjParam(FileList, PrjParam, new cULList)) return 1;
  cPrjCtrl::_PrjParam2DefaultTerm(PrjParam, new cUnit);
  return 0;
}
