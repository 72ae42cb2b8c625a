// Path-end classification of the device judging: every path through a pin,
// turned to start there, becomes one end word (pull-up, pull-down, direct tie,
// capacitor, open part, or the far device pin with its series parts and
// direction), and the words gather in the pin's R_TERMS.
#pragma once

#include <string>
#include <vector>

#include "core/keys.h"
#include "core/part_pin.h"
#include "core/pin_paths.h"
#include "core/unit_list.h"

// Where one classified path of a pin ends: its word as the pages show it,
// the word its rules count, the part that ends it and the pin before that
// part (both null when a net ends it), the one part passed on the way (null
// for none or several; a cable is no part), and whether the part that ends
// it is the pin's own part. The counted word is empty for an end on the
// pin's own part (a path back to the part it left is no other device); for
// a device end it is the series parts, direction and letters without the
// far pin's "|KEY[NAME]" (a name holds no end word: a pin named "CPU_CS" is
// no pull-up), with a U part's letters written IC, since the rules name the
// far part by the letters IC.
struct PinPathEnd {
  std::string word;
  std::string counted;
  const cUnit* far_part = nullptr;
  const cUnit* far_pin = nullptr;
  const cUnit* sole_part = nullptr;
  bool own_part = false;
};

// A pin's end words after its analysis: `shown` is R_TERMS, every word, as
// the pages show it; `counted` the counted words of its ends; `ends` the
// ends this analysis added.
struct PinTerms {
  std::string shown;
  std::string counted;
  std::vector<PinPathEnd> ends;
};

// Collects and classifies the pin's paths, appends their words to R_TERMS and
// rebuilds PATH_TERMS. A pin analysed twice gets its words twice.
PinTerms AnalysePinPaths(cUnit* pin, const cPathIndex& paths);

// The ends of the pin's paths whose words AnalysePinPaths adds, in that
// order. For a half of a differential pair (SIG LVDS+ or LVDS-), the ends
// reached only through the resistor that joins it to its own other half (its
// partner pin on the same part) are its termination, not loads, and are
// left out.
std::vector<PinPathEnd> PinPathEnds(cUnit* pin, const cPathIndex& paths);

// The end word of one path as seen from the pin, or "PATH_NOTMATCH" when the
// pin is neither the second nor the second-to-last unit.
std::string ClassifyPath(cUnit* pin, cUnitList* path);

// Series parts passed so far on one walk, and the end signature of the last
// device pin met, as shown and as counted, with that pin; `device_end` is set
// when the walk ended at that device.
struct WalkState {
  int inductors = 0;
  int capacitors = 0;
  int resistors = 0;
  std::string pending;
  std::string pending_counted;
  const cUnit* pending_pin = nullptr;
  bool device_end = false;
};

// The verdict for the unit at `at` on the path: "THROUGH" to go on, else the
// path's word. May count a series part or replace the pending signature.
std::string ClassifyEndUnit(const cULPart* at, const cUnit* pin, WalkState& state);

// Series code, direction code from the far pin's IO, its RTYPE, then
// "|KEY[NAME]": "_R_io-IC|U7.3[SDA]".
std::string PathSignature(const cUnit* far_pin, int inductors, int capacitors, int resistors);
