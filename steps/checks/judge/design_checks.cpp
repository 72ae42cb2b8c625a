// The five whole-design checks. Lookups that a walk would repeat per unit
// (the connections of a unit, the connections naming a key) are indexed once
// per check, so a check costs one pass over the units and one over the
// connections or paths, and finds the same units in the same order.
#include "steps/checks/judge/design_checks.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/keys.h"
#include "core/part_pin.h"
#include "core/pin_paths.h"
#include "core/text.h"
#include "devices/differential_pairs.h"
#include "platform/platform.h"
#include "steps/result/lib/page_texts.h"

const cCheckText kGNDMultText = {pagetext::GND_MULT_TITLE, pagetext::GND_MULT_KIKAKU};
const cCheckText kNCCheckText = {pagetext::NC_CHECK_TITLE, pagetext::NC_CHECK_KIKAKU};
const cCheckText kPowShortText = {pagetext::POW_SHORT_TITLE, pagetext::POW_SHORT_KIKAKU};
const cCheckText kIOCheckText = {pagetext::IO_CHECK_TITLE, pagetext::IO_CHECK_KIKAKU};
const cCheckText kInputNCText = {pagetext::INPUT_NC_TITLE, pagetext::INPUT_NC_KIKAKU};

namespace {

cUnit* NewCheckRecord(const cCheckText& text) {
  cUnit* record = new cUnit;
  record->SetData(R_TITLE, text.title);
  record->SetData(R_KIKAKU, text.kikaku);
  return record;
}

// Runs one check's walk on a new record and completes it; a failure inside
// is reported under the check's signature and leaves the record out.
template <class Walk>
void RunCheck(const char* signature, const cCheckText& text, cUnitList* allResults, const std::string& page_path,
              Walk walk) {
  if (!allResults) return;
  try {
    cUnit* record = NewCheckRecord(text);
    walk(record);
    CompleteCheckRecord(record, page_path, allResults);
  } catch (...) {
    platform::ReportFailure(signature);
  }
}

void MarkNonConnect(cUnit* u, cUnitList* result) {
  u->SetData(NC_ENABLE, TRUE_MARK);
  u->SetData(R_TERMS, NonConnect);
  result->Add(u);
}

std::string KeyOf(const cUnit* u) { return u ? u->GetData(KEY) : std::string(NotHit); }

// cConList::SearchConOthers for every unit at once: per KEY of a linked end,
// the units at the other ends, in connection order. A connection whose two
// ends carry the same KEY gives its B unit once, as the search does.
class cConOthersIndex {
 public:
  explicit cConOthersIndex(cConList* ca) {
    for (cCon* c = ca->first->next; c; c = c->next) {
      const std::string a = KeyOf(c->A);
      const std::string b = KeyOf(c->B);
      others_[a].push_back(c->B);
      if (b != a) others_[b].push_back(c->A);
    }
  }
  void AddOthers(const cUnit* u, cUnitList* out) const {
    auto it = others_.find(u->GetData(KEY));
    if (it == others_.end()) return;
    for (cUnit* o : it->second) out->Add(o);
  }

 private:
  std::unordered_map<std::string, std::vector<cUnit*>> others_;
};

// Whether the path joins the two halves of one differential pair through
// their termination: one half at each end (the partner pin of the same
// part, not merely a pin of the other sign, which may belong to another
// pair) and one resistor, and no other part, between them; a cable on the way is no part, as the termination
// belongs at the receiver. A terminated pair is wired so on purpose; halves
// that also meet directly have that direct path of their own, which still
// counts.
bool IsTerminatedPair(const cUnitList* path) {
  const cULPart* start = path->first->next->next;
  const cULPart* end = path->last->prev;
  if (!ArePairHalves(start->unit, end->unit)) return false;
  const cUnit* sole = SoleSeriesPart(start, end);
  return sole && sole->Is(RTYPE, RT_R);
}

}  // namespace

void CompleteCheckRecord(cUnit* record, const std::string& page_path, cUnitList* allResults) {
  if (record->Is(R_JUDGE, NotHit)) record->SetData(R_JUDGE, OK);
  SplitPathParts(page_path);
  const std::string linked = std::string(PH_DATA_DIR) + GetPathFname() + GetPathExt();
  record->SetData(Linked, linked);
  record->SetData(R_CATEGORY, ALL);
  record->SetData(R_JOTAI, "<A Href=\"" + linked + "\">Link</A>");
  record->SetData(R_JOTAI_SHOSAI, "");
  record->SetData(R_TARGET, "");
  allResults->Add(record);
}

void JudgeGNDMult(cUnitList* ua, cConList* ca, cUnitList* allResults, cUnitList* result, const std::string& page_path) {
  RunCheck("JudgeGNDMult(cUnitList* ua, cConList* ca, cUnitList* all, cUnitList* ret, string fn)", kGNDMultText,
           allResults, page_path, [&](cUnit* record) {
             // Most designs have no floating ground: the index is only built
             // for the first hit.
             std::unique_ptr<cConOthersIndex> others;
             for (cULPart* p = ua->first->next; p; p = p->next) {
               cUnit* u = p->unit;
               if (TransString(u->GetData(ALIAS), "U").find(GND) == std::string::npos) continue;
               if (u->Is(jVOLT, GND)) continue;
               result->Add(u);
               u->SetData(ALIAS_GND, TRUE_MARK);
               record->SetData(R_JUDGE, NG);
               if (!others) others = std::make_unique<cConOthersIndex>(ca);
               others->AddOthers(u, result);
             }
           });
}

