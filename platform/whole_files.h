// Whole files and large blocks for the model's load and save: a list file is
// read with one read of its size and written through one buffer, and the
// model's records live in large blocks that the kernel can back with huge
// pages. Stored (CP932, Windows-form) paths are mapped as everywhere else.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A block of `bytes` fresh, zero-filled memory outside the malloc heap,
// handed back whole with ReleaseBlock. Large blocks are advised for huge
// pages, since first touching page after page is what a big load pays most
// for. Throws std::bad_alloc when the memory cannot be had.
void* TakeBlock(size_t bytes);
void ReleaseBlock(void* block, size_t bytes);

// The bytes of a whole file, in one block of their own that goes back to the
// system when the reader is done with them.
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  // Reads the file with one read of its size. False when it cannot be
  // opened or read, or is not a regular file (a folder or a pipe named like
  // a list file must not read as an empty one).
  bool Read(const std::string& path);
  const char* data() const { return data_; }
  size_t size() const { return size_; }
  // The system's error number of a failed Read (kNotRegularFile for a
  // device or pipe), for the report.
  int error() const { return error_; }
  // Gives the memory of the bytes before `at` back to the system (whole
  // pages only), for a reader that is done with them: the text of a large
  // file then never stands beside all that was made of it.
  void Consumed(const char* at);

 private:
  void Release();
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t released_ = 0;
  int error_ = 0;
};

// A folder held open. The steps make, rename and remove the files of the
// project, backup and result folders relative to such a handle, opened once
// after the folder was checked, so a folder swapped for a link during the
// run changes nothing outside the project: the files still go into the
// folder that was checked. Opened without reading rights (O_PATH), as a
// path through it needs none.
class Folder {
 public:
  Folder() = default;
  ~Folder();
  Folder(Folder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // Opens the folder a stored path names. A folder that is a link is the
  // user's own choice and is followed; whether it stays inside the project
  // is Within's question. `error`, when given, gets the system's error
  // number of a failure (ENOTDIR for a file, never opened); so for OpenIn
  // and MakeIn.
  bool Open(const std::string& path, int* error = nullptr);
  // Opens `relative` (a stored path, one part or several) below `base`.
  bool OpenIn(const Folder& base, const std::string& relative, int* error = nullptr);
  // Makes the folder `name` in `base` (one level; an existing folder, or a
  // link standing there, is not made again) and opens it.
  bool MakeIn(const Folder& base, const std::string& name, int* error = nullptr);
  bool IsOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // True when this folder is `outer` or lies below it as the folders stand
  // now: each folder above this one, up to the root, is compared with
  // `outer` by device and inode. A folder reached through a link counts
  // where the link leads; a bind mount is the folder it is mounted at.
  bool Within(const Folder& outer) const;
  // Device and inode as FileIdentity gives them.
  std::string Identity() const;
  // Where the folder lies now, as the system names it (UTF-8), for reports.
  std::string Where() const;

 private:
  // Opens `path` below the folder `dir` (AT_FDCWD for a whole path).
  bool OpenAt(int dir, const std::string& path, int* error);
  int fd_ = -1;
};

// A file written in large pieces. Every failure (open, write, close) leaves
// the writer failed, and Close tells.
class OutFile {
 public:
  OutFile() = default;
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  ~OutFile();

  // Makes the file anew in place of whatever stands there (a file, a
  // symbolic or hard link, a FIFO or device), which is removed, never opened
  // or written into; a folder there fails with EISDIR. With `append` it adds
  // to a plain file of one name (made when missing) and fails on anything
  // else: a link (ELOOP), another kind of file (kNotRegularFile), or a file
  // with other names as well (EMLINK).
  bool Open(const std::string& path, bool append);
  // A new file `name` (stored form, no folder part) in a held folder, as
  // Open makes one without `append`.
  bool Open(const Folder& folder, const std::string& name);
  bool Write(const char* data, size_t n);
  // The texts one after another, in one system call where the kernel takes
  // them all: a page goes out in pieces that live in different texts.
  bool Write(std::initializer_list<std::string_view> pieces);
  // True when the file was opened and every byte reached it.
  bool Close();
  // True while the file is open and every byte so far reached it.
  bool Written() const { return fd_ >= 0 && !failed_; }
  // True when `name` in the held folder is, as it stands now, the file this
  // writer has open. A save writes its temporaries under names that another
  // program can remove (ENOENT in `error`) or put another file, a link or a
  // folder in place of (kReplacedFile); renamed into place, that would
  // stand as a list file the step never wrote.
  bool StandsAt(const Folder& folder, const std::string& name, int* error = nullptr) const;
  // The system's error number of the first failure ("No space left on
  // device" shows here, not at the open).
  int error() const { return error_; }

 private:
  enum How { kFresh, kAppend };
  // Opens `name` in the folder `dir` (AT_FDCWD for a whole path).
  bool OpenAt(int dir, const std::string& name, How how);
  void Fail(int error);
  int fd_ = -1;
  bool failed_ = false;
  int error_ = 0;
};

// Renames a file over another in a held folder, replacing it in one step.
// `error`, when given, gets the system's error number of a failure; so for
// RemoveFile. Files are renamed and removed only in a held folder, never
// by a whole path that a link swapped in could lead elsewhere.
bool RenameFile(const Folder& folder, const std::string& from, const std::string& to, int* error = nullptr);
// Removes a file of a held folder; a missing one is not an error.
bool RemoveFile(const Folder& folder, const std::string& name, int* error = nullptr);
// The same, with the failure line "what: path: reason" when it cannot;
// `path` is the file's whole stored path, as the user knows it.
bool RemoveFileOrReport(const Folder& folder, const std::string& name, const std::string& what,
                        const std::string& path);
// True for a folder standing at `name` in the held folder itself, not for
// a link to one: a file written there replaces the link, but cannot
// replace a folder.
bool FolderStandsAt(const Folder& folder, const std::string& name);
// The names (CP932) of the plain files and the symbolic links standing in
// a held folder, sorted in byte order: what a step may replace or remove
// there. Folders, FIFOs and devices are not listed.
bool ListFiles(const Folder& folder, std::vector<std::string>& names);
// The process number, for names of temporary files no other run uses.
long ProcessNumber();
// The temporary a process writes before `path` takes its place:
// "<path>.<process number>.tmp", the name RemoveLeftoverTemporaries knows.
std::string TemporaryName(const std::string& path);
// False only when no process with the number runs any more: a process of
// another user still counts as running.
bool ProcessRuns(long pid);

// Removes the temporaries "<name>.<process number>.tmp" in `folder` of each
// of `names` whose process no longer runs: one killed outright (SIGKILL, a
// power cut) could not remove its own, and nothing else ever would.
void RemoveLeftoverTemporaries(const Folder& folder, const std::vector<std::string>& names);

// Temporary files of one process, removed when this ends, however it ends
// (those renamed into place are no longer there by then). While it lives,
// SIGINT and SIGTERM first remove them and then end the process by the
// signal, as they would have without it: a step stopped during its save
// leaves no temporaries behind. The names are kept in fixed buffers, so the
// handler calls nothing but unlinkat and the signal calls; they are removed
// from the held folder, which must outlive this. One at a time, for at most
// kMostFiles files.
class TemporaryFiles {
 public:
  static constexpr int kMostFiles = 8;
  TemporaryFiles(const Folder& folder, const std::vector<std::string>& names);
  ~TemporaryFiles();
  TemporaryFiles(const TemporaryFiles&) = delete;
  TemporaryFiles& operator=(const TemporaryFiles&) = delete;

 private:
  int count_ = 0;
};

}  // namespace platform
