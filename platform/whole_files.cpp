// Whole-file reads, large-piece writes, renames and large memory blocks.
#include "platform/whole_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

size_t RoundToPages(size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

void* TakeBlock(size_t bytes) {
  const size_t size = RoundToPages(bytes ? bytes : 1);
  if (size < kHugePage) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
  // Huge pages need 2 MB alignment: map more, then cut the ends away.
  const size_t mapped = size + kHugePage;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = start + mapped, used_end = aligned + size;
  if (end > used_end) munmap(reinterpret_cast<void*>(used_end), end - used_end);
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
  return block;
}

void ReleaseBlock(void* block, size_t bytes) {
  if (block) munmap(block, RoundToPages(bytes ? bytes : 1));
}

FileBytes::~FileBytes() { Release(); }

void FileBytes::Release() {
  ReleaseBlock(data_, capacity_);
  data_ = nullptr;
  size_ = capacity_ = released_ = 0;
  error_ = 0;
}

void FileBytes::Consumed(const char* at) {
  if (!data_ || at <= data_ + released_) return;
  // Whole huge pages where the block has them, so none is split.
  const size_t step = capacity_ >= kHugePage ? kHugePage : static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t upto = static_cast<size_t>(at - data_) / step * step;
  if (upto <= released_) return;
  madvise(data_ + released_, upto - released_, MADV_DONTNEED);
  released_ = upto;
}

bool FileBytes::Read(const std::string& path) {
  Release();
  std::string os;
  if (!OsPathOrReport(path, os)) {
    error_ = EILSEQ;
    return false;
  }
  // Not blocking: a pipe named like a list file would otherwise wait for a
  // writer before it could be refused.
  int fd = open(os.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  struct stat st;
  if (fstat(fd, &st) != 0)
    error_ = errno;
  else if (!S_ISREG(st.st_mode))
    error_ = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
  if (error_ != 0) {
    close(fd);
    return false;
  }
  const size_t want = static_cast<size_t>(st.st_size);
  bool ok = true;
  if (want > 0) {
    capacity_ = want;
    data_ = static_cast<char*>(TakeBlock(capacity_));
    while (size_ < want) {
      ssize_t n = read(fd, data_ + size_, want - size_);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ok = false;
        error_ = errno;
      }
      if (n <= 0) break;  // a file cut short while reading reads as far as it goes
      size_ += static_cast<size_t>(n);
    }
  }
  close(fd);
  if (!ok) {
    const int error = error_;
    Release();
    error_ = error;
  }
  return ok;
}

Folder::~Folder() {
  if (fd_ >= 0) close(fd_);
}

Folder& Folder::operator=(Folder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

namespace {

bool Failed(int* error, int number) {
  if (error) *error = number;
  return false;
}

// O_DIRECTORY refuses a file, a FIFO or a device with ENOTDIR before it is
// opened; O_PATH takes no reading rights and opens nothing but the place.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

}  // namespace

bool Folder::Open(const std::string& path, int* error) { return OpenAt(AT_FDCWD, path, error); }

bool Folder::OpenIn(const Folder& base, const std::string& relative, int* error) {
  return OpenAt(base.fd_, relative, error);
}

bool Folder::OpenAt(int dir, const std::string& path, int* error) {
  std::string os;
  if (!OsPathOrReport(path, os)) return Failed(error, EILSEQ);
  Folder opened;
  opened.fd_ = openat(dir, os.empty() ? "." : os.c_str(), kFolderFlags);
  if (opened.fd_ < 0) return Failed(error, errno);
  *this = std::move(opened);
  return true;
}

bool Folder::MakeIn(const Folder& base, const std::string& name, int* error) {
  std::string os;
  if (!OsPathOrReport(name, os)) return Failed(error, EILSEQ);
  // mkdirat makes nothing through a link standing at the name (EEXIST):
  // the link is opened below like a folder that was there.
  if (mkdirat(base.fd_, os.c_str(), 0777) != 0 && errno != EEXIST) return Failed(error, errno);
  return OpenIn(base, name, error);
}

bool Folder::Within(const Folder& outer) const {
  struct stat want {}, at {};
  if (fd_ < 0 || fstat(outer.fd_, &want) != 0) return false;
  // Walked up by "..", which the kernel takes through the mounts as they
  // stand, never by the text of a path that a link could change.
  int fd = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  for (int depth = 0; fd >= 0 && depth < 4096; ++depth) {
    if (fstat(fd, &at) != 0) break;
    if (at.st_dev == want.st_dev && at.st_ino == want.st_ino) {
      close(fd);
      return true;
    }
    const int up = openat(fd, "..", kFolderFlags);
    struct stat above {};
    const bool root = up < 0 || fstat(up, &above) != 0 || (above.st_dev == at.st_dev && above.st_ino == at.st_ino);
    close(fd);
    fd = up;
    if (root) break;
  }
  if (fd >= 0) close(fd);
  return false;
}

std::string Folder::Identity() const { return OpenFileIdentity(fd_); }

std::string Folder::Where() const { return WhereOpen(fd_); }

OutFile::~OutFile() {
  if (fd_ >= 0) close(fd_);
}

namespace {

// A new file in the place of `os` in the folder `dir` (AT_FDCWD for a
// whole path), whatever stood there removed first and never opened: a hard
// link written into would change the user's file of the same inode outside
// the project (a snapshot made with "cp -al"), a symbolic link the file it
// names, and a FIFO would hold the step, and the project's lock, until
// something read it. A folder is not removed (EISDIR). The file must be
// the one made here, so one that appears in between is removed again.
int OpenFresh(int dir, const char* os) {
  for (int tries = 0; tries < 3; ++tries) {
    if (unlinkat(dir, os, 0) != 0 && errno != ENOENT) return -1;
    const int fd = openat(dir, os, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A file to add to: only a plain file of one name, never opened when it
// is a link (ELOOP) and not kept when it is a FIFO, a device or a file of
// other names as well; a missing one is made.
int OpenToAppend(int dir, const char* os, int& error) {
  const int fd = openat(dir, os, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0)
    error = errno;
  else if (!S_ISREG(st.st_mode))
    error = kNotRegularFile;
  else if (st.st_nlink != 1)
    error = EMLINK;
  if (error == 0) return fd;
  close(fd);
  return -1;
}

}  // namespace

bool OutFile::Open(const std::string& path, bool append) {
  return OpenAt(AT_FDCWD, path, append ? kAppend : kFresh);
}

bool OutFile::Open(const Folder& folder, const std::string& name) { return OpenAt(folder.fd(), name, kFresh); }

bool OutFile::OpenAt(int dir, const std::string& name, How how) {
  std::string os;
  // A writer reused for file after file lets go of the last one first.
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  failed_ = false;
  error_ = 0;
  if (!OsPathOrReport(name, os)) {
    Fail(EILSEQ);
    return false;
  }
  int error = 0;
  fd_ = how == kFresh ? OpenFresh(dir, os.c_str()) : OpenToAppend(dir, os.c_str(), error);
  if (fd_ < 0) Fail(how == kFresh ? errno : error);
  return !failed_;
}

void OutFile::Fail(int error) {
  if (!failed_) error_ = error;
  failed_ = true;
}

bool OutFile::Write(const char* data, size_t n) {
  if (fd_ < 0 || failed_) return false;
  while (n > 0) {
    ssize_t w = write(fd_, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      Fail(w < 0 ? errno : EIO);
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool OutFile::Write(std::initializer_list<std::string_view> pieces) {
  if (fd_ < 0 || failed_) return false;
  constexpr size_t kMost = 8;
  iovec vec[kMost];
  auto next = pieces.begin();
  while (next != pieces.end()) {
    size_t n = 0;
    for (; next != pieces.end() && n < kMost; ++next)
      if (!next->empty()) vec[n++] = {const_cast<char*>(next->data()), next->size()};
    // After a short write the batch goes on from where the kernel stopped.
    size_t i = 0;
    while (i < n) {
      ssize_t w = writev(fd_, vec + i, static_cast<int>(n - i));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        Fail(w < 0 ? errno : EIO);
        return false;
      }
      size_t done = static_cast<size_t>(w);
      while (i < n && done >= vec[i].iov_len) done -= vec[i++].iov_len;
      if (i < n) {
        vec[i].iov_base = static_cast<char*>(vec[i].iov_base) + done;
        vec[i].iov_len -= done;
      }
    }
  }
  return true;
}

bool OutFile::Close() {
  if (fd_ < 0) return false;
  if (close(fd_) != 0) Fail(errno);
  fd_ = -1;
  return !failed_;
}

bool OutFile::StandsAt(const Folder& folder, const std::string& name, int* error) const {
  std::string os;
  struct stat held {}, there {};
  if (fd_ < 0 || fstat(fd_, &held) != 0) return Failed(error, EBADF);
  if (!OsPath(name, os)) return Failed(error, EILSEQ);
  // Not followed: a link put there leads to some other file, whatever that is.
  if (fstatat(folder.fd(), os.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) return Failed(error, errno);
  // The file is still open here, so its inode cannot have gone to a file
  // made since.
  return (held.st_dev == there.st_dev && held.st_ino == there.st_ino) || Failed(error, kReplacedFile);
}

bool RenameFile(const Folder& folder, const std::string& from, const std::string& to, int* error) {
  std::string os_from, os_to;
  if (!OsPathOrReport(from, os_from) || !OsPathOrReport(to, os_to)) return Failed(error, EILSEQ);
  return renameat(folder.fd(), os_from.c_str(), folder.fd(), os_to.c_str()) == 0 || Failed(error, errno);
}

bool RemoveFile(const Folder& folder, const std::string& name, int* error) {
  std::string os;
  if (!OsPathOrReport(name, os)) return Failed(error, EILSEQ);
  return unlinkat(folder.fd(), os.c_str(), 0) == 0 || errno == ENOENT || Failed(error, errno);
}

bool RemoveFileOrReport(const Folder& folder, const std::string& name, const std::string& what,
                        const std::string& path) {
  int error = 0;
  if (RemoveFile(folder, name, &error)) return true;
  ReportFileError(what, path, error);
  return false;
}

bool FolderStandsAt(const Folder& folder, const std::string& name) {
  std::string os;
  struct stat st;
  return OsPath(name, os) && fstatat(folder.fd(), os.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool ListFiles(const Folder& folder, std::vector<std::string>& names) {
  names.clear();
  // A listing needs a descriptor that can read the folder; the held one
  // only names its place.
  const int fd = openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* d = fd < 0 ? nullptr : fdopendir(fd);
  if (!d) {
    if (fd >= 0) close(fd);
    return false;
  }
  while (const dirent* e = readdir(d)) {
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st;
      if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      type = S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_DIR;
    }
    if (type != DT_REG && type != DT_LNK) continue;
    std::string name;
    if (Utf8ToCp932(e->d_name, name)) names.push_back(name);  // a name the system cannot hold is none of ours
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return true;
}

long ProcessNumber() { return static_cast<long>(getpid()); }

std::string TemporaryName(const std::string& path) { return path + "." + std::to_string(ProcessNumber()) + ".tmp"; }

namespace {

// The process number of a temporary's name after its file's name and ".":
// digits and ".tmp", nothing else.
bool TemporaryOf(const std::string& rest, long& pid) {
  const size_t dot = rest.find('.');
  if (dot == 0 || dot == std::string::npos || rest.compare(dot, std::string::npos, ".tmp") != 0) return false;
  pid = 0;
  for (size_t i = 0; i < dot; ++i) {
    if (rest[i] < '0' || rest[i] > '9' || pid > 99999999) return false;
    pid = pid * 10 + (rest[i] - '0');
  }
  return true;
}

}  // namespace

void RemoveLeftoverTemporaries(const Folder& folder, const std::vector<std::string>& names) {
  std::vector<std::string> found;
  if (!ListFiles(folder, found)) return;
  for (const std::string& name : found) {
    for (const std::string& own : names) {
      long pid;
      if (name.size() > own.size() && name.compare(0, own.size(), own) == 0 && name[own.size()] == '.' &&
          TemporaryOf(name.substr(own.size() + 1), pid) && !ProcessRuns(pid))
        RemoveFile(folder, name);
    }
  }
}

bool ProcessRuns(long pid) {
  // 0 and the negative numbers name process groups, and a number beyond the
  // system's range no process: neither is a run that has ended.
  if (pid <= 0 || pid != static_cast<long>(static_cast<pid_t>(pid))) return true;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

namespace {

// What the signal handler may touch: names copied before they are counted,
// and the count set last, so the handler never sees half a name.
char g_removed_names[TemporaryFiles::kMostFiles][PATH_MAX];
int g_removed_folder = -1;
volatile sig_atomic_t g_removed_count = 0;
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM};
struct sigaction g_earlier[2];
bool g_installed[2] = {false, false};

void RemoveRegisteredTemporaries() {
  const int n = g_removed_count;
  for (int i = 0; i < n; ++i) unlinkat(g_removed_folder, g_removed_names[i], 0);
}

// Writes the bytes to standard error as one line's piece: a line end in them
// becomes a blank. Without the streams, which may not be made yet.
void WriteErrorPiece(const char* text) {
  while (*text) {
    const size_t piece = strcspn(text, "\r\n");
    for (size_t done = 0; done < piece;) {
      const ssize_t w = write(2, text + done, piece - done);
      if (w <= 0) return;
      done += static_cast<size_t>(w);
    }
    text += piece;
    if (*text) {
      if (write(2, " ", 1) != 1) return;
      ++text;
    }
  }
}

// Whether a small block can still be had: the runtime ends a program with
// no exception at all when it cannot get the memory to throw one.
bool MemoryIsShort() {
  void* probe = std::malloc(512);
  const bool none = probe == nullptr;
  std::free(probe);
  return none;
}

// The end of a program whose exception no handler caught: before main,
// while the statics of a program are made, or before the frame's handler
// stands. Out of memory is the one such end that a step meets in practice,
// and it may come without an exception, when even that cannot be had;
// every other end is named as what it is. Either way the program ends with
// its report line and exit code 1, its temporaries gone, never by SIGABRT.
[[noreturn]] void EndUncaught() {
  const char* what = nullptr;
  const char* detail = "";
  if (std::current_exception()) {
    try {
      throw;
    } catch (const std::bad_alloc&) {
      what = ": out of memory";
    } catch (const std::exception& e) {
      what = ": stopped by an uncaught exception: ";
      detail = e.what();
    } catch (...) {
      what = ": stopped by an uncaught exception of an unknown kind";
    }
  } else {
    what = MemoryIsShort() ? ": out of memory" : ": ended by std::terminate with no exception in flight";
  }
  RemoveRegisteredTemporaries();
  std::fflush(stdout);
  for (const char* piece : {"Error: ", static_cast<const char*>(program_invocation_short_name), what, detail})
    WriteErrorPiece(piece);
  while (write(2, "\n", 1) < 0 && errno == EINTR) {
  }
  _exit(1);
}

// Made before the statics of every other file of the program, so that one
// of them running out of memory already ends as above. A write beyond the
// file size limit (ulimit -f) is a write error like a full disk, EFBIG:
// the writer names the file, and the step ends with its Error line and
// its temporaries gone. Its signal would end the step with neither.
struct EndUncaughtInstaller {
  EndUncaughtInstaller() {
    std::set_terminate(EndUncaught);
    signal(SIGXFSZ, SIG_IGN);
  }
};
__attribute__((init_priority(101))) EndUncaughtInstaller g_end_uncaught;

void RemoveThenEnd(int signal) {
  RemoveRegisteredTemporaries();
  // The signal is blocked while this handler runs: raised again with its
  // default action, it ends the process as soon as the handler returns, and
  // a parent sees the death by that signal it would have seen without us.
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal, &plain, nullptr);
  raise(signal);
}

}  // namespace

TemporaryFiles::TemporaryFiles(const Folder& folder, const std::vector<std::string>& names) {
  g_removed_folder = folder.fd();
  for (const std::string& name : names) {
    std::string os;
    // A name too long for the buffer is too long for the system as well:
    // no file of that name is ever written.
    if (count_ == kMostFiles || !OsPath(name, os) || os.size() >= PATH_MAX) continue;
    memcpy(g_removed_names[count_], os.c_str(), os.size() + 1);
    ++count_;
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_removed_count = count_;
  struct sigaction cleanup = {};
  cleanup.sa_handler = RemoveThenEnd;
  sigemptyset(&cleanup.sa_mask);
  for (int s : kCleanedSignals) sigaddset(&cleanup.sa_mask, s);
  for (int i = 0; i < 2; ++i) {
    // A signal the process was told to ignore (SIGINT in a script's
    // background job) stays ignored.
    if (sigaction(kCleanedSignals[i], nullptr, &g_earlier[i]) != 0 || g_earlier[i].sa_handler == SIG_IGN) continue;
    g_installed[i] = sigaction(kCleanedSignals[i], &cleanup, nullptr) == 0;
  }
}

TemporaryFiles::~TemporaryFiles() {
  // Removed while the handler still stands, so a signal now leaves none.
  for (int i = 0; i < count_; ++i) unlinkat(g_removed_folder, g_removed_names[i], 0);
  g_removed_count = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  for (int i = 0; i < 2; ++i) {
    if (g_installed[i]) sigaction(kCleanedSignals[i], &g_earlier[i], nullptr);
    g_installed[i] = false;
  }
}

}  // namespace platform
