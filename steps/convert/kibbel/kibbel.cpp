// The file-list step's work, run between the frame's load and save.
#include "steps/convert/kibbel/kibbel.h"

#include "core/keys.h"
#include "steps/convert/lib/other_file.h"

int cKibbel::Kibbel(cUnitList* FileList, cUnit* PrjParam) {
  cUnit* prj = new cUnit;
  prj->SetData(FTYPE, PRJ);
  // The path the first step recorded is used as it stands; a missing one
  // reads "NotHit" and fails to open like any other unreadable file.
  const std::string path = PrjParam->GetData(PrjPath);
  prj->SetData(FILEPATH, path);
  FileList->Add(prj);

  cOtherFile reader;
  if (!reader.LoadOtherFile(path, TAG_PLUS)) return 1;
  FileList->AddRange(reader.files);
  return 0;
}
