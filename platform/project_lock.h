// The project lock: one run at a time per project. A run, or a step started
// by hand, holds an exclusive lock on a file in the project's backup folder
// for as long as it works; the steps a runner starts work under the runner's
// lock, which it hands down as an open descriptor.
#pragma once

#include <string>

namespace platform {

// The lock file inside a backup folder. It stays once made: removing it
// while another run waits to open it would let two runs lock two files.
inline constexpr char kLockFileName[] = ".lock";

// The environment variable naming the descriptor through which a runner
// hands its held lock to the steps it starts.
inline constexpr char kLockFdVariable[] = "TARVEX_LOCK_FD";

enum class LockState { kHeld, kBusy, kFailed };

struct ProjectLock {
  LockState state = LockState::kFailed;
  int fd = -1;         // the held descriptor, open until the process ends
  std::string path;    // the lock file's file-system path
  int error = 0;       // errno when the lock could not be taken
};

// Takes the lock of the backup folder `os_folder` (a file-system path, the
// folder already made) without waiting. A descriptor handed down by a runner
// counts only when it is open on this very lock file and holds its lock, so a
// stray variable cannot let a step past another run. The descriptor is not
// passed on to programs this one starts.
ProjectLock LockProject(const std::string& os_folder);

// Why the lock was not taken, naming the lock file (file-system form).
std::string LockFailureText(const ProjectLock& lock);

// A step's lock on the backup folder `folder` (stored form): true when held,
// and when the folder does not exist (there is nothing to load, and the load
// names the missing files); otherwise the failure line naming the step and
// the lock file, and false.
bool HoldProjectLock(const std::string& program, const std::string& folder);

}  // namespace platform
