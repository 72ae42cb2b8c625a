// Page files opened once and written in one piece, with the report of a file
// that cannot be written.
#include "steps/result/lib/page_file.h"

#include "platform/platform.h"

void ReportUnwritablePage(const std::string& path) { platform::MessageBox("Error", "page cannot be written: " + path); }

bool cPageFile::Open(const std::string& path) {
  path_ = path;
  if (out_.is_open()) out_.close();
  out_.clear();
  // Pages are written in one piece from the writer's own text, so the
  // stream's buffer would only add a copy.
  out_.rdbuf()->pubsetbuf(nullptr, 0);
  platform::OpenOut(out_, path);
  if (out_.is_open()) return true;
  ReportUnwritablePage(path);
  return false;
}

void cPageFile::Write(const std::string& text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }

bool cPageFile::Close() {
  out_.close();
  if (!out_.fail()) return true;
  ReportUnwritablePage(path_);
  return false;
}

void EndPage(std::string& page) { page += "<br>\n"; }

bool WritePage(const std::string& path, const std::string& text) {
  cPageFile file;
  if (!file.Open(path)) return false;
  file.Write(text);
  std::string end;
  EndPage(end);
  file.Write(end);
  return file.Close();
}
