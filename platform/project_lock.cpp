// The project lock: flock on the project folder itself, the lock file of a
// file system that cannot lock a folder, and the descriptor a runner hands
// down to its steps. A lock on the backup folder, or on a file inside it,
// was lost with the folder or the file: a second run made a new one and
// locked that.
#include "platform/project_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr char kLockFile[] = ".lock";
// The error of a lock file that was replaced each time it was locked.
constexpr int kLockFileReplaced = -2;
// The error of a backup folder that is a link leading out of the project.
constexpr int kBackupLeadsOut = -3;
// The error of a backup folder that is a link to nothing.
constexpr int kBackupLeadsNowhere = -4;
// The error of a step whose runner's lock is on another folder: the project
// folder was moved or replaced during the run.
constexpr int kProjectReplaced = -5;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The folder that holds the backup folder, ending with "/": the same folder
// a step takes a stage to belong to. A backup folder named as "backup/." or
// "./" (a step started in it) is held by its "..", not by the text before
// its last "/": that would lock the backup folder itself and let the step
// in beside a run that holds the project.
std::string ProjectFolderOf(const std::string& backup) {
  std::string b = backup.empty() ? "." : backup;
  while (b.size() > 1 && b.back() == '/') b.pop_back();
  const size_t cut = b.find_last_of('/');
  const std::string name = cut == std::string::npos ? b : b.substr(cut + 1);
  if (name.empty() || name == "." || name == "..") return b + "/../";
  return cut == std::string::npos ? "./" : b.substr(0, cut + 1);
}

// Whether `fd` is open on the folder, or the plain file, at `path`.
bool OpenOn(int fd, const std::string& path, bool folder) {
  struct stat held {}, file {};
  // A folder named through a link is the user's own choice; the lock file
  // is never a link.
  const int looked = folder ? stat(path.c_str(), &file) : lstat(path.c_str(), &file);
  if (fstat(fd, &held) != 0 || looked != 0) return false;
  return (folder ? S_ISDIR(held.st_mode) : S_ISREG(held.st_mode)) && held.st_dev == file.st_dev &&
         held.st_ino == file.st_ino;
}

// Whether the open file behind `fd` holds a lock already, rather than one
// that nobody locked (a folder a shell left open under the variable's
// number): locking it would then succeed too, and take a lock nobody handed
// down. Asked through a second open of the same file, which a held lock
// refuses.
bool HoldsLock(int fd, bool folder) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const int again = open(self.c_str(), O_RDONLY | (folder ? O_DIRECTORY : 0) | O_CLOEXEC | O_NONBLOCK);
  if (again < 0) return false;  // cannot be asked: no lock is taken for one
  const bool free = flock(again, LOCK_EX | LOCK_NB) == 0;
  close(again);
  if (free) return false;
  // Held by someone: the lock is this descriptor's when it can be taken on
  // it (taking it again is no change).
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Whether `fd`, open on neither this project's folder nor its lock file, is
// a runner's lock all the same: a lock held through it (HoldsLock), on a
// folder or on a plain file named as the lock file is. The runner then
// locked a project folder that this step's path no longer leads to.
bool LocksElsewhere(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  bool lock_file_named = false;
  if (S_ISREG(st.st_mode)) {
    std::string named = WhereOpen(fd);
    // The runner's lock file goes with its project folder when that is
    // replaced and the old one removed; the lock it holds is no less a
    // runner's.
    const std::string deleted = " (deleted)";
    if (named.size() > deleted.size() && named.compare(named.size() - deleted.size(), deleted.size(), deleted) == 0)
      named.resize(named.size() - deleted.size());
    const std::string tail = kLockFile;
    lock_file_named = named.size() > tail.size() && named.compare(named.size() - tail.size(), tail.size(), tail) == 0;
  }
  return (S_ISDIR(st.st_mode) || lock_file_named) && HoldsLock(fd, S_ISDIR(st.st_mode));
}

