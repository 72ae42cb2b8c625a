// Folder and file utilities of the setup steps, over the platform layer.
#include "core/folder_utils.h"

#include <fstream>
#include <vector>

#include "core/keys.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

bool NqMkDir(const std::string& path) {
  // The folder call is synchronous here, so there is nothing to wait for
  // once it returns.
  if (platform::FolderExists(path)) return true;
  if (platform::MakeDir(path) && platform::FolderExists(path)) return true;
  platform::ReportFailure("NqMkDir(" + path + ")");
  return false;
}

int NqFileCopyReadWrite(const std::string& orgfpath, const std::string& newfpath) {
  const std::string sig = "NqFileCopyReadWrite(" + orgfpath + ", " + newfpath + ")";
  std::ifstream in;
  platform::OpenIn(in, orgfpath);
  if (!in.is_open()) {
    platform::ReportFailure(sig);
    return 255;
  }
  std::ofstream out;
  platform::OpenOut(out, newfpath);
  if (!out.is_open()) {
    platform::ReportFailure(sig);
    return 255;
  }
  // Inserting an empty buffer sets failbit on the target, so an empty source
  // is copied by leaving the emptied target as it is.
  if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
  out.close();
  if (out.fail() || in.bad()) {
    // A part of a bitmap, or an empty one, would pass for a copy.
    platform::RemoveFile(newfpath);
    platform::ReportFailure(sig);
    return 255;
  }
  return 0;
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
