// The result-page step: writes every page of the result folder from the
// loaded model, then the frame saves the lists (with the refreshed icon rows).
#include "steps/result/corvish/corvish.h"

#include "core/folder_utils.h"
#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/whole_files.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/page_file.h"
#include "steps/result/lib/page_frame.h"
#include "steps/result/lib/page_order.h"
#include "steps/result/lib/page_scratch.h"
#include "steps/result/lib/page_texts.h"
#include "steps/result/lib/pin_icons.h"
#include "steps/result/lib/style_sheet.h"
#include "steps/result/lib/symbol_strips.h"
#include "steps/result/lib/tables.h"

namespace {

void Br(std::string& out, int times = 1) {
  while (times-- > 0) out += HTML_Ret(true);
}

// A rule between two line breaks above it and `after` below.
void Rule(std::string& out, int after) {
  Br(out, 2);
  out += "<hr/>\n";
  Br(out, after);
}

// A unit page's own text, framed up to its side menu, which the writer sends
// after it with FrameEndAfterMenu. True when the content was built; a
// builder that failed leaves the failure text alone.
template <class Content>
bool UnitPageText(std::string& page, const char* signature, const char* failure_text, const std::string& title,
                  Content content) {
  bool framed = false;
  GuardedAppend(page, signature, failure_text, [&] {
    AppendFrameStart(page, title, RDATA);
    content();
    AppendFrameEndToMenu(page);
    framed = true;
  });
  return framed;
}

// A literal column spec: "key/header " per column; the header is the key but
// where a pair gives another.
std::string Spec(std::initializer_list<std::pair<const char*, const char*>> columns) {
  std::string s;
  for (const auto& c : columns) s += std::string(c.first) + "/" + (c.second ? c.second : c.first) + " ";
  return s;
}

// A page's whole text from its builder; a builder that failed (reported)
// gives "", and its file is left empty.
template <class Build>
std::string BuiltPage(const char* signature, Build build) {
  std::string page;
  GuardedAppend(page, signature, "", [&] { build(page); });
  if (!page.empty()) EndPage(page);
  return page;
}

// Writes a page file with its whole text (which may be "").
bool WritePageText(cPageFile& file, const std::string& page) {
  if (!page.empty()) file.Write(page);
  return file.Close();
}

// The page of a writer that builds one page: the file is opened first, so a
// file that cannot be written ends the step before the page is built.
template <class Build>
bool WriteBuiltPage(const platform::Folder& folder, const std::string& path, const char* signature, Build build) {
  cPageFile file;
  if (!file.Open(folder, path)) return false;
  return WritePageText(file, BuiltPage(signature, build));
}

const std::string& PartTableSpec() {
  static const std::string spec = Spec({{KEY, nullptr},
                                        {MODEL, nullptr},
                                        {VALUE, nullptr},
                                        {MAKER, nullptr},
                                        {stDBHIT, COLH_DB_HIT},
                                        {Status, nullptr},
                                        {Linked, nullptr}});
  return spec;
}

}  // namespace

std::string UnitPagePath(const std::string& result_folder, const cUnit* u) {
  return UnitPagePath(result_folder, u->GetData(Linked));
}

std::string UnitPagePath(const std::string& result_folder, const std::string& linked) {
  if (linked == NotHit) return "";
  std::string path = result_folder + DIR_HTML;
  const size_t page_at = path.size();
  AppendReplaced(path, linked, PH_DATA_DIR, DIR_DATA);
  // Linked is a safe name when the judge preparation made it; a list file
  // edited by hand could still climb out of the result folder.
  size_t segment = page_at;
  for (size_t i = page_at; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '\\' && path[i] != '/') continue;
    if (i - segment == 2 && path[segment] == '.' && path[segment + 1] == '.') return "";
    segment = i + 1;
  }
  return path;
}

