// The netlist step: one reader per netlist entry, its units and connections
// appended in file-list order, once every key names one thing.
#include "steps/convert/quarrow/quarrow.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/designator.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/convert/quarrow/netlist_reader.h"

namespace {

// A run without a netlist checks a board of no parts and finds it sound.
// The usual cause is a path written with "/", which starts a comment in a
// project file and so takes the rest of its line, or a misspelt kind.
void ReportNoNetlist(cUnit* PrjParam) {
  platform::MessageBox("Error", "[quarrow] *** error  " + PrjParam->GetData(PrjPath) +
                                    ": the project file names no netlist (no \"[+]\" record with FTYPE:NET); "
                                    "\"/\" starts a comment in a project file, so write its paths with \"\\\" "
                                    "(FILEPATH:nets\\board.net)");
}

struct ReadNetlist {
  cNetFile* reader;
  std::string symbol;  // as the file list gives it
};

// Parts of two netlists with one key prefix (the same SYMBOL, or none, on
// both) whose designators meet are one part to every later step: their pins
// pile up under one Ref unit and every rule is judged twice on them, as NG.
// Keys are compared whole, since a designator holds no "." and so a part's
// key is told apart from another prefix's. False after the failure line.
bool PartsKeepTheirOwnKeys(const std::vector<ReadNetlist>& read) {
  std::unordered_map<std::string, size_t> made_by;  // part KEY -> netlist
  for (size_t i = 0; i < read.size(); ++i) {
    size_t other = read.size();
    std::vector<std::string> shared;
    for (cULPart* p = read[i].reader->ul->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Ref)) continue;
      const auto [at, fresh] = made_by.emplace(p->unit->GetData(KEY), i);
      if (fresh) continue;
      // Named against the first netlist it shares a part with.
      if (other == read.size()) other = at->second;
      if (at->second == other) shared.push_back(p->unit->GetData(REF));
    }
    if (shared.empty()) continue;
    const std::string first = platform::ShownPath(read[other].reader->path);
    const std::string second = platform::ShownPath(read[i].reader->path);
    // One file may be named in two spellings ("board.net", ".\board.net").
    const std::string id = platform::FileIdentity(read[i].reader->path);
    const bool one_file = first == second || (!id.empty() && id == platform::FileIdentity(read[other].reader->path));
    const std::string symbol =
        read[i].symbol == NotHit ? std::string("no SYMBOL") : "the SYMBOL " + ShownSymbol(read[i].symbol);
    platform::MessageBox(
        "Error", "[quarrow] *** error  " +
                     (one_file ? (first == second ? first : first + " and " + second) +
                                     ": the project file names this netlist twice with " + symbol +
                                            ", so each of its parts (" + NamedFew(shared) +
                                            ") would be two parts under one key; name it once, or give each "
                                            "entry a SYMBOL of its own"
                                      : first + " and " + second + ": both netlists have " + symbol +
                                            " and the parts " + NamedFew(shared) +
                                            ", so each of these keys would name two parts; give each netlist a "
                                            "SYMBOL of its own"));
    return false;
  }
  return true;
}

// "the part R9" or "the pin R9.1" (a pin token without a designator is
// named as written).
std::string NamedUnit(const cUnit* u) {
  if (u->Is(TYPE, Ref)) return "the part " + u->GetData(REF);
  const std::string ref = u->GetData(REF);
  return "the pin " + (ref.empty() ? u->GetData(PIN) : ref + "." + u->GetData(PIN));
}

