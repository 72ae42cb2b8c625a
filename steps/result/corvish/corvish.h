// The result pages (program corvish), the last step of a run: the style
// sheet, the top page with every result, one page per part, pin and net, the
// all-units page, and opening the top page in the browser.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/pin_paths.h"
#include "core/project.h"
#include "core/step_frame.h"

// The file of a unit's page, below the result folder's HTML\, from its
// Linked; "" when the unit has no Linked or its page would lie outside the
// result folder.
std::string UnitPagePath(const std::string& result_folder, const cUnit* u);

// The top page: all results and the part tables of four reference types.
bool OutTXT_AllResultList(cUnitList* ua, cUnitList* allResults, const std::string& path);
// The all-units page in HTML\DATA\ (the pins' icon rows refreshed first).
bool OutTXT_ObjectListTop(cUnit* pd, cUnitList* ua);
// Opens the top page when the result type is "HTML".
void OpenResultPage(cUnit* pd);

// The page of every unit. The side menu, the pins of each device and the
// paths through each unit are worked out once for all pages, so a page costs
// what it shows, not the size of the design.
class cOutputObjectList {
 public:
  cOutputObjectList(cUnitList* ua, cULList* paths);
  // False when a page could not be written; the pages after it are not.
  bool OutTXT_ObjectList(cUnit* pd);

  std::string PStr_PinPage(cUnit* pin);
  std::string OStr_ObjectPage(cUnit* unit);
  std::string OStr_NetPage(cUnit* net);

 private:
  // The pins' icon rows are rebuilt before the first part or net page, as
  // every such page asks; the rows cannot change between pages.
  void RefreshIcons();
  std::string PartAndNetHead(cUnit* unit);

  cUnitList* ua_;
  std::string menu_;
  bool icons_fresh_ = false;
  cPathIndex pin_paths_;
  std::unordered_map<std::string, std::vector<cUnitList*>> paths_by_key_;
  std::unordered_map<std::string, std::vector<cUnit*>> pins_by_devkey_;
};

// The step's work: 1 when the page paths are missing or a page or the style
// sheet cannot be written (nothing is saved then).
int CorvishWork(cModel& m);
