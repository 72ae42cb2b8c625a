// The file names of the unit pages: made from the units' keys by the judge
// preparation, and told from other files by the output preparation, which
// clears away the pages of an earlier run that this run will not write.
#pragma once

#include <string>

// A key as a page file name that is also a working href: every byte outside
// A-Z a-z 0-9 and ". _ -" becomes "~" and two upper-case hex digits, so "/"
// and the bytes of Japanese names can neither leave the result folder nor
// break a link. Ordinary keys stay as they are; the mapping is one-to-one.
std::string SafePageName(const std::string& key);

// The page file of the unit with that key: "EachDevice_" + the safe key +
// ".html".
std::string UnitPageName(const std::string& key);

// Whether `name` is of the form UnitPageName gives. A file of the user's
// named otherwise ("EachDevice_R1 (copy).html") is not.
bool IsUnitPageName(const std::string& name);
