// The output preparation (program ulbray): the paths of the result pages in
// the project parameters, the result folder tree, and the application's
// bitmaps copied into it. Runs after the device judging, before the
// whole-design checks and the result pages, which write to those paths.
#pragma once

#include "core/folder_utils.h"
#include "core/step_frame.h"
#include "core/unit.h"

class cUlbray {
 public:
  // Stores the full path of each of the nine result pages under the page's
  // file name.
  static void _MakePath_ResultFile(cUnit* prm);
  // Creates the result folder, its HTML\, HTML\DATA\ and HTML\DATA\IMAGES\,
  // each held open in `folders` (a guard of the stage's project folder when
  // none is given). False when a folder lies outside the project folder
  // (links followed) or could not be made (each is reported).
  static bool _Make_ResultDir(cUnit* prm);
  static bool _Make_ResultDir(cUnit* prm, cProjectFolderGuard& folders);
  // Copies every file below the application's DATA\IMAGES\ into the result's
  // image folder, subfolders flattened, and removes the bitmaps there that
  // it did not copy (none when it copied nothing). False when a copy or a
  // removal failed (each is reported); a missing source folder copies
  // nothing and is no failure.
  static bool _Copy_SymbolImageFile(cUnit* prm);
  static bool _Copy_SymbolImageFile(cUnit* prm, cProjectFolderGuard& folders);
  // Removes the earlier run's top page, and those unit pages in the folder
  // HTML\DATA\ that no unit of `ua` links to (files named as the judge
  // preparation names them): the result folder then holds no page that
  // this run will not write. No other file is touched. False after the line naming a page
  // that could not be removed.
  static bool _Remove_EarlierPages(cUnit* prm, cUnitList* ua, cProjectFolderGuard& folders);
};

// The step's work on the loaded model: the page paths, the folders, the
// earlier run's pages that this run will not write removed, the bitmaps. 1
// when a folder, a removal or a bitmap failed, so the step records no
// completion and saves nothing.
int UlbrayWork(cModel& m);
