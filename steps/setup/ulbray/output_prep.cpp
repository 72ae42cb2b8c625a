// Result page paths, result folders and bitmap copies, made between the
// device judging and the whole-design checks.
#include "steps/setup/ulbray/output_prep.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/folder_utils.h"
#include "core/keys.h"
#include "core/page_names.h"
#include "core/project.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

namespace {

std::string ImageFolder(const cUnit* prm) {
  return ResultFolder(prm) + DIR_HTML + DIR_DATA + DIR_IMAGES;
}

// Removes from the held `folder` (`shown` in reports) the files that
// `is_ours` takes for files of the page step and that this run will not
// write again (`kept`). False after the line naming a file that could not
// be removed.
template <class IsOurs>
bool RemoveEarlierFiles(const platform::Folder& folder, const std::string& shown,
                        const std::unordered_set<std::string>& kept, IsOurs is_ours) {
  std::vector<std::string> names;
  if (!platform::ListFiles(folder, names)) return true;  // nothing listed, nothing of an earlier run to see
  for (const std::string& name : names) {
    if (!is_ours(name) || kept.count(name)) continue;
    if (!platform::RemoveFileOrReport(folder, name, "page cannot be removed", shown + name)) return false;
  }
  return true;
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
  std::unordered_set<std::string> copied;
  for (cULPart* p = files->first->next; p; p = p->next) {
    const std::string from = p->unit->GetData(FILEPATH);
    std::string drive, dir, fname, ext;
    platform::SplitPath(from, drive, dir, fname, ext);
    copied.insert(fname + ext);
    if (NqFileCopyReadWrite(from, *images, target + fname + ext) != 0) ok = false;
  }
  // A picture that the programs no longer ship would stand beside the ones
  // the pages show; only bitmaps go, the form of every picture they ship.
  // Programs without their bitmaps copy none, and the pictures there are
  // then the only ones the pages can show: they stay.
  const auto is_bitmap = [](const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0;
  };
  return (copied.empty() || RemoveEarlierFiles(*images, target, copied, is_bitmap)) && ok;
}

bool cUlbray::_Remove_EarlierPages(cUnit* prm, cUnitList* ua, cProjectFolderGuard& folders) {
  // An earlier run's top page would stand over the new pages of a run that
  // stops before its page step.
  const std::string top = prm->GetData(PG_RESULT);
  std::string name;
  const platform::Folder* html = folders.FileFolder(top, &name, "page cannot be removed");
  if (!html || !platform::RemoveFileOrReport(*html, name, "page cannot be removed", top)) return false;
  // The page of a part since renamed or removed would keep its old verdicts
  // beside the new pages. This run's units name theirs in Linked; a Linked
  // that names another folder keeps nothing here.
  const std::string data = ResultFolder(prm) + DIR_HTML + DIR_DATA;
  const platform::Folder* pages = folders.Folder(data);
  if (!pages) return false;
  std::unordered_set<std::string> kept;
  const std::string placeholder = PH_DATA_DIR;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    const std::string linked = p->unit->GetData(Linked);
    if (linked.compare(0, placeholder.size(), placeholder) == 0) kept.insert(linked.substr(placeholder.size()));
  }
  return RemoveEarlierFiles(*pages, data, kept, IsUnitPageName);
}

int UlbrayWork(cModel& m) {
  // The project parameter step refuses such a ResultPath in the project
  // file; a stage edited since must not send the pages, or the removals
  // below, outside the project folder either.
  if (LeavesProjectFolder(PathParam(m.PrjParam, ResultPath))) {
    platform::MessageBox("Error", "ulbray: the result folder ResultPath \"" + PathParam(m.PrjParam, ResultPath) +
                                      "\" of the project parameters leaves the project folder");
    return 1;
  }
  cUlbray::_MakePath_ResultFile(m.PrjParam);
  cProjectFolderGuard& folders = m.Folders();
  if (!cUlbray::_Make_ResultDir(m.PrjParam, folders)) return 1;
  platform::PauseForTests("images");
  // From here on this run writes into the result folder, which then shows
  // no earlier run's pages.
  if (!cUlbray::_Remove_EarlierPages(m.PrjParam, m.UA, folders)) return 1;
  if (!cUlbray::_Copy_SymbolImageFile(m.PrjParam, folders)) return 1;
  return 0;
}
