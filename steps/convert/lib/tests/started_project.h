// A project folder as the first step leaves it, for the converters' program
// tests: the seven list files in backup/ beside the project file, holding the
// project path parameters and nothing else.
#pragma once

#include <filesystem>
#include <string>

#include "core/keys.h"
#include "core/project.h"
#include "core/step_frame.h"

namespace ts {

// `folder` ends with "/"; the project file is folder + `project`. The lists
// are saved under `prefix`; `file_list` entries are saved with them.
inline void WriteStartedProject(const std::string& folder, const std::string& project,
                                const std::string& prefix, cUnitList* file_list = nullptr) {
  std::filesystem::create_directories(folder + "backup");
  cModel m;
  m.PrjParam->SetData(PrjPath, folder + project);
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, BACKUP_DIR);
  if (file_list) m.FileList->AddRange(file_list);
  cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                         m.AllResultList, prefix);
}

// True when any of the seven list files under `prefix` is in backup/.
inline bool AnyListFile(const std::string& folder, const std::string& prefix) {
  for (const char* f :
       {FN_PRJPARAM, FN_FILELIST, FN_UNITLIST, FN_CONLIST, FN_PATHLIST, FN_RULELIST, FN_ALLRESULTLIST})
    if (std::filesystem::exists(folder + "backup/" + prefix + f)) return true;
  return false;
}

}  // namespace ts
