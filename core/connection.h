// Connections between two units (a net and its pin, a part and its pin) and
// the connection array. A connection is stored by its two KEYs and linked to
// its units by every project load.
#pragma once

#include <string>

#include "core/unit_list.h"

class cCon : public cPooledRecord {
 public:
  cUnit* A = nullptr;
  cUnit* B = nullptr;
  std::string keyA;
  std::string keyB;
  bool again = false;  // the path search walked it already
  cCon* prev = nullptr;
  cCon* next = nullptr;

  cCon() = default;
  cCon(cUnit* a, cUnit* b, std::string key_a, std::string key_b, bool again_flag,
       cCon* prev_con, cCon* next_con);

  std::string GetKeyA() const { return keyA; }
  std::string GetKeyB() const { return keyB; }
  void SetKeyA(const std::string& k) { keyA = k; }
  void SetKeyB(const std::string& k) { keyB = k; }
};

class cConList {
 public:
  cCon* first;  // sentinel, never linked
  cCon* last;
  int count = 0;

  cConList();

  // Appends a connection holding only the two keys of `c`.
  void AppendCopy(const cCon* c);
  // Appends a connection of the two keys; the units are linked by the load.
  void Add(cUnit* a, cUnit* b, const std::string& key_a, const std::string& key_b);
  void AddRange(cConList* p);
  // Appends the connections of `from` themselves, leaving `from` empty: what
  // AddRange gives for unlinked connections that were loaded to be merged.
  void TakeAll(cConList* from);
  // The units at the other ends of the connections touching `u`, by KEY.
  cUnitList* SearchConOthers(cUnit* u);
  // Clears the again flag of every connection before a new search.
  void ClearAgainFlags();
  // SetData(cat, val) on unit A and then unit B of every connection, in list
  // order; the path search resets the Passed mark of every connection end
  // this way. Unlinked ends are skipped.
  void InitAgain(const std::string& cat, const std::string& val);
};
