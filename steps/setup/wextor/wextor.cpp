// The first step's work: the path parameters, the backup folder and the first
// save of the seven (mostly empty) list files.
#include "steps/setup/wextor/wextor.h"

#include "core/folder_utils.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/step_frame.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/project_lock.h"

std::string ResolveProjectPath(const std::string& arg, const std::string& cwd) {
  std::string path = DeleteDblColon(arg);
  if (!platform::IsRelativePath(path) || cwd.empty()) return path;
  return cwd.back() == '/' ? cwd + path : cwd + "/" + path;
}

std::string WithoutHostQuotes(const std::string& arg) {
  // A host quotes a path that may hold blanks; the quotes are no part of it.
  if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') return arg.substr(1, arg.size() - 2);
  return arg;
}

void SetPathParams(cUnit* PrjParam, const cPrjCtrl& app, const cPrjCtrl& prj) {
  // The drive is empty on Linux; it is stored all the same (as "NON") so the
  // later steps' save finds PrjDrive and joins the backup folder from the
  // project's folder rather than from BUPath alone.
  PrjParam->SetData(AppPath, app.GetPath());
  PrjParam->SetData(AppDrive, app.GetDrive());
  PrjParam->SetData(AppDir, app.GetDir());
  PrjParam->SetData(AppFilename, app.GetFname());
  PrjParam->SetData(AppExt, app.GetExt());
  PrjParam->SetData(PrjPath, prj.GetPath());
  PrjParam->SetData(PrjDrive, prj.GetDrive());
  PrjParam->SetData(PrjDir, prj.GetDir());
  PrjParam->SetData(PrjFilename, prj.GetFname());
  PrjParam->SetData(PrjExt, prj.GetExt());
}

bool PathFitsListFiles(const cPrjCtrl& path, const std::string& what) {
  // Each part is stored as a value of its own: a file named "CAT:x.prj" is
  // harmless in the whole path but not as PrjFilename.
  for (const std::string& part : {path.GetPath(), path.GetDrive(), path.GetDir(), path.GetFname(), path.GetExt()}) {
    const std::string fault = ListKeyFault(part);
    if (fault.empty()) continue;
    platform::MessageBox("Error", "[wextor] *** error  " + what + " \"" + ShownListText(path.GetPath()) +
                                      "\" holds " + fault + ", which the list files cannot keep; rename or move it");
    return false;
  }
  return true;
}

const platform::Folder* MakeBackupDir(cUnit* PrjParam, cProjectFolderGuard& folders) {
  PrjParam->SetData(BUPath, BACKUP_DIR);
  return folders.MakeFolder(BackupFolder(PrjParam));
}

int Wextor(const std::string& app_path, const std::string& prj_arg, const std::string& prefix,
           const std::string& cwd) {
  // The lists a framed step would load start empty here; the object list
  // stays empty and is not saved.
  cModel m;
  cPrjCtrl prj, app;
  prj.Set_AppPath(ResolveProjectPath(prj_arg, cwd));
  app.Set_AppPath(app_path);
  // Checked before the backup folder is made: a refused run leaves nothing.
  if (!PathFitsListFiles(prj, "the project file path") || !PathFitsListFiles(app, "the program path")) return 1;
  // A folder named without its closing "/" would have the backup folder made
  // beside it, in the folder above. A missing file is named by the next
  // step, which reads it.
  if (platform::FileExists(prj.GetPath()) && !platform::IsRegularFile(prj.GetPath())) {
    platform::MessageBox("Error", "[wextor] *** error  the project file " + platform::ShownPath(prj.GetPath()) +
                                      (platform::FolderExists(prj.GetPath())
                                           ? " is a folder, not a project file"
                                           : " is not a regular file, so not a project file"));
    return 1;
  }
  SetPathParams(m.PrjParam, app, prj);
  // Locked before anything is made in the project folder; a runner that
  // started this step holds the lock already.
  if (!platform::HoldProjectLock("wextor", ProjectFolder(m.PrjParam) + BACKUP_DIR)) return 1;
  // Made in the project folder held open, and refused when it is a link out
  // of the project, which would take every step's list files outside it.
  const platform::Folder* backup = MakeBackupDir(m.PrjParam, m.Folders());
  if (!backup) return 1;

  // The same save as every later step's, which names a file it cannot write.
  if (!cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                              m.RuleList, m.AllResultList, *backup, BackupFolder(m.PrjParam), prefix))
    return 1;
  return 0;
}
