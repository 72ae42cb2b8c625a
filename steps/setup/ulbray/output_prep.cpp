// Result page paths, result folders and bitmap copies, made between the
// device judging and the whole-design checks.
#include "steps/setup/ulbray/output_prep.h"

#include <string>

#include "core/folder_utils.h"
#include "core/keys.h"
#include "core/project.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

namespace {

std::string ImageFolder(const cUnit* prm) {
  return ResultFolder(prm) + DIR_HTML + DIR_DATA + DIR_IMAGES;
}

}  // namespace

void cUlbray::_MakePath_ResultFile(cUnit* prm) {
  const std::string html = ResultFolder(prm) + DIR_HTML;
  const std::string data = html + DIR_DATA;
  cUnit pages;
  pages.SetData(PG_STYLE_CSS, data + PG_STYLE_CSS);
  pages.SetData(PG_RESULT, html + PG_RESULT);
  for (const char* page : {PG_ALL_DEVICE_TOP, PG_POW_SHORT, PG_IO_CHECK, PG_NC_CHECK,
                           PG_GND_MULT_LIST, PG_SPECIFIC_PATH, PG_NON_CONNECT_INPUT})
    pages.SetData(page, data + page);
  prm->AddRange(&pages);
}

bool cUlbray::_Make_ResultDir(cUnit* prm) {
  cProjectFolderGuard folders(prm);
  return _Make_ResultDir(prm, folders);
}

bool cUlbray::_Make_ResultDir(cUnit* prm, cProjectFolderGuard& folders) {
  const std::string r = ResultFolder(prm);
  // One level each, from the top, each made in the one above it as that
  // was opened and checked: a folder that stands there already may be a
  // link that leads out of the project. A level that fails leaves the ones
  // below it unmakeable, so stop there (it is named).
  for (const std::string& folder :
       {r, r + DIR_HTML, r + DIR_HTML + DIR_DATA, r + DIR_HTML + DIR_DATA + DIR_IMAGES})
    if (!folders.MakeFolder(folder)) return false;
  return true;
}

bool cUlbray::_Copy_SymbolImageFile(cUnit* prm) {
  cProjectFolderGuard folders(prm);
  return _Copy_SymbolImageFile(prm, folders);
}

bool cUlbray::_Copy_SymbolImageFile(cUnit* prm, cProjectFolderGuard& folders) {
  const std::string source = PathParam(prm, AppDrive) + PathParam(prm, AppDir) + DIR_DATA + DIR_IMAGES;
  cUnitList* files = _AddSysLibFile(source, "*");
  const std::string target = ImageFolder(prm);
  const platform::Folder* images = folders.Folder(target);
  if (!images) return false;
  bool ok = true;
  for (cULPart* p = files->first->next; p; p = p->next) {
    const std::string from = p->unit->GetData(FILEPATH);
    std::string drive, dir, fname, ext;
    platform::SplitPath(from, drive, dir, fname, ext);
    if (NqFileCopyReadWrite(from, *images, target + fname + ext) != 0) ok = false;
  }
  return ok;
}

int UlbrayWork(cModel& m) {
  // The project parameter step refuses such a ResultPath in the project
  // file; a stage edited since must not send the pages, or the removal of
  // the top page below, outside the project folder either.
  if (LeavesProjectFolder(PathParam(m.PrjParam, ResultPath))) {
    platform::MessageBox("Error", "ulbray: the result folder ResultPath \"" + PathParam(m.PrjParam, ResultPath) +
                                      "\" of the project parameters leaves the project folder");
    return 1;
  }
  cUlbray::_MakePath_ResultFile(m.PrjParam);
  cProjectFolderGuard& folders = m.Folders();
  if (!cUlbray::_Make_ResultDir(m.PrjParam, folders)) return 1;
  platform::PauseForTests("images");
  // From here on this run writes into the result folder. An earlier run's
  // top page would stand over the new pages of a run that stops before its
  // page step, so it goes now; the page step writes the new one last.
  const std::string top = m.PrjParam->GetData(PG_RESULT);
  std::string name;
  const platform::Folder* html = folders.FileFolder(top, &name, "page cannot be removed");
  if (!html) return 1;
  int error = 0;
  if (!platform::RemoveFile(*html, name, &error)) {
    platform::ReportFileError("page cannot be removed", top, error);
    return 1;
  }
  if (!cUlbray::_Copy_SymbolImageFile(m.PrjParam, folders)) return 1;
  return 0;
}
