// Page files opened once and written with one call, with the report of a file
// that cannot be written.
#include "steps/result/lib/page_file.h"

#include "platform/platform.h"

// Writes pages in three steps, opening the folder, opening the file in it and closing it after the
// write, and reports a failure at the step where it occurs. Callers get only true or false, and a
// failed step keeps the later ones from running. An already open folder can serve several pages.
bool cPageFile::Open(const platform::Folder& folder, const std::string& path) {
  path_ = path;
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  // Only the name and extension are used here, so the folder passed in decides where the page
  // lands; the full path serves the reports.
  if (out_.Open(folder, fname + ext)) return true;
  platform::ReportFileError("page cannot be written", path, out_.error());
  return false;
}

bool cPageFile::Open(const std::string& path) {
  platform::Folder folder;
  path_ = path;
  return OpenPageFolder(path, folder) && Open(folder, path);
}

bool OpenPageFolder(const std::string& path, platform::Folder& folder) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  int error = 0;
  if (folder.Open(drive + dir, &error)) return true;
  platform::ReportFileError("page cannot be written", path, error);
  return false;
}

void cPageFile::Write(const std::string& text) { out_.Write(text.data(), text.size()); }

void cPageFile::Write(std::initializer_list<std::string_view> pieces) { out_.Write(pieces); }

bool cPageFile::Close() {
  if (out_.Close()) return true;
  platform::ReportFileError("page cannot be written", path_, out_.error());
  return false;
}

void EndPage(std::string& page) { page += "<br>\n"; }

namespace {

bool WriteWhole(cPageFile& file, const std::string& text) {
  std::string end;
  EndPage(end);
  file.Write({text, end});
  // Write returns nothing, so the result of Close decides whether the page counts as written.
  return file.Close();
}

}  // namespace

bool WritePage(const platform::Folder& folder, const std::string& path, const std::string& text) {
  cPageFile file;
  return file.Open(folder, path) && WriteWhole(file, text);
}

bool WritePage(const std::string& path, const std::string& text) {
  platform::Folder folder;
  return OpenPageFolder(path, folder) && WritePage(folder, path, text);
}
