// The path search engine and its path-end rules.
#include "steps/analysis/lib/path_search.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "platform/platform.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text begins with a number as ReadNumber reads it. A limit
// without one has no size to compare with.
bool StartsWithNumber(const std::string& t) {
  size_t i = t.find_first_not_of(" \t\r\n\v\f");
  if (i == std::string::npos) return false;
  if (t[i] == '+' || t[i] == '-') ++i;
  if (i < t.size() && t[i] == '.') ++i;
  return i < t.size() && IsDigit(t[i]);
}

// The factor of a multiplier letter, or 0 for any other byte. "m" is mega as
// in the unit conversion of the core: a resistor is never milliohms here.
double Multiplier(char c) {
  switch (c) {
    case 'R': return 1;
    case 'K': case 'k': return 1e3;
    case 'M': case 'm': return 1e6;
    default: return 0;
  }
}

bool InList(const std::vector<std::string>& entries, const cInfo* e) {
  const std::string& v = e ? e->VAL : std::string(NotHit);
  for (const auto& x : entries)
    if (x == v) return true;
  return false;
}

bool Has(const cUnit* u, const char* cat, const char* val) { return u->Is(cat, val); }

}  // namespace

bool ReadResistorValue(const std::string& text, double* ohms) {
  size_t i = text.find_first_not_of(" \t\r\n\v\f");
  if (i == std::string::npos) return false;
  const size_t n = text.size();
  std::string number;
  if (text[i] == '+' || text[i] == '-') number += text[i++];
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) number += text[i++], ++digits;
  bool point = false;
  if (i < n && text[i] == '.') {
    point = true;
    number += text[i++];
    while (i < n && IsDigit(text[i])) number += text[i++], ++digits;
  }
  double factor = 1;
  if (i < n && Multiplier(text[i]) != 0) {
    factor = Multiplier(text[i]);
    // The letter in place of the decimal point: "4K7", "1R0", "R47".
    if (!point && i + 1 < n && IsDigit(text[i + 1])) {
      number += '.';
      for (++i; i < n && IsDigit(text[i]); ++i) number += text[i], ++digits;
    }
  } else if (digits > 0) {
    // A number the system itself wrote may carry an exponent ("1e+006").
    size_t j = i;
    if (j < n && (text[j] == 'e' || text[j] == 'E')) {
      std::string exponent(1, text[j++]);
      if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
      if (j < n && IsDigit(text[j])) {
        while (j < n && IsDigit(text[j])) exponent += text[j++];
        number += exponent;
      }
    }
  }
  if (digits == 0) return false;
  *ohms = ReadNumber(number) * factor;
  return true;
}

std::vector<std::string> ListEntries(const std::string& list) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at = list.find(' '); at != std::string::npos; at = list.find(' ', from)) {
    out.push_back(list.substr(from, at - from));
    from = at + 1;
  }
  return out;
}

cConIncidence::cConIncidence(cConList* ca) {
  for (cCon* c = ca->first->next; c; c = c->next) {
    if (c->A) by_unit_[c->A].push_back(c);
    if (c->B && c->B != c->A) by_unit_[c->B].push_back(c);
  }
}

const std::vector<cCon*>& cConIncidence::Of(const cUnit* u) const {
  auto it = by_unit_.find(u);
  return it == by_unit_.end() ? none_ : it->second;
}

cSearchState::cSearchState(cConList* list, bool incremental)
    : ca(list), built_count(list->count), incidence(list), incremental_(incremental) {}

void cSearchState::ClearAgainFlags() {
  if (!flags_cleared_ || !incremental_) {
    ca->ClearAgainFlags();
    flags_cleared_ = true;
  } else {
    for (cCon* c : crossed_) c->again = false;
  }
  crossed_.clear();
}

void cSearchState::ResetPassed() {
  if (!passed_reset_ || !incremental_) {
    ca->InitAgain(Passed, False);
    passed_reset_ = true;
  } else {
    // Only connection ends are reset, as the array walk does: a part without
    // connections keeps the mark the driver gave it.
    for (cUnit* u : marked_)
      if (!incidence.Of(u).empty()) u->SetData(Passed, False);
  }
  marked_.clear();
}

void cSearchState::Cross(cCon* c) {
  if (c->again) return;
  c->again = true;
  crossed_.push_back(c);
}

void cSearchState::MarkPassed(cUnit* u) {
  if (u->Is(Passed, True)) return;
  u->SetData(Passed, True);
  marked_.push_back(u);
}

cConSAIKI::cConSAIKI() : paths(new cULList), conList(new cConList), cond(new cUnit), start(new cUnit) {}

