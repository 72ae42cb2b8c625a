// The frame shared by every step program but the first: arguments, the lists
// of the model, the load, the step's own work, the completion mark and the
// save.
#pragma once

#include <functional>
#include <string>

#include "core/connection.h"
#include "core/object.h"
#include "core/unit_list.h"
#include "platform/whole_files.h"

class cProjectFolderGuard;

// Every list of the model, as the frame creates and loads them.
struct cModel {
  cUnitList* FileList = new cUnitList;
  cUnit* PrjParam = new cUnit;
  cUnitList* UA = new cUnitList;
  cConList* CA = new cConList;
  cULList* PathList = new cULList;
  cULList* RuleList = new cULList;
  cObjectList* ObjectList = new cObjectList;
  cUnitList* AllResultList = new cUnitList;
  cUnitList* Spare = new cUnitList;  // made by the frame, used by no step
  // The project's folders, each opened once for the whole step: the frame
  // holds the project folder of its command line; a model made in memory
  // gets the one its PrjDrive and PrjDir name when first asked.
  cProjectFolderGuard& Folders();
  cProjectFolderGuard* HeldFolders = nullptr;
};

// The completion word of a framed program ("kibbel" gives "cKibbel"), or ""
// for the four steps that record none. Program names are lower case.
std::string CompletionWord(const std::string& program);

// True when the file-system path `os_path` (UTF-8, as the system gives it)
// is the path the steps get back from its stored form: no double quote, no
// backslash, and every character the same after CP932 and back. Otherwise
// false after the failure line naming the program, `what`, the path and the
// fault.
bool PathKeepsItsName(const std::string& program, const std::string& os_path, const std::string& what);

// The folder of the list files from the two folder arguments (UTF-8, as the
// command line gives them), in `folder`: each part that is not empty ends
// with its separator, one closing backslash (the stored "backup\" that hosts
// pass) taken as "/", and "/" added to a part written without one. False
// after the failure line naming the folder as written when the joined
// folder would not come back the same from its stored form (as for
// PathKeepsItsName: a backslash anywhere else, among others).
bool FolderOfArguments(const std::string& program, const std::string& part1, const std::string& part2,
                       std::string* folder);

// True when `prefix` (UTF-8, as the command line gives it) names list files
// in their folder and nothing else: no "/", no line end, and nothing the
// stored path would change (PathKeepsItsName). Otherwise false after the
// failure line naming the program, `what`, the prefix and the fault.
bool PrefixIsAName(const std::string& program, const std::string& prefix, const std::string& what);

// True when the stage loaded from `list_folder` (the command line's folder)
// is of the project that holds that folder: its PrjDrive and PrjDir name the
// same folder. `project` is then that folder, held open for the step's
// writes. Otherwise false after the failure line naming both folders.
bool StageIsOfItsProject(const std::string& program, const cUnit* prm, const std::string& list_folder,
                         platform::Folder& project);

// A step's own work. It gets the loaded model; returning 0 lets the frame
// record completion and save, any other value ends the step with that exit
// code and saves nothing.
using StepWork = std::function<int(cModel&)>;

// Work that may stand only once the step's lists are saved (the page step's
// top page, which marks a finished run). Its return value is the exit code.
using AfterSave = std::function<int()>;

// Runs a framed step: `argv` holds the program path, the two folder parts,
// the input prefix and the output prefix. Returns the process exit code:
// 2 for too few arguments; 1 when the folder arguments would not come back
// the same from their stored form, when another run holds the project's lock
// (a step that a runner started works under the runner's), 1 when a list file
// cannot be read or written, the stage is another project's (copied, or
// edited by hand) or its folder is a link out of the project, and 1 when an
// exception (running out of memory among them) escapes the load, the work,
// the save or `after_save`: reported on one line naming the step, the work
// not saved. `after_save`, when given,
// runs only after a save that succeeded.
int RunFramedStep(const std::string& program, int argc, char** argv, const StepWork& work,
                  const AfterSave& after_save = nullptr);
