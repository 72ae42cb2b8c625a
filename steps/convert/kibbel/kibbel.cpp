// The file-list step's work, run between the frame's load and save.
#include "steps/convert/kibbel/kibbel.h"

#include "core/keys.h"
#include "platform/platform.h"
#include "steps/convert/lib/other_file.h"

namespace {

// The kinds some step reads, compared as written: "NETT" or "net" is read by
// none, and the file it names would be left out without a word.
bool IsKnownKind(const cUnit* entry) {
  for (const char* kind : {PRJ, NET, BOM, ETC, DB})
    if (entry->Is(FTYPE, kind)) return true;
  return false;
}

// The entry as its record was written, "FTYPE:NETT,FILEPATH:a.net,".
std::string RecordText(const cUnit* entry) {
  std::string text;
  for (const cInfo* i = entry->first->next; i; i = i->next) text += i->CAT + ":" + i->VAL + ",";
  return text;
}

}  // namespace

int cKibbel::Kibbel(cUnitList* FileList, cUnit* PrjParam) {
  cUnit* prj = new cUnit;
  prj->SetData(FTYPE, PRJ);
  // The path the first step recorded is used as it stands; a missing one
  // reads "NotHit" and fails to open like any other unreadable file.
  const std::string path = PrjParam->GetData(PrjPath);
  prj->SetData(FILEPATH, path);
  FileList->Add(prj);

  cOtherFile reader;
  // The step reads no include, as it always has; the lines are named, so a
  // library named in an included file is not left out without a word.
  reader.name_includes_as = "[kibbel]";
  if (!reader.LoadOtherFile(path, TAG_PLUS)) return 1;
  // Only a warning: the run goes on with the entries that are read.
  for (cULPart* p = reader.files->first->next; p; p = p->next) {
    if (IsKnownKind(p->unit) || p->unit->first->next == nullptr) continue;  // ";;" names no file
    platform::MessageBox("Warning", "[kibbel] " + path + ": the file-list entry \"" + RecordText(p->unit) +
                                        "\" is of a kind no step reads (FTYPE PRJ, NET, BOM, ETC or DB); "
                                        "its file is left out");
  }
  FileList->AddRange(reader.files);
  return 0;
}
