// The strip units and stored paths of a run, and the simplification of a
// page's paths over them.
#include "steps/result/lib/strip_units.h"

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/path_list.h"
#include "core/text.h"

namespace {

const std::string& NotHitText() {
  static const std::string text = NotHit;
  return text;
}

using Value = const std::string* cStripUnit::*;

// The keys whose values a strip unit reads, and where it keeps them; a null
// place is a value read once and not kept.
struct ReadKey {
  Value kept;
  int slot;
};
enum Slot { kImp, kIo, kJLogic, kPathEnd, kRef, kSymbolWidth, kSlots };

const std::unordered_map<std::string, ReadKey>& StripKeys() {
  static const std::unordered_map<std::string, ReadKey> keys = {
      {KEY, {&cStripUnit::key, -1}},
      {TYPE, {&cStripUnit::type, -1}},
      {DEVKEY, {&cStripUnit::devkey, -1}},
      {PIN, {&cStripUnit::pin, -1}},
      {RTYPE, {&cStripUnit::rtype, -1}},
      {MODEL, {&cStripUnit::model, -1}},
      {Linked, {&cStripUnit::linked, -1}},
      {SymbolFile, {&cStripUnit::symbol_file, -1}},
      {IMP, {nullptr, kImp}},
      {IO, {nullptr, kIo}},
      {jLOGIC, {nullptr, kJLogic}},
      {PATHEND_TYPE, {nullptr, kPathEnd}},
      {REF, {nullptr, kRef}},
      {SymbolWidth, {nullptr, kSymbolWidth}},
  };
  return keys;
}

const char* EndBitmap(const std::string& pathend_type, const std::string& jlogic) {
  if (pathend_type == ET_Passed) return BMP_PASSED;
  if (jlogic == LV_H) return BMP_POW;
  if (jlogic == LV_L) return BMP_GND;
  if (pathend_type == ET_NonConnect) return BMP_NET_NC;
  return nullptr;
}

}  // namespace

int cStripUnits::KeyId(const std::string& key) {
  return key_ids_.emplace(key, static_cast<int>(key_ids_.size())).first->second;
}

const cStripUnit* cStripUnits::Of(const cUnit* u) {
  auto found = units_.find(u);
  if (found != units_.end()) return &found->second;
  // One pass over the entries: a unit has a few dozen, and looking up each
  // value by key would walk them once per value.
  const auto& keys = StripKeys();
  cStripUnit s;
  const std::string* slots[kSlots];
  for (const auto& k : keys) {
    if (k.second.kept)
      s.*k.second.kept = &NotHitText();
    else
      slots[k.second.slot] = &NotHitText();
  }
  for (const cInfo* e = u->first->next; e; e = e->next) {
    auto slot = keys.find(e->CAT);
    if (slot == keys.end()) continue;
    // The first entry with a key is its value, as GetData reads it.
    const std::string*& place = slot->second.kept ? s.*slot->second.kept : slots[slot->second.slot];
    if (place == &NotHitText()) place = &e->VAL;
  }
  s.key_id = KeyId(*s.key);
  s.devkey_id = KeyId(*s.devkey);
  s.width = String2Int(*slots[kSymbolWidth]);
  s.is_ref = *s.type == Ref;
  s.is_pin = *s.type == Pin;
  s.is_net = *s.type == Net;
  s.open = *slots[kImp] == "0";
  const std::string& rtype = *s.rtype;
  s.passive = rtype == RT_R || rtype == RT_L || rtype == RT_C;
  s.drawn_as_ic = s.is_ref && (rtype == RT_U || rtype == RT_Q || rtype == RT_X);
  s.span = rtype == RT_IC || rtype == RT_U || rtype == RT_X ? cStripUnit::Span::kIc
           : rtype == RT_CN                                 ? cStripUnit::Span::kConnector
                                                            : cStripUnit::Span::kNone;
  s.io = *slots[kIo] == In ? cStripUnit::Io::kIn : *slots[kIo] == Out ? cStripUnit::Io::kOut : cStripUnit::Io::kOther;
  s.end_bitmap = EndBitmap(*slots[kPathEnd], *slots[kJLogic]);
  s.labelled = (s.is_pin && *s.pin != NotHit) || s.is_ref;
  if (s.is_pin)
    AppendHtmlEscaped(s.label, *s.pin);
  else if (s.is_ref)
    AppendHtmlEscaped(s.label, *slots[kRef]);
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
        [](const cStripUnit* a, const cStripUnit* b) { return a->key_id == b->key_id; });
    if (detour) continue;
    if (kept != i) std::swap(paths[kept], paths[i]);
    ++kept;
  }
  paths.resize(kept);
}