std::string OutTXT_AllResultList(cUnitList* ua, cUnitList* allResults) {
  return BuiltPage(
      "cPrjCtrl::OutTXT_AllResultList(cUnitList* ua, cUnitList* all, string fn)", [&](std::string& page) {
        AppendFrameStart(page, "Tarvex result page", RTOP);
        Br(page, 2);
        cTable::MakeTableDevice(page, allResults, nullptr, RTOP, pagetext::ALL_CHECK_RESULTS,
                                Spec({{R_CATEGORY, nullptr},
                                      {R_TITLE, nullptr},
                                      {R_TARGET, nullptr},
                                      {R_JUDGE, nullptr},
                                      {R_JOTAI, nullptr},
                                      {R_JOTAI_SHOSAI, nullptr},
                                      {R_KIKAKU, nullptr}}));
        Br(page);
        const std::vector<cUnitList*> parts = SelectUnitsByRTypes(ua, {RT_IC, RT_U, RT_CN, RT_X});
        const char* titles[] = {pagetext::ALL_IC, pagetext::ALL_UNITS, pagetext::ALL_CONNECTORS,
                                pagetext::ALL_OSCILLATORS};
        for (size_t i = 0; i < parts.size(); ++i)
          cTable::MakeTableDevice(page, parts[i], nullptr, RTOP, titles[i], PartTableSpec());
        Br(page, 4);
        AppendFrameEnd(page, OStr_ObjectALL(ua, true, RTOP));
      });
}

bool cOutputObjectList::OutTXT_ObjectListTop(cUnit* pd, cProjectFolderGuard& folders) {
  const std::string path = ResultFolder(pd) + DIR_HTML + DIR_DATA + PG_ALL_DEVICE_TOP;
  const platform::Folder* folder = folders.FileFolder(path, nullptr, "page cannot be written");
  if (!folder) return false;
  return WriteBuiltPage(*folder, path, "OutTXT_ObjectListTop(cUnit* pd, cUnitList* ua)", [&](std::string& page) {
    AppendFrameStart(page, "Top of all units", RDATA);
    Br(page, 2);
    RefreshIcons();
    cTable::MakeTableDevice(page, ua_, nullptr, RDATA, pagetext::ALL_STATUS,
                            Spec({{KEY, nullptr},
                                  {MODEL, nullptr},
                                  {VALUE, nullptr},
                                  {MAKER, nullptr},
                                  {stDBHIT, COLH_DB_HIT},
                                  {NAME, nullptr},
                                  {stLOGIC, nullptr},
                                  {stPOWLOGIC, PowStatus},
                                  {Linked, nullptr}}));
    Br(page, 2);
    AppendFrameEnd(page, menu_);
  });
}

cOutputObjectList::cOutputObjectList(cUnitList* ua, cULList* paths)
    : ua_(ua), menu_(OStr_ObjectALL(ua, true, RDATA)), page_end_(FrameEndAfterMenu()) {
  EndPage(page_end_);
  for (cUnitList* path = paths->first->next; path; path = path->next) {
    for (const cStripUnit* u : strip_units_.Path(path)) {
      if (static_cast<size_t>(u->key_id) >= paths_by_key_.size())
        paths_by_key_.resize(static_cast<size_t>(strip_units_.KeyIds()));
      cKeyedPaths& keyed = paths_by_key_[static_cast<size_t>(u->key_id)];
      if (keyed.any.empty() || keyed.any.back() != path) keyed.any.push_back(path);
      if (!u->is_net && (keyed.off_nets.empty() || keyed.off_nets.back() != path)) keyed.off_nets.push_back(path);
    }
  }
  for (cULPart* p = ua->first->next; p; p = p->next)
    if (p->unit->Is(TYPE, Pin)) pins_by_devkey_[p->unit->GetData(DEVKEY)].push_back(p->unit);
}

const cOutputObjectList::cKeyedPaths& cOutputObjectList::PathsWith(const cStripUnit* unit) const {
  static const cKeyedPaths none;
  const size_t id = static_cast<size_t>(unit->key_id);
  return id < paths_by_key_.size() ? paths_by_key_[id] : none;
}

