// The strip units and stored paths of a run, and the simplification of a
// page's paths over them.
#include "steps/result/lib/strip_units.h"

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/path_list.h"
#include "core/text.h"

namespace {

using Value = const std::string* cStripUnit::*;

// The keys whose values a strip unit reads, and where it keeps them; a null
// place is a value read once and not kept.
struct ReadKey {
  std::string_view key;
  Value kept;
  int slot;
};
enum Slot { kImp, kIo, kJLogic, kPathEnd, kRef, kSymbolWidth, kSlots };

const ReadKey kStripKeys[] = {
    {KEY, &cStripUnit::key, -1},
    {TYPE, &cStripUnit::type, -1},
    {DEVKEY, &cStripUnit::devkey, -1},
    {PIN, &cStripUnit::pin, -1},
    {RTYPE, &cStripUnit::rtype, -1},
    {MODEL, &cStripUnit::model, -1},
    {Linked, &cStripUnit::linked, -1},
    {SymbolFile, &cStripUnit::symbol_file, -1},
    {IMP, nullptr, kImp},
    {IO, nullptr, kIo},
    {jLOGIC, nullptr, kJLogic},
    {PATHEND_TYPE, nullptr, kPathEnd},
    {REF, nullptr, kRef},
    {SymbolWidth, nullptr, kSymbolWidth},
};

// The strip key an entry's key is, or null. Every entry of every unit drawn
// is asked, so the keys are sorted by length first: most entries are passed
// on their length alone.
const ReadKey* StripKey(const std::string& cat) {
  constexpr size_t kLongest = 16;
  struct ByLength {
    std::vector<const ReadKey*> of[kLongest + 1];
    ByLength() {
      for (const ReadKey& k : kStripKeys) of[k.key.size()].push_back(&k);
    }
  };
  static const ByLength keys;
  if (cat.size() > kLongest) return nullptr;
  for (const ReadKey* k : keys.of[cat.size()])
    if (k->key == cat) return k;
  return nullptr;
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
  return static_cast<int>(key_ids_.NumberOf(key));
}

const cStripUnit* cStripUnits::Of(const cUnit* u) {
  const uint32_t at = unit_at_.Find(u);
  if (at != cAddressMap::kNone) return &units_[at];
  // One pass over the entries: a unit has a few dozen, and looking up each
  // value by key would walk them once per value.
  cStripUnit s;
  const std::string* slots[kSlots];
  for (const ReadKey& k : kStripKeys) {
    if (k.kept)
      s.*k.kept = &NotHitText();
    else
      slots[k.slot] = &NotHitText();
  }
  for (const cInfo* e = u->first->next; e; e = e->next) {
    const ReadKey* k = StripKey(e->CAT);
    if (!k) continue;
    // The first entry with a key is its value, as GetData reads it.
    const std::string*& place = k->kept ? s.*k->kept : slots[k->slot];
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
  unit_at_.Insert(u, static_cast<uint32_t>(units_.size()));
  units_.push_back(std::move(s));
  return &units_.back();
}

const cStripPath& cStripUnits::Path(cUnitList* path) {
  const uint32_t at = path_at_.Find(path);
  if (at != cAddressMap::kNone) return paths_[at];
  cStripPath units;
  units.reserve(static_cast<size_t>(path->count));
  for (cULPart* p = path->first->next; p; p = p->next) units.push_back(Of(p->unit));
  path_at_.Insert(path, static_cast<uint32_t>(paths_.size()));
  paths_.push_back(std::move(units));
  return paths_.back();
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
