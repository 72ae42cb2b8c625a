// The project lock: one run at a time per project. A run, or a step started
// by hand, holds an exclusive lock on the project folder (the folder that
// holds the project file and its backup folder) for as long as it works; the
// steps a runner starts work under the runner's lock, which it hands down as
// an open descriptor. Where the file system cannot lock a folder (a network
// drive), the lock is taken on the file ".lock" in the backup folder instead.
#pragma once

#include <string>

namespace platform {

// The environment variable naming the descriptor through which a runner
// hands its held lock to the steps it starts.
inline constexpr char kLockFdVariable[] = "TARVEX_LOCK_FD";
// For the tests of the lock file: an error number that the lock of the
// project folder fails with, as a network file system's does.
inline constexpr char kFolderLockErrorVariable[] = "TARVEX_TEST_FOLDER_LOCK_ERROR";

enum class LockState { kHeld, kBusy, kFailed };

struct ProjectLock {
  LockState state = LockState::kFailed;
  int fd = -1;               // the held descriptor, open until the process ends
  std::string path;          // what is locked (file-system path): the project
                             // folder, ending with "/", or the lock file
  int error = 0;             // why the lock could not be taken: errno, or a
                             // code of this layer that LockFailureText names
  bool made_backup = false;  // the backup folder was made for the lock file
};

// Takes the project's lock without waiting, for the backup folder
// `os_backup` (a file-system path, with or without its closing "/"): the
// lock of its parent, the project folder; where that folder cannot be
// locked for a reason other than another holder, the lock of the file
// ".lock" in the backup folder, which is made for it when missing. A
// descriptor handed down by a runner counts only when it is open on this
// very folder or lock file and holds its lock, so a stray variable cannot
// let a step past another run. The descriptor is not passed on to programs
// this one starts.
ProjectLock LockProject(const std::string& os_backup);

// Why the lock was not taken, naming what was locked (file-system form).
std::string LockFailureText(const ProjectLock& lock);

// Removes the backup folder that LockProject made for the lock file when it
// holds nothing else: a run refused at its first step leaves no folder.
void RemoveUnusedBackup(const ProjectLock& lock);

// A step's lock on the project of the backup folder `folder` (stored
// form): true when held, and when the project folder does not exist (there
// is nothing to load or make there, and the step names what it misses);
// otherwise the failure line naming the step and what was locked, and false.
bool HoldProjectLock(const std::string& program, const std::string& folder);

}  // namespace platform
