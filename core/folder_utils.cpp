// Folder and file utilities of the setup and page steps, over the platform
// layer.
#include "core/folder_utils.h"

#include <cerrno>
#include <vector>

#include "core/keys.h"
#include "core/project.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

bool NqMkDir(const std::string& path) {
  // The folder call is synchronous here, so there is nothing to wait for
  // once it returns.
  if (platform::FolderExists(path)) return true;
  int error = 0;
  if (platform::MakeDir(path, &error)) return true;
  platform::ReportFileError("folder cannot be created", path, error);
  return false;
}

namespace {

// The name of the file `path` names, without its folder.
std::string FileNameOf(const std::string& path) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  return fname + ext;
}

}  // namespace

int NqFileCopyReadWrite(const std::string& orgfpath, const std::string& newfpath) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(newfpath, drive, dir, fname, ext);
  platform::Folder folder;
  int error = 0;
  if (!folder.Open(drive + dir, &error)) {
    platform::ReportFileError("file cannot be written", newfpath, error);
    return 255;
  }
  return NqFileCopyReadWrite(orgfpath, folder, newfpath);
}

int NqFileCopyReadWrite(const std::string& orgfpath, const platform::Folder& folder, const std::string& newfpath) {
  // The source is read whole first, so a missing source leaves the target
  // untouched.
  platform::FileBytes in;
  if (!in.Read(orgfpath)) {
    platform::ReportFileError("file cannot be read", orgfpath, in.error());
    return 255;
  }
  const std::string name = FileNameOf(newfpath);
  platform::OutFile out;
  if (!out.Open(folder, name)) {
    // What stood in the place was removed at most, never written into.
    platform::ReportFileError("file cannot be written", newfpath, out.error());
    return 255;
  }
  if (out.Write(in.data(), in.size()) && out.Close()) return 0;
  // A part of a bitmap, or an empty one, would pass for a copy.
  const int error = out.error();
  out.Close();
  platform::RemoveFile(folder, name);
  platform::ReportFileError("file cannot be written", newfpath, error);
  return 255;
}

namespace {

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (pattern == "*" || pattern == "*.*") return true;
  // "*.ext" is the only other form the callers could mean.
  if (pattern.size() > 1 && pattern[0] == '*')
    return name.size() >= pattern.size() - 1 &&
           name.compare(name.size() - (pattern.size() - 1), std::string::npos, pattern, 1) == 0;
  return name == pattern;
}

void AddFolder(cUnitList* ul, const std::string& folder, const std::string& pattern) {
  std::vector<platform::FolderEntry> entries;
  if (!platform::ListEntries(folder, entries)) return;
  for (const platform::FolderEntry& e : entries) {
    if (e.folder) {
      AddFolder(ul, folder + e.name + "\\", pattern);
    } else if (MatchesPattern(e.name, pattern)) {
      cUnit* u = new cUnit;
      u->SetData(FTYPE, SYS);
      u->SetData(FILEPATH, folder + e.name);
      ul->Add(u);
    }
  }
}

}  // namespace

cUnitList* _AddSysLibFile(const std::string& folder, const std::string& pattern) {
  cUnitList* ul = new cUnitList;
  AddFolder(ul, folder, pattern);
  return ul;
}

bool LeavesProjectFolder(const std::string& path) {
  if (!platform::IsRelativePath(path)) return true;
  size_t part = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    // The second byte of a double-byte character can be 0x5C: no separator.
    if (i < path.size() && platform::IsLeadByte(static_cast<unsigned char>(path[i]))) {
      ++i;
      continue;
    }
    if (i < path.size() && path[i] != '\\' && path[i] != '/') continue;
    if (path.compare(part, i - part, "..") == 0) return true;
    part = i + 1;
  }
  return false;
}