bool JudgeCheckNCPin(cUnitList* ua, cConList* ca, cUnitList* result) {
  try {
    // The stored key strings count, so a connection to a unit the load did
    // not find still connects its key.
    std::unordered_set<std::string> named;
    for (cCon* c = ca->first->next; c; c = c->next) {
      named.insert(c->keyA);
      named.insert(c->keyB);
    }
    bool marked = false;
    for (cULPart* p = ua->first->next; p; p = p->next) {
      if (named.count(p->unit->GetData(KEY))) continue;
      MarkNonConnect(p->unit, result);
      marked = true;
    }
    return marked;
  } catch (...) {
    platform::ReportFailure("JudgeCheckNCPin(cUnitList* ua, cConList* ca, cUnitList* ret)");
    return false;
  }
}

bool JudgeCheckNCNet(cUnitList* ua, cConList* ca, cUnitList* result) {
  try {
    std::unordered_set<std::string> nets;
    for (cULPart* p = ua->first->next; p; p = p->next)
      if (p->unit->Is(TYPE, Net)) nets.insert(p->unit->GetData(KEY));
    // Per net key, the far ends of its first two connections: a net is
    // judged on whether it has exactly one.
    std::unordered_map<std::string, std::vector<cUnit*>> far_ends;
    auto note = [&](const std::string& key, cUnit* far) {
      if (!nets.count(key)) return;
      std::vector<cUnit*>& v = far_ends[key];
      if (v.size() < 2) v.push_back(far);
    };
    for (cCon* c = ca->first->next; c; c = c->next) {
      note(c->keyA, c->B);
      if (c->keyB != c->keyA) note(c->keyB, c->A);
    }
    bool marked = false;
    for (cULPart* p = ua->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Net)) continue;
      auto it = far_ends.find(p->unit->GetData(KEY));
      if (it == far_ends.end() || it->second.size() != 1 || !it->second.front()) continue;
      MarkNonConnect(it->second.front(), result);
      marked = true;
    }
    return marked;
  } catch (...) {
    platform::ReportFailure("JudgeCheckNCNet(cUnitList* ua, cConList* ca, cUnitList* ret)");
    return false;
  }
}

void JudgeCheckNC(cUnitList* ua, cConList* ca, cUnitList* allResults, cUnitList* result, const std::string& page_path) {
  RunCheck("JudgeCheckNC(cUnitList* ua, cConList* ca, cUnitList* all, cUnitList* ret, string fn)", kNCCheckText,
           allResults, page_path, [&](cUnit* record) {
             const bool pins = JudgeCheckNCPin(ua, ca, result);
             const bool nets = JudgeCheckNCNet(ua, ca, result);
             // Unconnected pins are often meant to be so: a warning, not NG.
             record->SetData(R_JUDGE, pins || nets ? Warning : OK);
           });
}

void JudgeCheckPowShort(cUnitList* ua, cUnitList* allResults, cUnitList* result, const std::string& page_path) {
  RunCheck("JudgeCheckPowShort(cUnitList* ua, cUnitList* all, cUnitList* ret, string fn)", kPowShortText, allResults,
           page_path, [&](cUnit* record) {
             for (cULPart* p = ua->first->next; p; p = p->next) {
               cUnit* u = p->unit;
               const std::string l = u->GetData(LOGIC);
               const std::string j = u->GetData(jLOGIC);
               if (l == NotHit || l == NON || j == NotHit || j == NON || l == j) continue;
               u->SetData(PowShortStatus, NG);
               result->Add(u);
               record->SetData(R_JUDGE, NG);
             }
           });
}

void JudgeIOCheckResult(cULList* paths, cUnitList* allResults, cULList* result, const std::string& page_path) {
  RunCheck("JudgeIOCheckResult(cULList* pl, cUnitList* all, cULList* ret, string fn)", kIOCheckText, allResults,
           page_path, [&](cUnit* record) {
             for (cUnitList* path = paths->first->next; path; path = path->next) {
               // A path shorter than a part and its start pin joins no two
               // outputs.
               if (!path->first->next || !path->first->next->next) continue;
               cUnit* start = path->first->next->next->unit;
               cUnit* end = path->last->prev->unit;
               if (path->last->unit->Is(TYPE, Net) || !start->Is(IO, Out) || !end->Is(IO, Out)) continue;
               // A part not fitted is no part of the board, as for the open
               // inputs: an output of one, named by a user database all the
               // same, meets nothing at either end of a path.
               if (!IsFitted(start) || !IsFitted(end)) continue;
               if (IsTerminatedPair(path)) continue;
               start->SetData(IOStatus, NG_OUTPUT_DUPLICATE);
               end->SetData(IOStatus, NG_OUTPUT_DUPLICATE);
               result->Add(path);
               record->SetData(R_JUDGE, NG);
             }
           });
}

void JudgeInputNonConnect(cUnitList* ua, cUnitList* allResults, cUnitList* result, const std::string& page_path) {
  RunCheck("JudgeInputNonConnect(cUnitList* ua, cUnitList* all, cUnitList* ret, string fn)", kInputNCText, allResults,
           page_path, [&](cUnit* record) {
             record->SetData(R_JUDGE, OK);
             for (cULPart* p = ua->first->next; p; p = p->next) {
               cUnit* u = p->unit;
               if (!u->Is(TYPE, Pin) || !u->Is(IO, In)) continue;
               // A part not fitted is no part of the board, as the searches
               // take it: its inputs, open or not, float nothing.
               if (!IsFitted(u)) continue;
               const std::string terms = trim(u->GetData(R_TERMS));
               // Cut at every single blank: two blanks in a row leave an
               // empty word, which is not "OPEN".
               const std::vector<std::string> words = SplitAll(terms, ' ');
               bool all_open = true;
               for (const std::string& w : words) all_open = all_open && w == OPEN;
               if (!(words.size() == 1 && terms == NonConnect) && !all_open) continue;
               record->SetData(R_JUDGE, NG);
               result->Add(u);
             }
           });
}
