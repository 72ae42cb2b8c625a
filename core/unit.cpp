// Unit records: lookups walk the entries from the sentinel, the first match
// wins, and nothing is ever removed.
#include "core/unit.h"

#include <cstring>
#include <utility>

#include "core/keys.h"

cInfo::cInfo(std::string act, std::string cat, std::string val)
    : CAT(std::move(cat)), VAL(std::move(val)), ACT(std::move(act)) {}

cUnit::cUnit() : first(new cInfo), last(first) {}

cInfo* cUnit::Find(std::string_view cat) const {
  // Many keys share a length ("KEY", "PIN", "REF"), so the first byte is
  // tested before the whole text: most entries are passed without a memcmp.
  const size_t n = cat.size();
  for (cInfo* i = first->next; i; i = i->next) {
    const std::string& c = i->CAT;
    if (c.size() == n && (n == 0 || (c[0] == cat[0] && std::memcmp(c.data(), cat.data(), n) == 0))) return i;
  }
  return nullptr;
}

const std::string& NotHitText() {
  static const std::string text = NotHit;
  return text;
}

const std::string& cUnit::DataRef(std::string_view cat) const {
  const cInfo* i = Find(cat);
  return i ? i->VAL : NotHitText();
}

std::string cUnit::GetData(const std::string& cat) const { return DataRef(cat); }

std::string cUnit::GetActData(const std::string& cat) const { return GetData(cat); }

bool cUnit::Is(std::string_view cat, std::string_view val) const {
  const cInfo* i = Find(cat);
  return i ? std::string_view(i->VAL) == val : val == NotHit;
}

void cUnit::SetData(const std::string& cat, const std::string& val) {
  if (cInfo* i = Find(cat)) {
    i->VAL = val;
    return;
  }
  AppendInfo(new cInfo(NotHit, cat, val));
}

void cUnit::SetActData(const std::string& cat, const std::string& act) {
  if (cInfo* i = Find(cat)) {
    i->ACT = act;
    return;
  }
  AppendInfo(new cInfo(act, cat, NotHit));
}

void cUnit::AddRange(const cUnit* u) {
  if (!u) return;
  for (cInfo* i = u->first->next; i; i = i->next) SetData(i->CAT, i->VAL);
}

void cUnit::AppendInfo(cInfo* info) {
  info->prev = last;
  info->next = nullptr;
  last->next = info;
  last = info;
  ++count;
}

void ZeroUnitStorage(void* storage) { std::memset(storage, 0, sizeof(cUnit)); }
