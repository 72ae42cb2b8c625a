// Readers and writers of the seven list files. Each line holds items
// "tag:value," and ends ",;"; files of units write an empty text as "NON".
#pragma once

#include <string>

#include "core/connection.h"
#include "core/unit_list.h"

// Writes `text` and one more line end to `fn` (appended when mode is "add").
// Returns false when the file cannot be written; `error`, when given, then
// gets the system's error number. So for every Save below.
bool SaveListText(const std::string& text, const std::string& fn, const std::string& mode,
                  int* error = nullptr);

class cUnit2File {
 public:
  static std::string Text(const cUnit* u);
  static bool Save(const cUnit* u, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  // A new unit; `ok` (when given) is false when the file could not be read
  // or is damaged (empty, cut short, holding a NUL byte): reported on one
  // line naming the file, it reads as nothing. So for every Load below.
  static cUnit* Load(const std::string& fn, bool* ok = nullptr);
};

class cUL2File {
 public:
  static std::string Text(const cUnit* u, int unit_num);
  static std::string Text(cUnitList* ul);
  static bool Save(cUnitList* ul, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static cUnitList* Load(const std::string& fn, bool* ok = nullptr);
};

class cULL2File {
 public:
  static std::string Text(const cUnit* u, int ul_num, int unit_num);
  static std::string Text(cULList* ull);
  static bool Save(cULList* ull, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static cULList* Load(const std::string& fn, bool* ok = nullptr);
};

class cCon2File {
 public:
  static std::string Text(cConList* ca);
  static bool Save(cConList* ca, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static cConList* Load(const std::string& fn, bool* ok = nullptr);
  static cCon* _1Gyo2Con(const std::string& line);
};

class cPath2File {
 public:
  static std::string _text(const cUnit* u);
  static std::string Text(cULList* ull);
  static bool Save(cULList* ull, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  // Paths whose units are the units of `ua` with the stored KEYs.
  static cULList* Load(const std::string& fn, cUnitList* ua, bool* ok = nullptr);
  // The same against an index of the unit array by KEY.
  static cULList* Load(const std::string& fn, const cUnitIndex& by_key, bool* ok = nullptr);
};
