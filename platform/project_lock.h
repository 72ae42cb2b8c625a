// The project lock: one run at a time per project. A run, or a step started
// by hand, holds an exclusive lock on the project's backup folder itself for
// as long as it works; the steps a runner starts work under the runner's
// lock, which it hands down as an open descriptor.
#pragma once

#include <string>

namespace platform {

// The environment variable naming the descriptor through which a runner
// hands its held lock to the steps it starts.
inline constexpr char kLockFdVariable[] = "TARVEX_LOCK_FD";

enum class LockState { kHeld, kBusy, kFailed };

struct ProjectLock {
  LockState state = LockState::kFailed;
  int fd = -1;         // the held descriptor, open until the process ends
  std::string path;    // the locked folder's file-system path, ending with "/"
  int error = 0;       // errno when the lock could not be taken
};

// Takes the lock of the backup folder `os_folder` (a file-system path, the
// folder already made) without waiting. A descriptor handed down by a runner
// counts only when it is open on this very folder and holds its lock, so a
// stray variable cannot let a step past another run. The descriptor is not
// passed on to programs this one starts.
ProjectLock LockProject(const std::string& os_folder);

// Why the lock was not taken, naming the folder (file-system form).
std::string LockFailureText(const ProjectLock& lock);

// A step's lock on the backup folder `folder` (stored form): true when held,
// and when the folder does not exist (there is nothing to load, and the load
// names the missing files); otherwise the failure line naming the step and
// the folder, and false.
bool HoldProjectLock(const std::string& program, const std::string& folder);

}  // namespace platform
