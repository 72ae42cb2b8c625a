// Readers and writers of the seven list files. Each line holds items
// "tag:value," and ends ",;"; files of units write an empty text as "NON".
// Every file ends with its seal (core/list_seal.h).
#pragma once

#include <string>

#include "core/connection.h"
#include "core/list_seal.h"
#include "core/unit_list.h"
#include "platform/whole_files.h"

// Writes `text` and one more line end to `fn`, then the seal that names the
// file by its own name and makes it a save of its own. With mode "add" the
// text goes after the lines of the existing file, which must match its seal
// (a missing file is created). Returns false when the file cannot be
// written; `error`, when given, then gets the system's error number. So for
// every Save below.
bool SaveListText(const std::string& text, const std::string& fn, const std::string& mode,
                  int* error = nullptr);

// A save of several files writes each one's lines with SaveBody into a
// temporary it holds open (a file that no reader takes yet), and then, once
// the save checksum of them all is known (ListSaveSum), ends each with its
// seal, written into the same open file: the seal never goes to another file
// that was put at the temporary's name meanwhile. The file stays open.
bool AppendListSeal(platform::OutFile& file, const cListSeal& seal, int* error = nullptr);

class cUnit2File {
 public:
  static std::string Text(const cUnit* u);
  static bool Save(const cUnit* u, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  // The lines and closing line end without the seal, whose count and sum go
  // to `seal`, into `file`, which the caller made and holds open. So for
  // every SaveBody below.
  static bool SaveBody(const cUnit* u, platform::OutFile& file, cListSeal* seal,
                       int* error = nullptr);
  // A new unit; `ok` (when given) is false when the file could not be read
  // or is damaged (empty, not matching its seal, sealed under another name
  // than its own, holding a NUL byte): reported on one line naming the file,
  // it reads as nothing. `seal` (when given) gets the seal of a file that
  // was read; a name it holds already is the name the file must have been
  // saved under (a stage's prefix and kind), where the path's last part is
  // not taken. So for every Load below.
  static cUnit* Load(const std::string& fn, bool* ok = nullptr, cListSeal* seal = nullptr);
};

class cUL2File {
 public:
  static std::string Text(const cUnit* u, int unit_num);
  static std::string Text(cUnitList* ul);
  static bool Save(cUnitList* ul, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static bool SaveBody(cUnitList* ul, platform::OutFile& file, cListSeal* seal,
                       int* error = nullptr);
  static cUnitList* Load(const std::string& fn, bool* ok = nullptr, cListSeal* seal = nullptr);
};

class cULL2File {
 public:
  static std::string Text(const cUnit* u, int ul_num, int unit_num);
  static std::string Text(cULList* ull);
  static bool Save(cULList* ull, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static bool SaveBody(cULList* ull, platform::OutFile& file, cListSeal* seal,
                       int* error = nullptr);
  static cULList* Load(const std::string& fn, bool* ok = nullptr, cListSeal* seal = nullptr);
};

class cCon2File {
 public:
  static std::string Text(cConList* ca);
  static bool Save(cConList* ca, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static bool SaveBody(cConList* ca, platform::OutFile& file, cListSeal* seal,
                       int* error = nullptr);
  static cConList* Load(const std::string& fn, bool* ok = nullptr, cListSeal* seal = nullptr);
  static cCon* _1Gyo2Con(const std::string& line);
};

class cPath2File {
 public:
  static std::string _text(const cUnit* u);
  static std::string Text(cULList* ull);
  static bool Save(cULList* ull, const std::string& fn, const std::string& mode,
                   int* error = nullptr);
  static bool SaveBody(cULList* ull, platform::OutFile& file, cListSeal* seal,
                       int* error = nullptr);
  // Paths whose units are the units of `ua` with the stored KEYs.
  static cULList* Load(const std::string& fn, cUnitList* ua, bool* ok = nullptr, cListSeal* seal = nullptr);
  // The same against an index of the unit array by KEY.
  static cULList* Load(const std::string& fn, const cUnitIndex& by_key, bool* ok = nullptr,
                       cListSeal* seal = nullptr);
};
