// The filter comparison and its three text comparisons. Texts are compared
// as bytes: a double-byte character counts as two positions.
#include "core/compare.h"

#include <exception>
#include <vector>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"

int CompareStrMojiTanni(std::string me, std::string you) {
  try {
    if (me.size() > you.size()) return -1;
    for (size_t i = 0; i < me.size(); ++i)
      if (me[i] != '*' && me[i] != you[i]) return -1;
    return 0;
  } catch (...) {
    platform::ReportFailure("CompareStrMojiTanni");
    return 255;
  }
}

int CompareDRC(std::string rule, std::string _target) {
  try {
    if (rule.find('*') == std::string::npos) return rule == _target ? 0 : -1;
    std::vector<std::string> pieces;
    for (const std::string& piece : SplitAll(rule, '*'))
      if (!piece.empty()) pieces.push_back(piece);
    size_t found = 0;
    std::string rest = _target;
    for (const std::string& piece : pieces) {
      size_t pos = rest.find(piece);
      if (pos == std::string::npos) continue;  // a missing piece does not move on
      ++found;
      // The last character of the match stays, so the next piece may start
      // on it: "A*A" matches "A".
      rest = rest.substr(pos + piece.size() - 1);
    }
    return found == pieces.size() ? 0 : -1;
  } catch (...) {
    platform::ReportFailure("CompareDRC");
    return 255;
  }
}

int CompareDRCList(std::string rule, std::string _target) {
  try {
    std::string alternative;
    while (SplitNext(&rule, &alternative, " ") >= 0) {
      alternative = TrimRight(TrimLeft(alternative));
      if (CompareDRC(alternative, _target) == 0) return 0;
    }
    return -1;
  } catch (...) {
    platform::ReportFailure("CompareDRCList");
    return 255;
  }
}

int CompareUnit(cUnit* filter, cUnit* unit) {
  if (!filter || !unit) return -1;
  int entries = 0;
  int matched = 0;
  for (const cInfo* c = filter->first->next; c; c = c->next) {
    ++entries;
    const std::string value = unit->GetData(c->CAT);
    if (c->ACT == MARK_MOJITANNI) {
      if (CompareStrMojiTanni(c->VAL, value) == 0) ++matched;
    } else if (c->ACT == MARK_CONTAIN) {
      if (CompareDRCList(c->VAL, value) == 0) ++matched;
    } else {
      if (CompareDRC(c->VAL, value) != 0) return -1;
      ++matched;
    }
  }
  return matched == entries ? 0 : -1;
}