cSearchState& cConSAIKI::State() {
  if (!state || state->ca != conList || state->built_count != conList->count)
    state = new cSearchState(conList);
  return *state;
}

const cConSAIKI::Conditions& cConSAIKI::ReadConditions() {
  if (conditions_.from != cond) {
    conditions_.from = cond;
    conditions_.rtypes = ListEntries(cond->GetData(RTYPE));
    conditions_.sigs = ListEntries(cond->GetData(SIG));
    conditions_.ios = ListEntries(cond->GetData(IO));
    conditions_.value = cond->GetData(VALUE);
  }
  return conditions_;
}

void cConSAIKI::PathSearch(cUnit* u) {
  paths = new cULList;
  try {
    conditions_.from = nullptr;  // the drivers may have filled the unit anew
    State().ClearAgainFlags();
    cUnitList* path = new cUnitList;
    path->Add(start);
    path->Add(u);
    ConSAIKICheck(path);
  } catch (...) {
    platform::ReportFailure("cConSAIKI::PathSearch(cUnit* u)");
  }
}

void cConSAIKI::ConSAIKICheck(cUnitList* path) {
  if (TermCheck(path)) return;
  cSearchState& st = State();
  struct Frame {
    cUnit* unit;
    const std::vector<cCon*>* cons;
    size_t next;
  };
  std::vector<Frame> stack;
  stack.push_back({path->last->unit, &st.incidence.Of(path->last->unit), 0});
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == f.cons->size()) {
      stack.pop_back();
      if (!stack.empty()) path->RemoveLast();
      continue;
    }
    cCon* c = (*f.cons)[f.next++];
    // A connection is crossed once per search, from either end.
    if (c->again) continue;
    cUnit* here = f.unit;
    cUnit* other = c->A == here ? c->B : c->A;
    st.Cross(c);
    st.MarkPassed(here);
    path->Add(other);
    other = path->last->unit;  // a null end became a new empty unit
    if (TermCheck(path)) {
      path->RemoveLast();
      continue;
    }
    stack.push_back({other, &st.incidence.Of(other), 0});
  }
}

bool cConSAIKI::TermCheck(cUnitList* path) {
  const Conditions& cd = ReadConditions();
  cUnit* last = path->last->unit;
  const cUnit* before = path->last->prev->unit;
  bool ended = false;
  bool store = true;
  auto end_as = [&](const char* kind) {
    last->SetData(PATHEND_TYPE, kind);
    ended = true;
  };
  if (Has(last, TYPE, Ref)) {
    const std::string rtype = last->GetData(RTYPE);
    if (InList(cd.rtypes, last->Find(RTYPE))) end_as(ET_RType);
    if (Has(last, IMP, "0")) end_as(ET_ImpOpen);
    const std::string pins = last->GetData(PinCount);
    if (pins != "0" && pins != "1" && pins != "2" && pins != NotHit) end_as(ET_Pins2Over);
    if (!cd.value.empty() && cd.value != NotHit && rtype == RT_R) {
      const std::string limit = cd.value.substr(1);
      // A limit without a number has no order: nothing ends by it.
      if (StartsWithNumber(limit)) {
        const double bound = ReadNumber(StringNum2UnitConv(limit));
        double ohms = 0;
        // A resistor whose value cannot be read (none given, "open") is taken
        // as large: power must not pass a part whose size nobody knows.
        const bool known = ReadResistorValue(last->GetData(VALUE), &ohms);
        if (cd.value[0] == 'U' && (!known || ohms >= bound)) end_as(ET_RegUpOverVal);
        if (cd.value[0] == 'L' && known && ohms < bound) end_as(ET_RegDownUnderVal);
      }
    }
    if (InList(cd.ios, before->Find(IO))) end_as(ET_IOType);
    if (Has(last, TermEach, NotTerm)) store = false;
    if (Has(last, Passed, True)) ended = true;
  } else if (Has(last, TYPE, Net)) {
    if (InList(cd.sigs, last->Find(jSIG))) end_as(ET_SigType);
    if (Has(last, R_TERMS, NonConnect)) end_as(ET_NonConnect);
    if (Has(last, Passed, True)) end_as(ET_Passed);
    if (Has(last, KEY, TYPE_NULL)) ended = true;
  } else {
    return false;
  }
  if (!ended) return false;
  const cULPart* head = path->first->next;
  const bool back_to_own_part = head && head->next && last == head->unit && before == head->next->unit;
  if (store && !back_to_own_part) paths->Add(path);
  return true;
}
