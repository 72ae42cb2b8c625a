// The netlist reader. A netlist holds a packages section (package!device;
// designator) and a nets section (net; ref.pin ref.pin ...); the nets are read
// first because the packages give MODEL to the units the nets created.
#include "steps/convert/quarrow/netlist_reader.h"

#include <fstream>
#include <initializer_list>
#include <utility>

#include "core/designator.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

constexpr char kNetHead[] = "[File2Net]";

// A new unit with the entries set in the given order, appended to `ul`.
cUnit* AppendUnit(cUnitList* ul,
                  std::initializer_list<std::pair<const char*, const std::string*>> entries) {
  cUnit* u = new cUnit;
  for (const auto& e : entries) u->SetData(e.first, *e.second);
  ul->Add(u);
  return u;
}

}  // namespace

cUnit* AddNet(cUnitList* ul, const std::string& key, const std::string& devkey,
              const std::string& type, const std::string& alias) {
  return AppendUnit(ul, {{KEY, &key}, {DEVKEY, &devkey}, {TYPE, &type}, {ALIAS, &alias}});
}

cUnit* AddPin(cUnitList* ul, const std::string& key, const std::string& devkey,
              const std::string& type, const std::string& rtype, const std::string& refnum,
              const std::string& ref, const std::string& pin) {
  return AppendUnit(ul, {{KEY, &key},
                         {DEVKEY, &devkey},
                         {TYPE, &type},
                         {RTYPE, &rtype},
                         {REFNUM, &refnum},
                         {REF, &ref},
                         {PIN, &pin}});
}

cUnit* AddRefUnit(cUnitList* ul, const std::string& key, const std::string& devkey,
                  const std::string& type, const std::string& rtype, const std::string& refnum,
                  const std::string& ref) {
  return AppendUnit(ul, {{KEY, &key},
                         {DEVKEY, &devkey},
                         {TYPE, &type},
                         {RTYPE, &rtype},
                         {REFNUM, &refnum},
                         {REF, &ref}});
}

cUnit* SearchRefUnit(cUnitList* ul, const std::string& ref) {
  for (cULPart* p = ul->first->next; p; p = p->next)
    if (p->unit->Is(TYPE, Ref) && p->unit->Is(REF, ref)) return p->unit;
  return NewPlaceholderUnit();
}

bool cNetFile::LoadNetFile(const std::string& fname, const std::string& sym) {
  path = fname;
  symbol = sym;
  ul = new cUnitList;
  cl = new cConList;
  ref_units_.clear();
  by_ref_.clear();
  unit_lines_.clear();
  net_cons_.clear();
  if (!File2Net(fname)) return false;
  // A file without sections, with empty ones, or whose line ends were lost
  // gives a design without parts that passes every check.
  if (ul->count == 0) {
    platform::MessageBox("Error", std::string(kNetHead) + " *** error  " + platform::ShownPath(fname) +
                                      ": not a netlist; no net and no part was read from it");
    return false;
  }
  return File2Package(fname);
}

bool cNetFile::File2Net(const std::string& fname) {
  std::ifstream in;
  platform::OpenIn(in, fname);
  if (!in.is_open()) {
    platform::ReportUnopenedInput(kNetHead, fname);
    return false;
  }
  bool in_section = false;
  cUnit* net = nullptr;
  std::string line;
  bad_key_ = false;
  for (line_no_ = 1; platform::ReadLine(in, line); ++line_no_) {
    // Every line up to the end marker, the packages section's too, is read.
    if (!CheckNoNul(line, kNetHead, fname, line_no_)) return false;
    if (line.find(NL_NETS) != std::string::npos) {
      in_section = true;
      continue;
    }
    // An end marker ends the reading even before the nets section began.
    if (line.find(NL_END) != std::string::npos) break;
    if (in_section) net = _MakePinConNetRef(line, net);
    if (bad_key_) return false;
  }
  return true;
}

bool cNetFile::File2Package(const std::string& fname) {
  std::ifstream in;
  platform::OpenIn(in, fname);
  if (!in.is_open()) {
    platform::ReportUnopenedInput("[File2Package]", fname);
    return false;
  }
  bool in_section = false;
  std::string line;
  while (platform::ReadLine(in, line)) {
    if (line.find(NL_PACKAGES) != std::string::npos) {
      in_section = true;
      continue;
    }
    if (line.find(NL_NETS) != std::string::npos) break;
    if (in_section) _MakePart(line);
  }
  return true;
}

