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

const std::string* ValueOf(const cUnit* u, const char* key) {
  const cInfo* i = u->Find(key);
  return i ? &i->VAL : &NotHitText();
}

}  // namespace

const cStripUnit* cStripUnits::Of(const cUnit* u) {
  auto found = units_.find(u);
  if (found != units_.end()) return &found->second;
  static const std::pair<const std::string* cStripUnit::*, const char*> kValues[] = {
      {&cStripUnit::key, KEY},
      {&cStripUnit::type, TYPE},
      {&cStripUnit::devkey, DEVKEY},
      {&cStripUnit::pin, PIN},
      {&cStripUnit::rtype, RTYPE},
      {&cStripUnit::model, MODEL},
      {&cStripUnit::imp, IMP},
      {&cStripUnit::io, IO},
      {&cStripUnit::jlogic, jLOGIC},
      {&cStripUnit::pathend_type, PATHEND_TYPE},
      {&cStripUnit::ref, REF},
      {&cStripUnit::linked, Linked},
      {&cStripUnit::symbol_file, SymbolFile},
  };
  cStripUnit s;
  for (const auto& v : kValues) s.*v.first = ValueOf(u, v.second);
  s.width = String2Int(*ValueOf(u, SymbolWidth));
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
