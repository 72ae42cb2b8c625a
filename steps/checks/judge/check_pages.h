// The pages of the whole-design checks, one per check in the result
// folder's HTML\DATA\, written by the judge step after all five checks ran
// and reached from the check records on the top result page.
#pragma once

#include <string>

#include "core/unit_list.h"
#include "platform/whole_files.h"

// Page texts in the frame of the result pages: a list table of the check's
// result list, or for the output collisions the verdict of the check record
// followed by a list table of the colliding pins. A builder that fails is
// reported and gives "".
std::string Str_MultGNDCheckPageAll(cUnitList* ua, cUnitList* allResults, cUnitList* result, bool fHTML);
std::string Str_NCCheckPageAll(cUnitList* ua, cUnitList* allResults, cUnitList* result, bool fHTML);
std::string Str_PowShortCheckPageAll(cUnitList* ua, cUnitList* allResults, cUnitList* result, bool fHTML);
std::string Str_IOCheckPageAll(cUnitList* ua, cUnitList* allResults, cULList* result, bool fHTML);
std::string Str_InputNCCheckPageAll(cUnitList* ua, cUnitList* allResults, cUnitList* result, bool fHTML);

// The writers: the page file `path` names emptied in the held `folder` that
// holds it, then the text written with "<br>" and a line end. False
// (reported, naming the file) when it cannot be written.
bool OutTXT_MultGNDCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                             const std::string& path);
bool OutTXT_NCCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                        const std::string& path);
bool OutTXT_PowShortCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                              const std::string& path);
bool OutTXT_IOCheckPage(cUnitList* ua, cUnitList* allResults, cULList* result, const platform::Folder& folder,
                        const std::string& path);
bool OutTXT_InputNCCheckPage(cUnitList* ua, cUnitList* allResults, cUnitList* result, const platform::Folder& folder,
                             const std::string& path);