cUnit* cNetFile::_MakePinConNetRef(const std::string& buf, cUnit* net_prev) {
  try {
    cUnit* net = net_prev;
    std::string pins = buf;
    const size_t semi = buf.find(';');
    if (semi != std::string::npos) {
      std::string name = buf.substr(0, semi);
      const size_t sharp = name.find('#');
      if (sharp != std::string::npos) name.replace(sharp, 1, NET_SHARP);
      name = TrimRight(TrimLeft(name));
      const std::string key = Prefix() + "." + name;
      // The name is checked on its own too: "CAT:x" is harmless behind a
      // prefix but not as the ALIAS.
      if (!KeyFits(name) || !KeyFits(key)) return net_prev;
      net = AddNet(ul, key, key, Net, name);
      unit_lines_[net] = line_no_;
      pins = buf.substr(semi + 1);
    }
    // Pins before the first net line have no net to join; they are left out.
    if (!net) return nullptr;
    const std::string net_key = net->GetData(KEY);
    // Commas count as blanks. Empty tokens (double blanks, ", ", a blank
    // line) are skipped: taken as pins they would all be one pin "prefix."
    // that joins unrelated nets.
    for (const std::string& token : SplitAll(Replace(pins, ',', ' '), ' '))
      if (!token.empty() && !AddToken(token, net, net_key)) break;
    return net;
  } catch (...) {
    platform::ReportFailure("_MakePinConNetRef");
    return new cUnit;
  }
}

int cNetFile::LineOf(const cUnit* unit) const {
  auto it = unit_lines_.find(unit);
  return it == unit_lines_.end() ? 0 : it->second;
}

void cNetFile::Rekey(const std::unordered_map<std::string, std::string>& nets,
                     const std::unordered_map<std::string, std::string>& pins) {
  if (nets.empty() && pins.empty()) return;
  // A pin of a part keeps its key: only a token without a designator can
  // take a part's key, and so only such a pin is kept apart.
  auto own = [&](const cUnit* u) -> const std::unordered_map<std::string, std::string>* {
    if (u->Is(TYPE, Net)) return &nets;
    return u->Is(TYPE, Pin) && u->Is(REF, "") ? &pins : nullptr;
  };
  for (cULPart* p = ul->first->next; p; p = p->next) {
    const auto* keys = own(p->unit);
    if (!keys) continue;
    auto it = keys->find(p->unit->GetData(KEY));
    if (it == keys->end()) continue;
    p->unit->SetData(KEY, it->second);
    p->unit->SetData(DEVKEY, it->second);
  }
  // Each connection takes its net's and its pin's keys as they now stand.
  for (const auto& [c, pin] : net_cons_) {
    auto net = nets.find(c->keyA);
    if (net != nets.end()) c->SetKeyA(net->second);
    if (c->keyB != pin->GetData(KEY)) c->SetKeyB(pin->GetData(KEY));
  }
}

bool cNetFile::KeyFits(const std::string& text) {
  if (CheckListKey(text, kNetHead, path, line_no_)) return true;
  bad_key_ = true;
  return false;
}

bool cNetFile::AddToken(const std::string& token, cUnit* net, const std::string& net_key) {
  const std::string key = Prefix() + "." + token;
  const size_t dot = token.find('.');
  const std::string ref = dot == std::string::npos ? "" : token.substr(0, dot);
  const std::string pin_name = dot == std::string::npos ? token : token.substr(dot + 1);
  // REF and PIN are stored as values of their own, where "UnitNumber:J9"
  // would read back as a unit number.
  if (!KeyFits(ref) || !KeyFits(pin_name) || !KeyFits(key)) return false;
  const std::string devkey = dot == std::string::npos ? key : Prefix() + "." + ref;
  cUnit* pin = AddPin(ul, key, devkey, Pin, Ref2RefType(ref), Ref2RefNum(ref), ref, pin_name);
  by_ref_[ref].push_back(pin);
  cl->Add(net, pin, net_key, key);
  net_cons_.emplace_back(cl->last, pin);
  // A token without a designator names no part. One shared Ref unit of the
  // empty designator would wire every such pin to every other.
  if (ref.empty()) {
    unit_lines_[pin] = line_no_;
    return true;
  }
  cUnit*& part = ref_units_[ref];
  if (!part) {
    const std::string part_key = Prefix() + "." + ref;
    part = AddRefUnit(ul, part_key, part_key, Ref, Ref2RefType(ref), Ref2RefNum(ref), ref);
    by_ref_[ref].push_back(part);
  }
  cl->Add(part, pin, part->GetData(KEY), key);
  return true;
}

void cNetFile::_MakePart(const std::string& buf) {
  try {
    if (buf.find(';') == std::string::npos) return;
    std::string rest = buf, package, device, dropped;
    SplitNext(&rest, &package, "!");
    SplitNext(&rest, &device, ";");
    SplitNext(&rest, &dropped, " ");
    device = ListSafeText(trim(device));
    auto it = by_ref_.find(rest);
    if (it == by_ref_.end()) return;
    for (cUnit* u : it->second) {
      u->SetData(MODEL, device);
      if (u->Is(TYPE, Ref)) u->SetData(IMP, "1");
    }
  } catch (...) {
    platform::ReportFailure("_MakePart");
  }
}
