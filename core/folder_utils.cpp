// Folder and file utilities of the setup and page steps, over the platform
// layer.
#include "core/folder_utils.h"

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

int NqFileCopyReadWrite(const std::string& orgfpath, const std::string& newfpath) {
  // The source is read whole first, so a missing source leaves the target
  // untouched.
  platform::FileBytes in;
  if (!in.Read(orgfpath)) {
    platform::ReportFileError("file cannot be read", orgfpath, in.error());
    return 255;
  }
  platform::OutFile out;
  if (!out.Open(newfpath, false)) {
    // What stood in the place was removed at most, never written into.
    platform::ReportFileError("file cannot be written", newfpath, out.error());
    return 255;
  }
  if (out.Write(in.data(), in.size()) && out.Close()) return 0;
  // A part of a bitmap, or an empty one, would pass for a copy.
  const int error = out.error();
  out.Close();
  platform::RemoveFile(newfpath);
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

cProjectFolderGuard::cProjectFolderGuard(const cUnit* prm) : project_(ProjectFolder(prm)) {
  project_found_ = platform::ResolvedOsPath(project_, resolved_project_);
}

bool cProjectFolderGuard::Folder(const std::string& folder) {
  if (inside_.count(folder)) return true;
  std::string resolved;
  if (project_found_ && platform::ResolvedOsPath(folder, resolved) &&
      platform::IsWithinFolder(resolved, resolved_project_)) {
    inside_.insert(folder);
    return true;
  }
  // Written there, the pages would replace another project's pages, or
  // any file of the user's that has a page's name.
  std::string os, leads;
  platform::OsPath(folder, os);
  while (os.size() > 1 && os.back() == '/') os.pop_back();
  if (!resolved.empty() && resolved != os && platform::Utf8ToCp932(resolved, leads))
    leads = " (it leads to " + leads + ")";
  platform::MessageBox("Error", "folder outside the project folder: " + platform::ShownPath(folder) + leads +
                                    "; a run writes only inside its project folder " +
                                    platform::ShownPath(project_));
  return false;
}

bool cProjectFolderGuard::FileFolder(const std::string& path) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  return Folder(drive + dir);
}