namespace {

// The key of a folder text: its file-system form without closing or
// doubled separators, so "result\HTML\", "result/HTML" and "result//HTML"
// are one folder. A doubled one left in would make the part below the
// project folder start with "/", which opens from the root, not from the
// held folder. No trail byte of CP932 is a "/".
std::string FolderKey(const std::string& folder) {
  std::string key;
  for (const char c : platform::ShownPath(folder))
    if (c != '/' || key.empty() || key.back() != '/') key += c;
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

}  // namespace

cProjectFolderGuard::cProjectFolderGuard(const cUnit* prm)
    : project_(ProjectFolder(prm)), project_key_(FolderKey(project_)) {
  if (!project_folder_.Open(project_, &project_error_) && project_error_ == 0) project_error_ = EIO;
}

cProjectFolderGuard::cProjectFolderGuard(const cUnit* prm, platform::Folder project)
    : project_(ProjectFolder(prm)), project_key_(FolderKey(project_)), project_folder_(std::move(project)) {
  if (!project_folder_.IsOpen()) project_error_ = EBADF;
}

int cProjectFolderGuard::Open(const std::string& folder, const platform::Folder*& held) {
  held = nullptr;
  const std::string key = FolderKey(folder);
  if (project_error_ != 0) return project_error_;
  if (key == project_key_) {
    held = &project_folder_;
    return 0;
  }
  if (auto it = held_.find(key); it != held_.end()) {
    held = it->second.get();
    return 0;
  }
  auto opened = std::make_unique<platform::Folder>();
  // A folder of the project is reached from the held project folder: one
  // swapped for a link since leads nowhere else.
  const std::string below = project_key_.back() == '/' ? project_key_ : project_key_ + "/";
  int error = 0;
  const bool open = key.compare(0, below.size(), below) == 0
                        ? opened->OpenIn(project_folder_, key.substr(below.size()), &error)
                        : opened->Open(folder, &error);
  if (!open) return error ? error : EIO;
  if (!opened->Within(project_folder_)) {
    // Written there, the pages would replace another project's pages, or
    // any file of the user's that has a page's name.
    ReportOutside(folder, *opened);
    return kOutside;
  }
  held = opened.get();
  held_.emplace(key, std::move(opened));
  return 0;
}

void cProjectFolderGuard::ReportOutside(const std::string& folder, const platform::Folder& opened) {
  std::string os, leads;
  platform::OsPath(folder, os);
  while (os.size() > 1 && os.back() == '/') os.pop_back();
  const std::string resolved = opened.Where();
  if (!resolved.empty() && resolved != os && platform::Utf8ToCp932(resolved, leads))
    leads = " (it leads to " + leads + ")";
  platform::MessageBox("Error", "folder outside the project folder: " + platform::ShownPath(folder) + leads +
                                    "; a run writes only inside its project folder " +
                                    platform::ShownPath(project_));
}

const platform::Folder* cProjectFolderGuard::Folder(const std::string& folder) {
  const platform::Folder* held = nullptr;
  const int error = Open(folder, held);
  if (error != 0 && error != kOutside) platform::ReportFileError("folder cannot be opened", folder, error);
  return held;
}

const platform::Folder* cProjectFolderGuard::FileFolder(const std::string& path, std::string* name, const char* what) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  if (name) *name = fname + ext;
  const platform::Folder* held = nullptr;
  const int error = Open(drive + dir, held);
  if (error != 0 && error != kOutside) platform::ReportFileError(what, path, error);
  return held;
}

const platform::Folder* cProjectFolderGuard::MakeFolder(const std::string& folder) {
  const std::string key = FolderKey(folder);
  if (key == project_key_ || held_.count(key)) return Folder(folder);
  std::string stripped = folder;
  while (platform::EndsWithSeparator(stripped)) stripped.pop_back();
  std::string drive, dir, fname, ext;
  platform::SplitPath(stripped, drive, dir, fname, ext);
  const platform::Folder* parent = nullptr;
  int error = Open(drive + dir, parent);
  auto made = std::make_unique<platform::Folder>();
  if (error == 0 && !made->MakeIn(*parent, fname + ext, &error) && error == 0) error = EIO;
  if (error != 0) {
    if (error != kOutside) platform::ReportFileError("folder cannot be created", folder, error);
    return nullptr;
  }
  if (!made->Within(project_folder_)) {
    ReportOutside(folder, *made);
    return nullptr;
  }
  const platform::Folder* held = made.get();
  held_.emplace(key, std::move(made));
  return held;
}
