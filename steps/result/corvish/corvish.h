// The result pages (program corvish), the last step of a run: the style
// sheet, the top page with every result, one page per part, pin and net, the
// all-units page, and opening the top page in the browser.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/folder_utils.h"
#include "core/pin_paths.h"
#include "core/project.h"
#include "core/step_frame.h"
#include "steps/result/lib/symbol_strips.h"

// The file of a unit's page, below the result folder's HTML\, from its
// Linked; "" when the unit has no Linked or its page would lie outside the
// result folder.
std::string UnitPagePath(const std::string& result_folder, const cUnit* u);
// The same from the unit's Linked.
std::string UnitPagePath(const std::string& result_folder, const std::string& linked);

// The top page's text: all results and the part tables of four reference
// types. The step writes it last.
std::string OutTXT_AllResultList(cUnitList* ua, cUnitList* allResults);

// The page of every unit and the all-units page. The side menu, the pins of
// each device and the paths through each unit are worked out once for all
// pages, so a page costs what it shows, not the size of the design; each
// page's own text is built into one text kept for the run and written with
// one open, beside the menu that every page shares.
class cOutputObjectList {
 public:
  cOutputObjectList(cUnitList* ua, cULList* paths);
  // False when a page could not be written; the pages after it are not.
  // Each page goes into its folder as `folders` holds it.
  bool OutTXT_ObjectList(cUnit* pd, cProjectFolderGuard& folders);
  // The all-units page in HTML\DATA\, with the pins' icon rows refreshed
  // first (once per run) and the menu of the unit pages.
  bool OutTXT_ObjectListTop(cUnit* pd, cProjectFolderGuard& folders);

  // The pages' texts up to the side menu, appended to `page`. True when the
  // page goes on with the menu and the end of its frame (FrameEndAfterMenu);
  // a page whose builder failed holds the failure text alone.
  bool PStr_PinPage(cUnit* pin, std::string& page);
  bool OStr_ObjectPage(cUnit* unit, std::string& page);
  bool OStr_NetPage(cUnit* net, std::string& page);

 private:
  // The pins' icon rows are rebuilt before the first part or net page and
  // before the all-units page, as each of them asks; the rows are made from
  // values no page changes, so one rebuild serves them all.
  void RefreshIcons();
  void PartAndNetHead(cUnit* unit, std::string& page);
  // The strips of the paths collected in stretches_.
  void Strips(std::string& page);

  cUnitList* ua_;
  // The side menu, the same on every unit page, goes to each file from here:
  // it is most of a page's bytes.
  std::string menu_;
  // What follows the menu on every unit page, the page file's end included.
  std::string page_end_;
  std::string page_;
  bool icons_fresh_ = false;
  // The stored paths holding a KEY, each once and in list order: on any unit
  // (a net page's paths) and on a unit that is not a net (a pin page's).
  struct cKeyedPaths {
    std::vector<cUnitList*> any, off_nets;
  };
  const cKeyedPaths& PathsWith(const cStripUnit* unit) const;

  // What the strips read of the model, made once per run; the pages also
  // take each unit's KEY, TYPE and Linked from it.
  cStripUnits strip_units_;
  // By the strip units' key_id.
  std::vector<cKeyedPaths> paths_by_key_;
  std::unordered_map<std::string, std::vector<cUnit*>> pins_by_devkey_;
  // A page's paths and rows; the lists keep their memory from page to page.
  std::vector<cPathStretch> stretches_;
  std::vector<cStripPath> strip_paths_;
  std::vector<cStripRow> strip_rows_;
};

// The top page as the step's work leaves it for after the save: its file,
// the folder that holds it (held open since the work checked it), its text,
// and the page to open then ("" when the result type is not "HTML").
struct cTopPage {
  std::string path, text, open;
  const platform::Folder* folder = nullptr;
};

// The step's work, every page but the top page: 1 when the page paths are
// missing, the earlier top page cannot be removed, or a page or the style
// sheet cannot be written (nothing is saved then, and the result folder
// holds no top page).
int CorvishWork(cModel& m, cTopPage& top);

// Writes the top page once the lists are saved, so that it stands only
// beside a finished run, and opens it when asked; removes a temporary of it
// that a killed page step left. 1 when it cannot be written.
int WriteTopPage(const cTopPage& top);
