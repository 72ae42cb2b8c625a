// The project lock: flock on the backup folder itself, and the descriptor a
// runner hands down to its steps. A lock on a file inside the folder was lost
// with the file: a second run made a new one and locked that.
#include "platform/project_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace platform {

namespace {

// The descriptor named by the variable when it is open on the folder at
// `path` and its lock is ours (taking it again on the same open file is no
// change); -1 otherwise.
int HandedDownLock(const std::string& path) {
  const char* text = std::getenv(kLockFdVariable);
  if (!text || !*text) return -1;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || n < 0 || n > 1 << 20) return -1;
  const int fd = static_cast<int>(n);
  struct stat held {}, file {};
  if (fstat(fd, &held) != 0 || stat(path.c_str(), &file) != 0) return -1;
  if (!S_ISDIR(held.st_mode) || held.st_dev != file.st_dev || held.st_ino != file.st_ino) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return -1;
  return fd;
}

}  // namespace

ProjectLock LockProject(const std::string& os_folder) {
  ProjectLock lock;
  lock.path = os_folder;
  if (!lock.path.empty() && lock.path.back() != '/') lock.path += '/';

  lock.fd = HandedDownLock(lock.path);
  // Whatever was handed down, nothing this process starts gets it: a
  // browser opened on the pages would hold the project for as long as it
  // stays open.
  unsetenv(kLockFdVariable);
  if (lock.fd >= 0) {
    fcntl(lock.fd, F_SETFD, FD_CLOEXEC);
    lock.state = LockState::kHeld;
    return lock;
  }
  lock.fd = open(lock.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.fd < 0) {
    lock.error = errno;
    return lock;
  }
  if (flock(lock.fd, LOCK_EX | LOCK_NB) == 0) {
    lock.state = LockState::kHeld;
    return lock;
  }
  lock.error = errno;
  close(lock.fd);
  lock.fd = -1;
  if (lock.error == EWOULDBLOCK) lock.state = LockState::kBusy;
  return lock;
}

std::string LockFailureText(const ProjectLock& lock) {
  if (lock.state == LockState::kBusy)
    return "the project is being checked by another run (it holds " + lock.path + ")";
  return "the project lock cannot be taken: " + lock.path + ": " + std::strerror(lock.error);
}

bool HoldProjectLock(const std::string& program, const std::string& folder) {
  std::string os;
  if (!OsPathOrReport(folder, os)) return false;
  // Nothing to load yet: the load names the missing files.
  if (!FolderExists(folder)) return true;
  const ProjectLock lock = LockProject(os);
  if (lock.state == LockState::kHeld) return true;
  std::string text;
  if (!Utf8ToCp932(LockFailureText(lock), text)) text = "the project lock cannot be taken: " + ShownPath(folder);
  MessageBox("Error", program + ": " + text);
  return false;
}

}  // namespace platform
