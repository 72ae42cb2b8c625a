// The unit: the one record type of the model. Parts, pins, nets, file-list
// entries, rules, rule results and the project parameters are all units, each
// an ordered list of (key, value, mark) entries behind a sentinel entry.
#pragma once

#include <string>
#include <string_view>

#include "core/record_pool.h"

class cInfo : public cPooledRecord {
 public:
  std::string CAT;  // key
  std::string VAL;  // value
  std::string ACT;  // mark: a filter's comparison mode, "NotHit" by default
  cInfo* prev = nullptr;
  cInfo* next = nullptr;

  cInfo() = default;
  // The texts come as (act, cat, val), not in member order.
  cInfo(std::string act, std::string cat, std::string val);

  std::string GetCat() const { return CAT; }
  std::string GetVal() const { return VAL; }
  std::string GetAct() const { return ACT; }
};

class cUnit : public cPooledRecord {
 public:
  cInfo* first;  // sentinel, never matched and never written
  cInfo* last;
  int count = 0;
  std::string UnitACT;  // a rule record's sub-header; not read back from files

  cUnit();

  // VAL of the first entry whose key is `cat`, or "NotHit".
  std::string GetData(const std::string& cat) const;
  // The same without a copy, for code that reads many values: the entry's
  // own VAL, or NotHitText(). Good while the unit's entries stay.
  const std::string& DataRef(std::string_view cat) const;
  std::string GetActData(const std::string& cat) const;
  // Overwrites the first entry with that key, or appends (mark "NotHit").
  void SetData(const std::string& cat, const std::string& val);
  // Overwrites the mark of the first entry with that key, or appends one
  // whose value is "NotHit".
  void SetActData(const std::string& cat, const std::string& act);
  // SetData of every entry of `u`; marks are not copied.
  void AddRange(const cUnit* u);
  void AppendInfo(cInfo* info);
  std::string GetUnitAct() const { return UnitACT; }

  // The first entry with the key, or null. Lets hot paths read a value
  // without copying it.
  cInfo* Find(std::string_view cat) const;
  // True when the key's value (or "NotHit" when absent) equals `val`.
  bool Is(std::string_view cat, std::string_view val) const;
};

// "NotHit" as one text for the whole run, which DataRef gives for a missing
// key: its address tells a value that was never found.
const std::string& NotHitText();

// Zero-fills storage that a cUnit is then constructed in.
void ZeroUnitStorage(void* storage);
