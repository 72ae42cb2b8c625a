// The two-move writing of page files, with the report of a file that cannot
// be written.
#include "steps/result/lib/page_file.h"

#include "core/text.h"
#include "platform/platform.h"

void ReportUnwritablePage(const std::string& path) { platform::MessageBox("Error", "page cannot be written: " + path); }

bool ClearPage(const std::string& path) {
  if (result_file_clear(path)) return true;
  ReportUnwritablePage(path);
  return false;
}

bool WritePage(const std::string& path, const std::string& text) {
  if (!ClearPage(path)) return false;
  if (OutTxtRet(path, text, true)) return true;
  ReportUnwritablePage(path);
  return false;
}
