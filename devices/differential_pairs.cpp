// The halves of a differential pair, by the polarity markers of their names
// or by the pairing of the cable connector's table.
#include "devices/differential_pairs.h"

#include "core/keys.h"
#include "core/text.h"
#include "devices/cable_connector_tables.h"

namespace {

bool IsGenericHalfName(const std::string& name) { return name == CLCN::PIN_LVDS_P || name == CLCN::PIN_LVDS_N; }

// Whether the table pairs the pins by number; a number outside the list
// pairs with nothing.
bool TablePairs(const std::string& a, const std::string& b) {
  const int n = String2Int(a);
  if (n < 1 || static_cast<size_t>(n) > CLCN::PinPartners.size()) return false;
  const int partner = CLCN::PinPartners[static_cast<size_t>(n - 1)];
  return partner != 0 && partner == String2Int(b);
}

}  // namespace

bool NamesPairUp(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (i == a.size() || a.compare(i + 1, std::string::npos, b, i + 1, std::string::npos) != 0) return false;
  const auto halves = [&](char x, char y) { return (a[i] == x && b[i] == y) || (a[i] == y && b[i] == x); };
  return halves('+', '-') || halves('P', 'N') || halves('p', 'n') || halves('Y', 'Z') || halves('A', 'B');
}

bool ArePairHalves(const cUnit* a, const cUnit* b) {
  const std::string sa = a->GetData(SIG), sb = b->GetData(SIG);
  if (!((sa == LVDS_P && sb == LVDS_N) || (sa == LVDS_N && sb == LVDS_P))) return false;
  if (a->GetData(DEVKEY) != b->GetData(DEVKEY)) return false;
  const std::string na = a->GetData(NAME), nb = b->GetData(NAME);
  // Only the generic list writes these names on a connector of the family;
  // the pin-assignment step gave them by pin number, so the number pairs them.
  std::string package;
  if (IsGenericHalfName(na) && IsGenericHalfName(nb) && ModelMatch(package, CLCN::ModelTable, a->GetData(MODEL)))
    return TablePairs(a->GetData(PIN), b->GetData(PIN));
  return NamesPairUp(na, nb);
}