// The descriptor named by the variable when it is open on the project
// folder or on the lock file and holds its lock already (HoldsLock); -1
// otherwise. `elsewhere` tells a runner's
// lock on another folder or lock file (LocksElsewhere) from a variable that
// names nothing of the kind.
int HandedDownLock(const std::string& folder, const std::string& lock_file, bool& elsewhere) {
  elsewhere = false;
  const char* text = std::getenv(kLockFdVariable);
  if (!text || !*text) return -1;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || n < 0 || n > 1 << 20) return -1;
  const int fd = static_cast<int>(n);
  const bool on_folder = OpenOn(fd, folder, true);
  if (!on_folder && !OpenOn(fd, lock_file, false)) {
    elsewhere = LocksElsewhere(fd);
    return -1;
  }
  // Only a lock held already is a runner's. Taken here, a lock on the lock
  // file would shut out nothing where the runner locks the folder itself:
  // a lock file left by an earlier run on a network drive, open in the
  // shell under the variable's number, would let a step in beside a run.
  return HoldsLock(fd, on_folder) ? fd : -1;
}

// The error the folder's lock fails with in a test of the lock file; 0
// outside such tests.
int InjectedFolderLockError() {
  const char* text = std::getenv(kFolderLockErrorVariable);
  return text && *text ? std::atoi(text) : 0;
}

