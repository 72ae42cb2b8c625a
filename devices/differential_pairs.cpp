// The halves of a differential pair, by the polarity markers of their names
// or by the pairing of the cable connector's table.
#include "devices/differential_pairs.h"

#include "core/keys.h"
#include "core/text.h"
#include "devices/cable_connector_tables.h"
#include "platform/platform.h"

namespace {

bool IsGenericHalfName(const std::string& name) { return name == CLCN::PIN_LVDS_P || name == CLCN::PIN_LVDS_N; }

// A pin number read whole, as a position of the table's list: "20x" or
// " 20" is no pin 20, though a number read from its start would say so.
bool ReadPinNumber(const std::string& pin, int& n) {
  if (pin.empty() || pin.find_first_not_of("0123456789") != std::string::npos) return false;
  return ReadLeadingInt(pin, n);
}

// Whether the table pairs the pins by number; a number outside the list
// pairs with nothing.
bool TablePairs(const std::string& a, const std::string& b) {
  int n = 0, m = 0;
  if (!ReadPinNumber(a, n) || !ReadPinNumber(b, m)) return false;
  if (n < 1 || static_cast<size_t>(n) > CLCN::PinPartners.size()) return false;
  const int partner = CLCN::PinPartners[static_cast<size_t>(n - 1)];
  return partner != 0 && partner == m;
}

// The bytes of the CP932 character at `at`: a double-byte character's second
// byte may be any ASCII letter ("ア" ends in "A", "ィ" in "B"), so names are
// compared character by character, never byte by byte.
size_t CharBytes(const std::string& s, size_t at) {
  return platform::IsLeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
}

bool IsMarkerPair(char x, char y) {
  static const char kMarkers[][2] = {{'+', '-'}, {'P', 'N'}, {'p', 'n'}, {'Y', 'Z'},
                                     {'y', 'z'}, {'A', 'B'}, {'a', 'b'}, {'T', 'C'}};
  for (const auto& m : kMarkers)
    if ((x == m[0] && y == m[1]) || (x == m[1] && y == m[0])) return true;
  return false;
}

// Equal but for one character, where one name holds a marker and the other
// its partner.
bool ApartByOneMarker(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  bool apart = false;
  while (i < a.size() && j < b.size()) {
    const size_t la = CharBytes(a, i), lb = CharBytes(b, j);
    if (a.compare(i, la, b, j, lb) != 0) {
      if (apart || la != 1 || lb != 1 || !IsMarkerPair(a[i], b[j])) return false;
      apart = true;
    }
    i += la;
    j += lb;
  }
  return apart && i == a.size() && j == b.size();
}

// Whether `longer` is `shorter` with one more character before it ("n", as
// in Q0/nQ0) or after it ("#", as in CLK0/CLK0#), `shorter` not empty.
bool OneMarkerMore(const std::string& shorter, const std::string& longer) {
  if (shorter.empty() || longer.size() != shorter.size() + 1) return false;
  if (longer.front() == 'n' && longer.compare(1, std::string::npos, shorter) == 0) return true;
  if (longer.back() != '#' || longer.compare(0, shorter.size(), shorter) != 0) return false;
  // The "#" must be a character of its own, not the second byte of one that
  // a lead byte closing `shorter` begins.
  size_t at = 0;
  while (at < shorter.size()) at += CharBytes(longer, at);
  return at == shorter.size();
}

}  // namespace

bool NamesPairUp(const std::string& a, const std::string& b) {
  return ApartByOneMarker(a, b) || OneMarkerMore(a, b) || OneMarkerMore(b, a);
}

bool ArePairHalves(const cUnit* a, const cUnit* b) {
  const std::string sa = a->GetData(SIG), sb = b->GetData(SIG);
  if (!((sa == LVDS_P && sb == LVDS_N) || (sa == LVDS_N && sb == LVDS_P))) return false;
  if (a->GetData(DEVKEY) != b->GetData(DEVKEY)) return false;
  const std::string na = a->GetData(NAME), nb = b->GetData(NAME);
  // Only the generic list writes these names on a connector of the family;
  // the pin-assignment step gave them by pin number, so the number pairs them.
  // Either pin's model tells: a pin may lack the part's model, and the answer
  // must not depend on which half the caller names first.
  if (IsGenericHalfName(na) && IsGenericHalfName(nb)) {
    std::string package;
    if (ModelMatch(package, CLCN::ModelTable, a->GetData(MODEL)) ||
        ModelMatch(package, CLCN::ModelTable, b->GetData(MODEL)))
      return TablePairs(a->GetData(PIN), b->GetData(PIN));
  }
  return NamesPairUp(na, nb);
}