// A net named like a part or a pin ("R9" beside the resistor R9) would share
// its key: linked, grouped by DEVKEY, merged with a bill-of-materials row,
// matched by a "[>]" filter and paged as that part or pin, which joins the
// net's pins to the part and turns sound wiring NG. So would a pin token
// without a designator written like a part ("R9" in a net's pin list): its
// key is the part's, and the part's own connections would be linked to it.
// Such a net or token gets a key of its own, its key with a bracketed mark
// that no other unit has, so pages and links stay one per unit. A net or
// token named the same on several lines, or in several netlists of one
// prefix, stays one unit under one new key. The keys of a board without
// such a clash are left as they are.
void KeepNetsApartFromParts(const std::vector<ReadNetlist>& read, cUnitList* UA) {
  struct Named {
    const cUnit* unit;
    const cNetFile* file;
  };
  std::unordered_set<std::string> taken;
  std::unordered_map<std::string, Named> parts, pins;
  auto note = [&](const cUnit* u, const cNetFile* file) {
    const std::string key = u->GetData(KEY);
    taken.insert(key);
    if (u->Is(TYPE, Ref)) parts.emplace(key, Named{u, file});
    if (u->Is(TYPE, Pin)) pins.emplace(key, Named{u, file});
  };
  for (cULPart* p = UA->first->next; p; p = p->next) note(p->unit, nullptr);
  for (const ReadNetlist& r : read)
    for (cULPart* p = r.reader->ul->first->next; p; p = p->next) note(p->unit, r.reader);

  // A key -> its own, for nets and for pin tokens without a designator.
  std::unordered_map<std::string, std::string> nets_apart, pins_apart;
  auto keep_apart = [&](const ReadNetlist& r, const cUnit* u, const Named& clash, const char* word,
                        std::unordered_map<std::string, std::string>& apart) {
    const std::string key = u->GetData(KEY);
    auto [it, fresh] = apart.emplace(key, "");
    if (!fresh) return;
    std::string own = key + "[" + word + "]";
    for (int n = 2; taken.count(own); ++n) own = key + "[" + word + std::to_string(n) + "]";
    taken.insert(own);
    it->second = own;
    const std::string where = platform::ShownPath(r.reader->path) + " line " + std::to_string(r.reader->LineOf(u));
    const std::string whose = NamedUnit(clash.unit) + (clash.file && clash.file != r.reader
                                                           ? " of " + platform::ShownPath(clash.file->path)
                                                           : std::string());
    const std::string shared = key + " of " + whose + ", and the checks would take the two for one; the ";
    if (u->Is(TYPE, Net)) {
      platform::MessageBox(Warning, "[quarrow] " + where + ": the net \"" + u->GetData(ALIAS) +
                                        "\" would have the key " + shared + "net is kept apart as " + own +
                                        " (its key on the pages and in \"[&]\" and \"[>]\" lines); rename the net "
                                        "in the design to keep a key of its own name");
    } else {
      const std::string token = u->GetData(PIN);
      platform::MessageBox(Warning, "[quarrow] " + where + ": the pin token \"" + token +
                                        "\" has no \".\", so it names no pin of a part, and would have the key " +
                                        shared + "token is kept apart as " + own +
                                        ", a pin of no part; write it as designator.pin (" + token +
                                        ".1) if it is a pin of that part");
    }
  };
  for (const ReadNetlist& r : read) {
    for (cULPart* p = r.reader->ul->first->next; p; p = p->next) {
      const cUnit* u = p->unit;
      const std::string key = u->GetData(KEY);
      auto part = parts.find(key);
      if (u->Is(TYPE, Net)) {
        auto pin = pins.find(key);
        if (part != parts.end()) keep_apart(r, u, part->second, NET_APART, nets_apart);
        else if (pin != pins.end()) keep_apart(r, u, pin->second, NET_APART, nets_apart);
      } else if (u->Is(TYPE, Pin) && u->Is(REF, "") && part != parts.end()) {
        keep_apart(r, u, part->second, PIN_APART, pins_apart);
      }
    }
  }
  for (const ReadNetlist& r : read) r.reader->Rekey(nets_apart, pins_apart);
}

}  // namespace

bool cQuarrow::_link(cUnitList* FileList, cUnitList* UA, cConList* CA, cUnit* PrjParam) {
  const std::string folder = ProjectFolder(PrjParam);
  std::vector<ReadNetlist> read;
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    cUnit* entry = p->unit;
    if (!entry->Is(FTYPE, NET)) continue;
    cNetFile* reader = new cNetFile;
    // An entry without SYMBOL gives the prefix "NotHit", as GetData reads it;
    // only an empty symbol makes the path the prefix.
    const std::string symbol = entry->GetData(SYMBOL);
    if (!reader->LoadNetFile(MakeAbsolutePath(entry->GetData(FILEPATH), folder), symbol)) return false;
    read.push_back({reader, symbol});
  }
  if (read.empty()) {
    ReportNoNetlist(PrjParam);
    return false;
  }
  if (!PartsKeepTheirOwnKeys(read)) return false;
  KeepNetsApartFromParts(read, UA);
  for (const ReadNetlist& r : read) {
    CA->AddRange(r.reader->cl);
    UA->AddRange(r.reader->ul);
  }
  return true;
}