// Whether the folder lock failed because the file system cannot lock a
// folder, not because another run holds it: a network file system emulates
// flock with a write lock, which a folder opened for reading cannot take.
bool FolderCannotBeLocked(int error) {
  return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// Whether the lock file in the folder `held` is still the file `fd` is open
// on: one removed or replaced since was no lock.
bool StillInPlace(int held, int fd) {
  struct stat locked {}, there {};
  return fstat(fd, &locked) == 0 && fstatat(held, kLockFile, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(there.st_mode) && locked.st_dev == there.st_dev && locked.st_ino == there.st_ino;
}

// Opens the lock file of the folder `held` for reading and writing, made
// when missing. What stands there already is looked at through a
// descriptor that opens nothing (O_PATH) and reopened only when it is a
// plain file: a link, a FIFO or a device node is refused (kNotRegularFile)
// before it is opened. -1 with `error` set when it cannot be opened.
int OpenLockFile(int held, int& error) {
  const int made = openat(held, kLockFile, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (made >= 0 || errno != EEXIST) {
    error = made >= 0 ? 0 : errno;
    return made;
  }
  const int place = openat(held, kLockFile, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (place < 0 || fstat(place, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = place < 0 ? errno : kNotRegularFile;
    if (place >= 0) close(place);
    return -1;
  }
  // The same file, whatever stands at the name by now.
  const int fd = open(("/proc/self/fd/" + std::to_string(place)).c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  error = fd >= 0 ? 0 : errno;
  close(place);
  return fd;
}

// Locks the lock file of the backup folder, opened for reading and writing
// as a network file system's lock needs. The file is checked after the lock
// to be still the one in its place: one removed in between was no lock.
void LockTheLockFile(ProjectLock& lock, const std::string& backup) {
  const std::string project = lock.path;
  lock.path = backup + kLockFile;
  const std::string folder = backup.substr(0, backup.size() - 1);
  // Made through a backup folder that links out of the project, the lock
  // file would be the run's first write outside it.
  char real_project[PATH_MAX + 1], real_backup[PATH_MAX + 1];
  const bool found = realpath(folder.c_str(), real_backup) != nullptr;
  struct stat link {};
  // A link to nothing: where a folder made through it would stand cannot be
  // told, and no lock file can be made in it.
  if (!found && lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    lock.error = kBackupLeadsNowhere;
    lock.path = backup;
    return;
  }
  if (found && realpath(project.c_str(), real_project) && !IsWithinFolder(real_backup, real_project)) {
    lock.error = kBackupLeadsOut;
    lock.path = backup;
    return;
  }
  if (mkdir(folder.c_str(), 0777) == 0)
    lock.made_backup = true;
  else if (errno != EEXIST) {
    lock.error = errno;
    lock.path = backup;
    return;
  }
  // The lock file is opened in the backup folder as it was just checked,
  // and looked at before it is opened: opening a device node calls its
  // driver, and a FIFO would hold the run.
  const int held = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (held < 0) {
    lock.error = errno;
    lock.path = backup;
    return;
  }
  for (int tries = 0; tries < 3; ++tries) {
    lock.fd = OpenLockFile(held, lock.error);
    if (lock.fd < 0) break;
    lock.error = flock(lock.fd, LOCK_EX | LOCK_NB) != 0 ? errno : StillInPlace(held, lock.fd) ? 0 : kLockFileReplaced;
    if (lock.error == 0) {
      lock.state = LockState::kHeld;
      break;
    }
    close(lock.fd);
    lock.fd = -1;
    if (lock.error == EWOULDBLOCK) {
      lock.state = LockState::kBusy;
      break;
    }
    if (lock.error != kLockFileReplaced) break;
  }
  close(held);
}

}  // namespace

ProjectLock LockProject(const std::string& os_backup) {
  ProjectLock lock;
  const std::string backup = WithSlash(os_backup);
  lock.path = ProjectFolderOf(backup);

  bool elsewhere = false;
  lock.fd = HandedDownLock(lock.path, backup + kLockFile, elsewhere);
  // Whatever was handed down, nothing this process starts gets it: a
  // browser opened on the pages would hold the project for as long as it
  // stays open.
  unsetenv(kLockFdVariable);
  // The runner locked the project it was started on; a step whose folder now
  // leads elsewhere would check another project as if it were this one.
  if (elsewhere) {
    lock.error = kProjectReplaced;
    return lock;
  }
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
  lock.error = InjectedFolderLockError();
  if (lock.error == 0 && flock(lock.fd, LOCK_EX | LOCK_NB) == 0) {
    lock.state = LockState::kHeld;
    return lock;
  }
  if (lock.error == 0) lock.error = errno;
  close(lock.fd);
  lock.fd = -1;
  if (lock.error == EWOULDBLOCK) {
    lock.state = LockState::kBusy;
    return lock;
  }
  if (FolderCannotBeLocked(lock.error)) {
    lock.error = 0;
    LockTheLockFile(lock, backup);
  }
  return lock;
}

std::string LockFailureText(const ProjectLock& lock) {
  if (lock.state == LockState::kBusy)
    return "the project is being checked by another run (it holds " + lock.path + ")";
  return "the project lock cannot be taken: " + lock.path + ": " +
         (lock.error == kLockFileReplaced ? "the lock file was replaced while it was locked"
          : lock.error == kBackupLeadsOut ? "the backup folder is a link that leads out of the project folder, and a "
                                            "run writes only inside its project folder"
          : lock.error == kBackupLeadsNowhere ? "the backup folder is a link to a folder that does not exist"
          : lock.error == kProjectReplaced
              ? "this is not the project folder the run started on and locked: it was moved or replaced during "
                "the run; start the run again"
                                              : ErrorText(lock.error));
}

void RemoveUnusedBackup(const ProjectLock& lock) {
  if (!lock.made_backup) return;
  const std::string folder = lock.path.substr(0, lock.path.size() - sizeof kLockFile + 1);
  DIR* d = opendir(folder.c_str());
  if (!d) return;
  int others = 0;
  while (const dirent* e = readdir(d))
    others += std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 &&
              std::strcmp(e->d_name, kLockFile) != 0;
  closedir(d);
  if (others == 0 && (unlink(lock.path.c_str()) == 0 || errno == ENOENT)) rmdir(folder.c_str());
}

bool HoldProjectLock(const std::string& program, const std::string& folder) {
  std::string os;
  if (!OsPathOrReport(folder, os)) return false;
  // No project there: the load names the missing files, and the first step
  // the folder it cannot make.
  struct stat st {};
  if (stat(ProjectFolderOf(WithSlash(os)).c_str(), &st) != 0 && errno == ENOENT) return true;
  const ProjectLock lock = LockProject(os);
  if (lock.state == LockState::kHeld) return true;
  std::string text;
  if (!Utf8ToCp932(LockFailureText(lock), text)) text = "the project lock cannot be taken: " + ShownPath(folder);
  MessageBox("Error", program + ": " + text);
  return false;
}

}  // namespace platform
