// Writing a page file the way every result and check page is written: the
// file is emptied, then the whole page is appended once with "<br>" and a
// line end. A page that cannot be written is reported, naming the file, and
// the caller ends its step.
#pragma once

#include <string>

// False (reported) when the file cannot be emptied or written.
bool WritePage(const std::string& path, const std::string& text);
// Empties the file only: a writer whose page could not be built leaves it
// empty. False (reported) when the file cannot be written.
bool ClearPage(const std::string& path);
// The report of a page or style sheet that cannot be written.
void ReportUnwritablePage(const std::string& path);