void cOutputObjectList::RefreshIcons() {
  if (icons_fresh_) return;
  MakePathTermsIcons(ua_);
  icons_fresh_ = true;
}

bool cOutputObjectList::PStr_PinPage(cUnit* pin, std::string& page) {
  const std::string title = HtmlEscape(pin->GetData(KEY));
  return UnitPageText(page, "PStr_PinPage(cUnitList* ua, cUnit* u, cULList* pl)", "", title, [&] {
    page += HTML_MainFooter(true);
    Br(page, 2);
    cTable::MakePropTable(page, pin, "Status", pin->GetData(CF_PIN_STATUS));
    Br(page);
    cTable::MakePropTable(page, pin, "", pin->GetData(CF_PIN_DETAIL));
    Br(page);
    stretches_.clear();
    CollectPinPathStretches(pin, PathsWith(strip_units_.Of(pin)).off_nets, stretches_);
    Strips(page);
    page += HTML_MainFooter(true);
    Br(page, 2);
  });
}

void cOutputObjectList::Strips(std::string& page) {
  strip_units_.Paths(stretches_, strip_paths_);
  SimplifyStripPaths(strip_paths_);
  PrepareSymbolCells(strip_paths_, strip_rows_);
  PStr_SimplePath(page, strip_rows_, RDATA);
}

void cOutputObjectList::PartAndNetHead(cUnit* unit, std::string& page) {
  RefreshIcons();
  cTable::MakePropTable(page, unit, pagetext::RESULT, unit->GetData(CF_OB_STATUS));
  Br(page);
  cTable::MakePropTable(page, unit, pagetext::DEVICE_DETAIL, unit->GetData(CF_OB_DETAIL));
  Rule(page, 3);
}

bool cOutputObjectList::OStr_ObjectPage(cUnit* unit, std::string& page) {
  const std::string title = HtmlEscape(unit->GetData(DEVKEY));
  return UnitPageText(page, "OStr_ObjectPage(cUnitList* ua, cUnit* u)", "Error", title, [&] {
    PartAndNetHead(unit, page);
    cUnit* filter = new cUnit;
    filter->SetData(TYPE, Pin);
    // The pins of the device in unit-array order, as a walk of the array
    // would find them, then sorted by name.
    cUnitList pins;
    auto it = pins_by_devkey_.find(unit->GetData(DEVKEY));
    if (it != pins_by_devkey_.end())
      for (cUnit* p : it->second) pins.Add(p);
    SortPinsByName(&pins, "up");
    cTable::MakeTableDevice(page, &pins, filter, RDATA, pagetext::PIN_STATUS, unit->GetData(CF_OB_PINLIST));
    ReleaseNodes(&pins, false);
    ReleaseUnit(filter);
    Rule(page, 2);
  });
}

bool cOutputObjectList::OStr_NetPage(cUnit* net, std::string& page) {
  const std::string title = HtmlEscape(net->GetData(DEVKEY));
  return UnitPageText(page, "OStr_NetPage(cUnitList* ua, cUnit* u, cULList* pl)", "Error", title, [&] {
    PartAndNetHead(net, page);
    stretches_.clear();
    CollectNetPathStretches(net, PathsWith(strip_units_.Of(net)).any, stretches_);
    Strips(page);
    Rule(page, 2);
  });
}

