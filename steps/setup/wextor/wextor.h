// The first step of a run: records where the program and the project file
// lie, makes the backup folder beside the project file and writes the seven
// list files there for the next step.
#pragma once

#include <string>

#include "core/folder_utils.h"
#include "core/project.h"
#include "core/unit.h"

// The project file path as given, without double quotes, and made absolute
// against `cwd` when it is relative, so later steps started from another
// folder still find the project.
std::string ResolveProjectPath(const std::string& arg, const std::string& cwd);

// Appends the ten path parameters: the program's five, then the project's.
void SetPathParams(cUnit* PrjParam, const cPrjCtrl& app, const cPrjCtrl& prj);

// True when every stored part of `path` comes back from the list files as it
// is; otherwise false after the failure line naming `what` and the path.
// Every later step finds the project and its own files through these parts.
bool PathFitsListFiles(const cPrjCtrl& path, const std::string& what);

// The project file path as a host passes it: one pair of double quotes
// around the whole path is dropped; any other quote stays, to be refused.
std::string WithoutHostQuotes(const std::string& arg);

// Sets BUPath and makes the backup folder beside the project file, in the
// project folder that `folders` holds; the backup folder held open, or
// null after the failure line naming the folder, when it cannot be made or
// is a link that leads out of the project folder.
const platform::Folder* MakeBackupDir(cUnit* PrjParam, cProjectFolderGuard& folders);

// The whole step: `app_path` is the program's own path, `prj_arg` the project
// file path as passed, `prefix` the name prefix of the list files. Returns the
// exit code: 0, or 1 when a path cannot be kept in the list files, the
// backup folder or a list file cannot be made, or another run holds the
// project's lock.
int Wextor(const std::string& app_path, const std::string& prj_arg, const std::string& prefix,
           const std::string& cwd);
