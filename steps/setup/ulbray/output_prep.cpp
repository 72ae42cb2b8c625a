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
  const std::string r = ResultFolder(prm);
  // Each level is looked at just before it is made: a folder that stands
  // there already may be a link that leads out of the project.
  cProjectFolderGuard inside(prm);
  // One level each, from the top; a level that fails leaves the ones below
  // it unmakeable, so stop there (NqMkDir has named the folder).
  for (const std::string& folder :
       {r, r + DIR_HTML, r + DIR_HTML + DIR_DATA, r + DIR_HTML + DIR_DATA + DIR_IMAGES})
    if (!inside.Folder(folder) || !NqMkDir(folder)) return false;
  return true;
}

bool cUlbray::_Copy_SymbolImageFile(cUnit* prm) {
  const std::string source = PathParam(prm, AppDrive) + PathParam(prm, AppDir) + DIR_DATA + DIR_IMAGES;
  cUnitList* files = _AddSysLibFile(source, "*");
  const std::string target = ImageFolder(prm);
  bool ok = true;
  for (cULPart* p = files->first->next; p; p = p->next) {
    const std::string from = p->unit->GetData(FILEPATH);
    std::string drive, dir, fname, ext;
    platform::SplitPath(from, drive, dir, fname, ext);
    if (NqFileCopyReadWrite(from, target + fname + ext) != 0) ok = false;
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
  if (!cUlbray::_Make_ResultDir(m.PrjParam)) return 1;
  // From here on this run writes into the result folder. An earlier run's
  // top page would stand over the new pages of a run that stops before its
  // page step, so it goes now; the page step writes the new one last.
  if (!platform::RemoveFileOrReport("page cannot be removed", m.PrjParam->GetData(PG_RESULT))) return 1;
  if (!cUlbray::_Copy_SymbolImageFile(m.PrjParam)) return 1;
  return 0;
}