bool cOutputObjectList::OutTXT_ObjectList(cUnit* pd, cProjectFolderGuard& folders) {
  const std::string folder = ResultFolder(pd);
  cPageFile file;
  for (cULPart* p = ua_->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    const cStripUnit* view = strip_units_.Of(u);
    const std::string path = UnitPagePath(folder, *view->linked);
    if (path.empty()) continue;
    // A Linked that names a subfolder could lead out through a link there;
    // each folder is checked once, when it is opened.
    const platform::Folder* held = folders.FileFolder(path, nullptr, "page cannot be written");
    if (!held || !file.Open(*held, path)) return false;
    // One text for every page, so its memory is taken once for the run.
    page_.clear();
    const bool framed =
        view->is_pin ? PStr_PinPage(u, page_) : view->is_net ? OStr_NetPage(u, page_) : OStr_ObjectPage(u, page_);
    if (framed) {
      file.Write({page_, menu_, page_end_});
    } else {
      EndPage(page_);
      file.Write(page_);
    }
    if (!file.Close()) return false;
  }
  return true;
}

int CorvishWork(cModel& m, cTopPage& top) {
  cUnit* pd = m.PrjParam;
  for (const char* page : {PG_STYLE_CSS, PG_RESULT}) {
    if (pd->Is(page, NotHit)) {
      // The output preparation stores the page paths; without it there is
      // no result folder to write into.
      platform::MessageBox("Error", std::string("page path missing from the project parameters: ") + page);
      return 1;
    }
  }
  // The top page of an earlier run goes before anything is written, and this
  // run's is written after the step's save: a result folder holding
  // Result.html holds the pages of one page step that finished, never a
  // failed run's pages mixed with older ones.
  top.path = pd->GetData(PG_RESULT);
  const std::string sheet = pd->GetData(PG_STYLE_CSS);
  // The page paths come from the stage: the output preparation made them
  // inside the project, but a stage edited since may name any folder. Each
  // folder is held from its check on, the top page's until after the save.
  cProjectFolderGuard& folders = m.Folders();
  std::string top_name;
  top.folder = folders.FileFolder(top.path, &top_name, "page cannot be written");
  const platform::Folder* sheet_folder = top.folder ? folders.FileFolder(sheet, nullptr, "page cannot be written")
                                                    : nullptr;
  if (!sheet_folder || !folders.Folder(ResultFolder(pd) + DIR_HTML + DIR_DATA)) return 1;
  if (!platform::RemoveFileOrReport(*top.folder, top_name, "page cannot be removed", top.path)) return 1;
  platform::PauseForTests("pages");
  if (!WriteStyleSheet(true, *sheet_folder, sheet)) return 1;
  platform::ConsoleOut("OutTXT_AllResultListHTML\n");
  // Its text is made here, before the unit pages refresh the pins' icons, and
  // kept for the end.
  top.text = OutTXT_AllResultList(m.UA, m.AllResultList);
  platform::ConsoleOut("OutTXT_ObjectList\n");
  cOutputObjectList pages(m.UA, m.PathList);
  if (!pages.OutTXT_ObjectList(pd, folders)) return 1;
  platform::ConsoleOut("OutTXT_ObjectListTop\n");
  if (!pages.OutTXT_ObjectListTop(pd, folders)) return 1;
  if (pd->Is(ResultType, HTML)) top.open = ResultFolder(pd) + DIR_HTML + PG_RESULT;
  return 0;
}

int WriteTopPage(const cTopPage& top) {
  std::string drive, folder, fname, ext;
  platform::SplitPath(top.path, drive, folder, fname, ext);
  const std::string name = fname + ext;
  platform::PauseForTests("top-page");
  // A page step killed while it wrote the top page left its temporary.
  platform::RemoveLeftoverTemporaries(*top.folder, {name});
  // Written beside its place and renamed in, so a top page stands only
  // whole: a full disk or a stop while it is written leaves none.
  const std::string temporary = platform::TemporaryName(name);
  const platform::TemporaryFiles cleanup(*top.folder, {temporary});
  cPageFile file;
  if (!file.Open(*top.folder, drive + folder + temporary) || !WritePageText(file, top.text)) return 1;
  int error = 0;
  if (!platform::RenameFile(*top.folder, temporary, name, &error)) {
    platform::ReportFileError("page cannot be written", top.path, error);
    return 1;
  }
  if (!top.open.empty()) platform::OpenPage(top.open);
  return 0;
}
