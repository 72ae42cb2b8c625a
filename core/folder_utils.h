// Folder and file utilities of the setup and page steps: making the backup
// and result folders, listing the application's bitmaps and copying them
// into a result folder, and the check that a folder written into lies
// inside the project folder.
#pragma once

#include <string>
#include <unordered_set>

#include "core/unit_list.h"

// Makes the folder `path` (one level; a trailing separator is allowed) unless
// it exists. False, after the failure line naming the folder and the
// system's reason, when the folder is not there afterwards; callers end the
// step then.
bool NqMkDir(const std::string& path);

// Copies the file `orgfpath` byte for byte to `newfpath`. The source is opened
// first, so a missing source leaves any target untouched; a copy that fails
// once the target is opened removes the target. Returns 0, or 255 after the
// failure line naming the file that failed and the system's reason.
int NqFileCopyReadWrite(const std::string& orgfpath, const std::string& newfpath);

// A new list with one unit (FTYPE "SYS", FILEPATH folder + name) per file
// below `folder`, subfolders included, in name order with a subfolder's files
// where the subfolder stands. `folder` ends with a separator; `pattern` "*"
// takes every file. A missing folder gives an empty list.
cUnitList* _AddSysLibFile(const std::string& folder, const std::string& pattern);

// True for a folder text that, joined to the project folder, names a place
// outside it: an absolute path, or one with a ".." part ("..\",
// "result\..\..\x\"). A run writes only inside its project folder.
bool LeavesProjectFolder(const std::string& path);

// The check of every folder the output preparation and the page writers
// write into: joined from the parameters (PrjDrive, PrjDir, ResultPath, the
// page paths), with the links of the folders that exist followed, it must
// lie inside the project folder (PrjDrive + PrjDir, which the frame has
// found to be the folder of the command line). Each folder text is looked
// at once.
class cProjectFolderGuard {
 public:
  explicit cProjectFolderGuard(const cUnit* prm);
  // True when `folder` lies inside the project folder; otherwise false after
  // the failure line naming the folder, where it leads, and the project
  // folder.
  bool Folder(const std::string& folder);
  // The same for the folder that holds the file `path`.
  bool FileFolder(const std::string& path);

 private:
  std::string project_, resolved_project_;
  bool project_found_ = false;
  std::unordered_set<std::string> inside_;
};
