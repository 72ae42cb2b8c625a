// Project control: loading the seven list files into the model, linking
// connections and paths to units, building the object list, and saving.
#pragma once

#include <string>
#include <vector>

#include "core/connection.h"
#include "core/object.h"
#include "core/unit_list.h"
#include "platform/whole_files.h"

// A path parameter (PrjDrive, PrjDir, BUPath, AppDrive, AppDir, ResultPath)
// as it is joined into a path: an empty text is stored as "NON" in the list
// files and reads back as "" here. A missing parameter still reads "NotHit".
std::string PathParam(const cUnit* prm, const std::string& key);

// The project file's folder, PrjDrive and PrjDir joined: relative input
// paths are resolved against it.
std::string ProjectFolder(const cUnit* prm);

// The backup folder as the path parameters name it: PrjDrive, PrjDir and
// BUPath joined, or BUPath alone when PrjDrive or PrjDir is missing. Only
// the first step saves there, having set them from its command line; every
// later step saves into the folder of its own command line.
std::string BackupFolder(const cUnit* prm);

// The result folder: the project folder and ResultPath, with a closing
// separator when ResultPath has none. A missing ResultPath stands as
// "NotHit" in every path rather than writing the pages into the project
// folder itself.
std::string ResultFolder(const cUnit* prm);

class cPrjCtrl {
 public:
  // Loads folder + prefix + each list file name and merges them into the
  // given lists. Returns false when a list file could not be read, is
  // damaged, or is of another save than the others (each reported on its
  // own line; all others are still loaded).
  static bool Load_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& folder,
                           const std::string& prefix);
  // Writes the seven files into `folder` (ending with a path separator)
  // under the prefix: all seven beside their places first, then the old ones
  // removed and the new ones renamed in. The folder is the caller's, never
  // one that the loaded parameters name: a stage file edited or damaged
  // must not send the save elsewhere. Returns false when the save failed,
  // after a line naming each file that could not be written and why, or the
  // one file that could not then be replaced; the temporaries are gone by
  // then.
  static bool Save_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& folder,
                           const std::string& prefix);
  // The same into the folder held open as `held`, which `folder` names in
  // the reports: a folder swapped for a link during the save takes none of
  // its files elsewhere.
  static bool Save_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const platform::Folder& held, const std::string& folder,
                           const std::string& prefix);
  // Links unit A and B of every connection to the first unit with its KEY
  // (a placeholder of its own when there is none).
  static void LinkCon2UA(cUnitList* UA, cConList* CA);
  // The same against an index of the unit array by KEY.
  static void LinkCon2UA(const cUnitIndex& by_key, cConList* CA);
  // One object per Ref unit (its pins) and per Net unit (the far ends of
  // its connections), in unit-array order.
  static cObjectList* Make_ObjectList(cUnitList* UA, cConList* CA);
  // The default terminal of the project parameters TermRType, TermSig and
  // TermValue (trailing blanks cut) as a unit of TYPE "Term".
  static void _PrjParam2DefaultTerm(cUnit* PrjParam, cUnit* term);
  // Puts part units between neighbouring pins of every path: the part after
  // two pins of one part, both parts (in path order) after pins of two parts.
  // A KEY naming no unit inserts a placeholder.
  static void _Add_RefUnit2PathList(cUnitList* UA, cULList* PathList);

  // The first step keeps one object per path (the program's, the project
  // file's) holding the path without double quotes and its four parts.
  void Set_AppPath(const std::string& path);
  std::string GetPath() const { return path_; }
  std::string GetDrive() const { return drive_; }
  std::string GetDir() const { return dir_; }
  std::string GetFname() const { return fname_; }
  std::string GetExt() const { return ext_; }

 private:
  std::string path_, drive_, dir_, fname_, ext_;
};

class cPathList2Object {
 public:
  // Attaches to the pins of `o` the paths that start at them, and turned
  // copies of those that end at them.
  static void _Add_PathList2Object(cObject* o, cULList* pll);
};

class cPL2OL {
 public:
  static void _link(cObjectList* ol, cULList* pll);
};
