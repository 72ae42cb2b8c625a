// Writing a page file the way every result and check page is written: the
// file is made once, anew in place of whatever stood there, and the page is written
// into it with "<br>" and a line end after it. A page that cannot be written
// is reported, naming the file and the system's reason, and the caller ends
// its step.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/whole_files.h"

// A page file. The writers open it before they build the page, so a file
// that cannot be written ends the step before any work is spent on it, and a
// page whose builder failed leaves the file empty.
class cPageFile {
 public:
  // Makes the file `path` names anew in the held folder that holds it
  // (platform::OutFile::Open). False (reported) when it cannot.
  bool Open(const platform::Folder& folder, const std::string& path);
  // The same in the folder of `path`, opened here (a page of a test or a
  // tool; the steps write into the folders they hold).
  bool Open(const std::string& path);
  // Writes the text as it stands; every page ends with EndPage's text.
  void Write(const std::string& text);
  // Writes the texts one after another with one call: a page whose side menu
  // stays in the writer's own text goes out without being copied together.
  void Write(std::initializer_list<std::string_view> pieces);
  // False (reported) when anything could not be written.
  bool Close();

 private:
  std::string path_;
  platform::OutFile out_;
};

// Opens the folder that holds the page `path`, for a page of a test or a
// tool. False after the line "page cannot be written" naming the page.
bool OpenPageFolder(const std::string& path, platform::Folder& folder);

// The end of every page file: "<br>" and a line end.
void EndPage(std::string& page);

// A whole page: opened, the text and its end written, closed. False
// (reported) when the file cannot be emptied or written.
bool WritePage(const platform::Folder& folder, const std::string& path, const std::string& text);
bool WritePage(const std::string& path, const std::string& text);
