// The check pages: the frame pieces of the result pages around one table,
// at the level of the result folder's HTML\DATA\.
#include "steps/checks/judge/check_pages.h"

#include <unordered_set>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "steps/checks/judge/design_checks.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/page_file.h"
#include "steps/result/lib/page_frame.h"
#include "steps/result/lib/tables.h"
#include "steps/result/lib/page_texts.h"

namespace {

// The column specs of the list tables; each item ends with a blank.
const char kGNDMultSpec[] = "KEY/KEY ALIAS/ALIAS jSIG/jSIG jLOGIC/jLOGIC jVOLT/jVOLT Linked/Linked ";
const char kNCCheckSpec[] = "MODEL/MODEL KEY/KEY PIN/PIN NAME/NAME Linked/Linked ";
const char kPowShortSpec[] = "KEY/KEY MODEL/MODEL LOGIC/LOGIC jLOGIC/jLOGIC Linked/Linked ";
const char kIOCheckSpec[] = "KEY/KEY MODEL/MODEL PIN/PIN NAME/NAME IO/IO Linked/Linked ";
const std::string kInputNCSpec =
    std::string("KEY/KEY PIN/PIN NAME/NAME IO/IO LOGIC/LOGIC jLOGIC/jLOGIC SIG/SIG jSIG/jSIG jVOLT/jVOLT ") +
    "PATH_TERMS/" + pagetext::PATH_RESULT_HEADER + " R_TERMS/" + pagetext::TERMS_DETAIL_HEADER + " Linked/Linked ";

std::string CheckPage(cUnitList* ua, bool fHTML, const char* title, const std::string& table) {
  const std::string shown_title = HtmlEscape(title);
  const std::string main = " " + std::string(68, '=') + " " + table + HTML_Ret(fHTML) + HTML_Ret(fHTML);
  return PStr_Header(fHTML, shown_title, RDATA) + Default_Header(fHTML, shown_title) +
         HTML_InnerHeader(fHTML,
                          HTML_MainHeader(fHTML, main) + HTML_SideHeader(fHTML, OStr_ObjectALL(ua, fHTML, RDATA))) +
         HTML_PageFooter(fHTML);
}

// A check page with the list table of its result list, every unit a row.
std::string ListPage(const char* signature, cUnitList* ua, cUnitList* result, bool fHTML, const char* page_title,
                     const char* table_title, const char* spec) {
  return GuardedText(signature, "", [&] {
    return CheckPage(ua, fHTML, page_title,
                     cTable::MakeTableDevice(result, nullptr, RDATA, HtmlEscape(table_title), spec));
  });
}

// The two outputs of every colliding path, in the order the check found the
// paths. A pin is listed once: the signal search finds a collision from both
// of its outputs, and an output may meet several others.
cUnitList* CollidingPins(cULList* collisions) {
  cUnitList* pins = new cUnitList;
  std::unordered_set<const cUnit*> listed;
  for (cUnitList* path = collisions->first->next; path; path = path->next) {
    if (!path->first->next || !path->first->next->next) continue;
    for (cUnit* pin : {path->first->next->next->unit, path->last->prev->unit})
      if (listed.insert(pin).second) pins->Add(pin);
  }
  return pins;
}

}  // namespace

std::string Str_MultGNDCheckPageAll(cUnitList* ua, cUnitList*, cUnitList* result, bool fHTML) {
  return ListPage("Str_MultGNDCheckPageAll(cUnitList* ua, cUnitList* all, cUnitList* ret, bool fHTML)", ua, result,
                  fHTML, kGNDMultText.title, pagetext::GND_MULT_PLACES, kGNDMultSpec);
}

std::string Str_NCCheckPageAll(cUnitList* ua, cUnitList*, cUnitList* result, bool fHTML) {
  return ListPage("Str_NCCheckPageAll(cUnitList* ua, cUnitList* all, cUnitList* ret, bool fHTML)", ua, result, fHTML,
                  kNCCheckText.title, pagetext::NC_PLACES, kNCCheckSpec);
}

std::string Str_PowShortCheckPageAll(cUnitList* ua, cUnitList*, cUnitList* result, bool fHTML) {
  return ListPage("Str_PowShortCheckPageAll(cUnitList* ua, cUnitList* all, cUnitList* ret, bool fHTML)", ua, result,
                  fHTML, kPowShortText.title, pagetext::SHORT_PLACES, kPowShortSpec);
}

std::string Str_IOCheckPageAll(cUnitList* ua, cUnitList* allResults, cULList* result, bool fHTML) {
  return GuardedText("Str_IOCheckPageAll(cUnitList* ua, cUnitList* all, cULList* ret, bool fHTML)", "", [&] {
    // The first record of the title: after a second run on the step's own
    // output that is the older verdict. Without one the table has no row.
    cUnit* record = allResults->SearchUnit(R_TITLE, kIOCheckText.title);
    // A verdict alone would leave the user searching the whole design for
    // the outputs that collide: they follow it, each linked to its page.
    return CheckPage(ua, fHTML, kIOCheckText.title,
                     cTable::MakePropTable(record, Check, R_JUDGE) +
                         cTable::MakeTableDevice(CollidingPins(result), nullptr, RDATA,
                                                 HtmlEscape(pagetext::IO_CHECK_PLACES), kIOCheckSpec));
  });
}

std::string Str_InputNCCheckPageAll(cUnitList* ua, cUnitList*, cUnitList* result, bool fHTML) {
  return ListPage("Str_InputNCCheckPageAll(cUnitList* ua, cUnitList* all, cUnitList* ret, bool fHTML)", ua, result,
                  fHTML, kInputNCText.title, kInputNCText.title, kInputNCSpec.c_str());
}

bool OutTXT_MultGNDCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                             const std::string& path) {
  return WritePage(folder, path, Str_MultGNDCheckPageAll(ua, allResults, result, true));
}

bool OutTXT_NCCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                        const std::string& path) {
  return WritePage(folder, path, Str_NCCheckPageAll(ua, allResults, result, true));
}

bool OutTXT_PowShortCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                              const std::string& path) {
  return WritePage(folder, path, Str_PowShortCheckPageAll(ua, allResults, result, true));
}

bool OutTXT_IOCheckPage(cUnitList* ua, cUnitList* allResults, cULList* result, const platform::Folder& folder,
                        const std::string& path) {
  return WritePage(folder, path, Str_IOCheckPageAll(ua, allResults, result, true));
}

bool OutTXT_InputNCCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                             const std::string& path) {
  return WritePage(folder, path, Str_InputNCCheckPageAll(ua, allResults, result, true));
}
