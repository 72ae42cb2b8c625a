// The warning of the family walks.
#include "steps/judge/velmora/judge_walk.h"

#include "core/text.h"

// Gathers the keys a family walk set aside as unfitted into a single warning box, and shows
// nothing when there are none.
void WarnOfUnfitted(const char* family, const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  platform::MessageBox(Warning, std::string("[velmora] ") + family + " not fitted (" + NamedFew(keys) +
                                    ") are not judged: the bill of materials gives them IMP 0; where one is "
                                    "fitted, correct its IMP there");
}
