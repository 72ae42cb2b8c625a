// Folder and file utilities of the setup and page steps: making the backup
// and result folders, listing the application's bitmaps and copying them
// into a result folder, and the check that a folder written into lies
// inside the project folder.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/unit_list.h"
#include "platform/whole_files.h"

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
// The same into the held folder that holds `newfpath`, which names the copy.
int NqFileCopyReadWrite(const std::string& orgfpath, const platform::Folder& folder, const std::string& newfpath);

// A new list with one unit (FTYPE "SYS", FILEPATH folder + name) per file
// below `folder`, subfolders included, in name order with a subfolder's files
// where the subfolder stands. `folder` ends with a separator; `pattern` "*"
// takes every file. A missing folder gives an empty list.
cUnitList* _AddSysLibFile(const std::string& folder, const std::string& pattern);

// True for a folder text that, joined to the project folder, names a place
// outside it: an absolute path, or one with a ".." part ("..\",
// "result\..\..\x\"). A run writes only inside its project folder.
bool LeavesProjectFolder(const std::string& path);

// The folders a step writes into, each opened once and checked where it was
// opened: joined from the parameters (PrjDrive, PrjDir, ResultPath, the page
// paths), with the links of the folders that exist followed, it must lie
// inside the project folder (PrjDrive + PrjDir, which the frame has found to
// be the folder of the command line). Every file is then made, renamed and
// removed relative to the handle, so a folder swapped for a link during the
// run changes nothing outside the project. A folder text below the project
// folder's is opened from the held project folder; any other text (a stage
// edited by hand) is opened as it stands and refused where it leads out.
class cProjectFolderGuard {
 public:
  // The stage's project folder, opened here (a model made in memory).
  explicit cProjectFolderGuard(const cUnit* prm);
  // The project folder that the caller opened and checked to be the one the
  // stage names.
  cProjectFolderGuard(const cUnit* prm, platform::Folder project);
  // The held `folder`, opened the first time it is asked for; null after the
  // failure line naming the folder: where it leads and the project folder
  // when it lies outside, the system's reason when it cannot be opened.
  const platform::Folder* Folder(const std::string& folder);
  // The same for the folder that holds the file `path`, whose name in it
  // goes to `name` when given; a folder that cannot be opened is reported
  // as "`what`: path: reason", naming the file.
  const platform::Folder* FileFolder(const std::string& path, std::string* name = nullptr,
                                     const char* what = "file cannot be written");
  // Makes `folder` (one level, in its parent, which the guard opens) unless
  // it is there, and holds it. Null after the failure line.
  const platform::Folder* MakeFolder(const std::string& folder);

 private:
  // Opens `folder` without a report: 0, or the system's error number, or
  // kOutside.
  int Open(const std::string& folder, const platform::Folder*& held);
  // The failure line of a folder that lies outside the project folder,
  // naming where it leads.
  void ReportOutside(const std::string& folder, const platform::Folder& opened);
  static constexpr int kOutside = -100;
  std::string project_, project_key_;
  platform::Folder project_folder_;
  int project_error_ = 0;
  std::unordered_map<std::string, std::unique_ptr<platform::Folder>> held_;
};
