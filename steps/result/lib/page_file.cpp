// Page files opened once and written with one call, with the report of a file
// that cannot be written.
#include "steps/result/lib/page_file.h"

#include "platform/platform.h"

bool cPageFile::Open(const std::string& path) {
  path_ = path;
  if (out_.Open(path, false)) return true;
  platform::ReportFileError("page cannot be written", path, out_.error());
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

bool WritePage(const std::string& path, const std::string& text) {
  cPageFile file;
  if (!file.Open(path)) return false;
  std::string end;
  EndPage(end);
  file.Write({text, end});
  return file.Close();
}
