// The walks every family judge shares: over the parts of the object list and
// over the pins of one part, each pin analysed before its rules are applied.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/list_text.h"
#include "core/object.h"
#include "core/pin_paths.h"
#include "devices/device_table.h"
#include "platform/platform.h"
#include "steps/judge/velmora/path_ends.h"

// Calls `judge` for every object of type "Part", in order. A failure ends the
// walk: the objects after it are not judged by this family.
template <class Judge>
void ForEachPart(cObjectList* objects, const char* signature, Judge judge) {
  try {
    for (cObject* o = objects->first->next; o; o = o->next)
      if (o->GetType() == Part) judge(o);
  } catch (const std::exception&) {
    platform::ReportFailure(signature);
  }
}

// Analyses every pin unit of the part in unit-list order and hands it, with
// its terms as they then stand, to `rules`.
template <class Rules>
void ForEachAnalysedPin(cObject* part, const cPathIndex& paths, Rules rules) {
  for (cULPart* p = part->units->first->next; p; p = p->next) {
    cUnit* pin = p->unit;
    if (!pin->Is(TYPE, Pin)) continue;
    rules(pin, AnalysePinPaths(pin, paths));
  }
}

// Expected-word texts shared by several families.
inline const std::string kOutputWords = std::string(EK_o_IC) + "|" + EK_io_IC;
inline const std::string kInputWords = std::string(EK_i_IC) + "|" + EK_io_IC;
inline const std::string kHighWords = std::string(DirectH) + "|" + PU;
inline const std::string kLowWords = std::string(DirectL) + "|" + PD;

inline bool Holds(const std::string& terms, const char* word) { return terms.find(word) != std::string::npos; }

// Names the parts of a family that a walk passed over as not fitted, in one
// line: the pages show no record for them, so the user has to hear it here.
void WarnOfUnfitted(const char* family, const std::vector<std::string>& keys);

// Takes the parts whose MODEL the family's model table matches.
inline auto MatchedBy(const ModelTable& table) {
  return [&table](const cUnit* attributes) {
    std::string package;
    return ModelMatch(package, table, attributes->GetData(MODEL));
  };
}

// Calls `judge` for every fitted part that `takes` (given the part's
// attributes) accepts, in order; the family's parts not fitted are named
// once the walk is done.
template <class Takes, class Judge>
void ForEachFamilyPart(cObjectList* objects, const char* family, const char* signature, Takes takes,
                       Judge judge) {
  std::vector<std::string> unfitted;
  ForEachPart(objects, signature, [&](cObject* o) {
    if (!takes(o->attributes)) return;
    if (IsFitted(o->attributes))
      judge(o);
    else
      unfitted.push_back(o->attributes->GetData(KEY));
  });
  WarnOfUnfitted(family, unfitted);
}
