// The path search engine of the power and signal path searches: a depth-first
// walk over the connection array from one start pin of a part, ended by the
// path-end rules, which store every finished path. Used by the search drivers
// of fennick and grallow.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/connection.h"
#include "core/unit_list.h"

// The connections that touch each unit, in connection-array order; a
// connection whose two ends are one unit is listed once. Lets every step of
// the walk look only at its own connections instead of the whole array.
class cConIncidence {
 public:
  explicit cConIncidence(cConList* ca);
  const std::vector<cCon*>& Of(const cUnit* u) const;

 private:
  std::unordered_map<const cUnit*, std::vector<cCon*>> by_unit_;
  std::vector<cCon*> none_;
};

// What the searches over one connection array share: its incidence index and
// what the latest search crossed and marked. The first reset of the again
// flags and of the Passed marks walks the whole array as the plain list
// operations do; later resets undo only what was set since, which leaves the
// same flags and marks without a walk of the array per start pin.
class cSearchState {
 public:
  // A state that is not incremental walks the whole array on every reset,
  // as the list operations do; tests compare the two.
  explicit cSearchState(cConList* ca, bool incremental = true);

  cConList* const ca;
  const int built_count;  // the array's count when the index was built
  const cConIncidence incidence;

  // cConList::ClearAgainFlags on the array.
  void ClearAgainFlags();
  // cConList::InitAgain(Passed, False) on the array.
  void ResetPassed();
  // Sets the connection's again flag.
  void Cross(cCon* c);
  // SetData(Passed, True) on the unit.
  void MarkPassed(cUnit* u);

 private:
  const bool incremental_;
  bool flags_cleared_ = false;
  bool passed_reset_ = false;
  std::vector<cCon*> crossed_;
  std::vector<cUnit*> marked_;
};

class cConSAIKI {
 public:
  cULList* paths;     // the paths stored by the latest PathSearch
  cConList* conList;  // the connection array (shared)
  cUnit* cond;        // the condition unit of the path-end rules
  cUnit* start;       // the part unit that begins every path
  // Shared by the engines of one driver run; when null or made for another
  // array, PathSearch makes its own.
  cSearchState* state = nullptr;

  cConSAIKI();

  // Searches from the start pin `u`; the stored paths are in `paths`.
  void PathSearch(cUnit* u);
  // The walk from the last unit of `path`, depth first in connection order.
  // Kept iterative: a chain of thousands of passive parts would otherwise
  // nest as many calls.
  void ConSAIKICheck(cUnitList* path);
  // The path-end rules: true when the path ends at its last unit; writes the
  // end kind into its PATHEND_TYPE and stores the finished path.
  bool TermCheck(cUnitList* path);

 private:
  struct Conditions {
    const cUnit* from = nullptr;
    std::vector<std::string> rtypes, sigs, ios;
    std::string value;
  };
  const Conditions& ReadConditions();
  cSearchState& State();

  Conditions conditions_;
};

// A resistor's VALUE as designers write it, in ohms: a multiplier letter
// (R 1, K/k 1000, M/m 1000000) may stand for the decimal point ("4K7", "0R47",
// "R47") and whatever follows the number and its letter is ignored ("10kOhm",
// "10K 1%"). False when no number can be read ("NotHit", "", "open").
bool ReadResistorValue(const std::string& text, double* ohms);

// The entries of a word list: the texts that precede each blank ("X Q " has
// X and Q; text after the last blank is no entry).
std::vector<std::string> ListEntries(const std::string& list);
