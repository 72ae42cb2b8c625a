// The strip units and stored paths of a run, and the simplification of a
// page's paths over them.
#include "steps/result/lib/strip_units.h"

#include "core/keys.h"
#include "core/path_list.h"
#include "core/text.h"

namespace {

const std::string& NotHitText() {
  static const std::string text = NotHit;
  return text;
}

using Value = const std::string* cStripUnit::*;

// The keys whose values a strip unit holds.
const std::unordered_map<std::string, Value>& StripKeys() {
  static const std::unordered_map<std::string, Value> keys = {
      {KEY, &cStripUnit::key},
      {TYPE, &cStripUnit::type},
      {DEVKEY, &cStripUnit::devkey},
      {PIN, &cStripUnit::pin},
      {RTYPE, &cStripUnit::rtype},
      {MODEL, &cStripUnit::model},
      {IMP, &cStripUnit::imp},
      {IO, &cStripUnit::io},
      {jLOGIC, &cStripUnit::jlogic},
      {PATHEND_TYPE, &cStripUnit::pathend_type},
      {REF, &cStripUnit::ref},
      {Linked, &cStripUnit::linked},
      {SymbolFile, &cStripUnit::symbol_file},
      {SymbolWidth, &cStripUnit::symbol_width},
  };
  return keys;
}

}  // namespace

const cStripUnit* cStripUnits::Of(const cUnit* u) {
  auto found = units_.find(u);
  if (found != units_.end()) return &found->second;
  // One pass over the entries: a unit has a few dozen, and looking up each
  // value by key would walk them once per value.
  const auto& keys = StripKeys();
  cStripUnit s;
  for (const auto& k : keys) s.*k.second = &NotHitText();
  for (const cInfo* e = u->first->next; e; e = e->next) {
    auto slot = keys.find(e->CAT);
    // The first entry with a key is its value, as GetData reads it.
    if (slot != keys.end() && s.*slot->second == &NotHitText()) s.*slot->second = &e->VAL;
  }
  s.width = String2Int(*s.symbol_width);
  s.is_ref = *s.type == Ref;
  s.is_pin = *s.type == Pin;
  s.is_net = *s.type == Net;
  s.pin_name = ReadPinName(*s.pin);
  return &units_.emplace(u, std::move(s)).first->second;
}

const cStripPath& cStripUnits::Path(cUnitList* path) {
  auto found = paths_.find(path);
  if (found != paths_.end()) return found->second;
  cStripPath units;
  units.reserve(static_cast<size_t>(path->count));
  for (cULPart* p = path->first->next; p; p = p->next) units.push_back(Of(p->unit));
  return paths_.emplace(path, std::move(units)).first->second;
}

void cStripUnits::Paths(const std::vector<cPathStretch>& stretches, std::vector<cStripPath>& out) {
  out.resize(stretches.size());
  for (size_t i = 0; i < stretches.size(); ++i) {
    const cPathStretch& s = stretches[i];
    const cStripPath& whole = Path(s.path);
    cStripPath& path = out[i];
    path.clear();
    for (int k = s.first; k <= s.last; ++k)
      path.push_back(whole[static_cast<size_t>(s.reversed ? s.last - (k - s.first) : k)]);
  }
}

void SimplifyStripPaths(std::vector<cStripPath>& paths) {
  const std::vector<bool> keep = UncontainedPaths(paths);
  size_t kept = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!keep[i]) continue;
    const bool detour = LeavesAndReturns(
        paths[i], [](const cStripUnit* u) { return u->is_ref; }, [](const cStripUnit* u) { return u->is_pin; },
        [](const cStripUnit* a, const cStripUnit* b) { return *a->key == *b->key; });
    if (detour) continue;
    if (kept != i) std::swap(paths[kept], paths[i]);
    ++kept;
  }
  paths.resize(kept);
}
