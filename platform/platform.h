// The Linux layer that stands in for the Windows calls of the system: text
// conversion at the operating-system boundary, paths, folders, the console,
// message boxes and opening a page. Everything inside the programs is CP932;
// only this layer speaks UTF-8 to the operating system.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace platform {

// CP932 <-> UTF-8. Returns false (and leaves `out` empty) when the text cannot
// be converted; callers report that with the offending text.
bool Cp932ToUtf8(const std::string& in, std::string& out);
bool Utf8ToCp932(const std::string& in, std::string& out);

// A text for the console, in UTF-8. Bytes that are no CP932 are shown as
// "\xNN" (upper-case hex), so the rest of the line stays readable.
std::string ForDisplay(const std::string& cp932);

// True for the first byte of a CP932 double-byte character; its second byte
// can be 0x5C, which must not be taken for a path separator.
inline bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// A stored path with every backslash separator made "/", still CP932: the
// form a message shows, so a user can paste it into a shell.
std::string ShownPath(const std::string& path);

// The file-system name of a stored (CP932, Windows-form) path: every
// backslash separator becomes "/", then the name becomes UTF-8. Returns false
// when the name cannot be converted.
bool OsPath(const std::string& path, std::string& os);
// The same, with the message box "path cannot be converted" when it fails.
bool OsPathOrReport(const std::string& path, std::string& os);

// Splits a path like the runtime's splitter: both "/" and "\" separate, the
// folder keeps its final separator, the extension its ".". The drive is always
// empty on Linux.
void SplitPath(const std::string& path, std::string& drive, std::string& dir,
               std::string& fname, std::string& ext);

// A path is relative unless it starts with "/" or "\" or a drive letter and ":".
bool IsRelativePath(const std::string& path);

// True when a stored path ends with "/" or "\" (not the second byte of a
// double-byte character, which can be 0x5C).
bool EndsWithSeparator(const std::string& path);

// True when the resolved file-system place `inner` is `outer` or lies below
// it, compared as texts (where no folder is held open to compare).
bool IsWithinFolder(const std::string& inner, const std::string& outer);

bool FileExists(const std::string& path);
// True for a regular file (a link is followed): folders, devices and pipes
// are no input files.
bool IsRegularFile(const std::string& path);
bool FolderExists(const std::string& path);

// A text that is the same for every stored path naming the same file (device
// and inode), so "sub\..\a.txt" and "a.txt" beside it compare equal; "" when
// the file cannot be looked at.
std::string FileIdentity(const std::string& path);
// The same for a file held open; "" when `fd` is not open.
std::string OpenFileIdentity(int fd);
// Where the file held open as `fd` lies now, as the system names it
// (UTF-8), "" when it cannot be told; one removed since ends in
// " (deleted)".
std::string WhereOpen(int fd);

// Makes one folder level; an existing folder is not an error. `error`, when
// given, gets the system's error number of a failure.
bool MakeDir(const std::string& path, int* error = nullptr);

// The system's words for an error number, as a message shows them after the
// path ("No space left on device", "Permission denied"). kNotRegularFile
// stands for a device or pipe named where a file belongs, kReplacedFile for
// another file, a link or a folder put in the place of one a step was writing.
inline constexpr int kNotRegularFile = -1;
inline constexpr int kReplacedFile = -2;
std::string ErrorText(int error);

// Why `path` cannot be opened for reading as an input file: looked at after
// the reader gave up, so the report can say what the system says.
std::string WhyUnreadable(const std::string& path);

// The plain files and the subfolders of a folder ("." and ".." left out), one
// sorted list in byte order (CP932), each marked as a folder or not.
struct FolderEntry {
  std::string name;
  bool folder = false;
};
bool ListEntries(const std::string& path, std::vector<FolderEntry>& entries);

// Opens a stored path for reading in binary mode (line ends are the line
// reader's business). The stream is not open when the path is bad or names
// no regular file. Files are written with OutFile (whole_files.h), which
// never writes through what stands in the file's place.
void OpenIn(std::ifstream& in, const std::string& path);

// Text inputs end their lines in LF, CR LF (made on Windows) or a lone CR
// (made by older Mac tools, or spreadsheet exports); all three are line ends,
// so a file reads the same whichever tool saved it.
// Reads one line without its line end. False at the end of the input.
bool ReadLine(std::istream& in, std::string& line);
// `text` with each of its line ends written as a single "\n".
std::string WithLfLineEnds(const std::string& text);

// Reads a whole file; false when it cannot be opened.
bool ReadFile(const std::string& path, std::string& content);

// The characters of a UTF-8 text that do not come back the same through
// CP932 (the wave dash U+301C comes back as U+FF5E, the yen sign as "\"), or
// cannot be converted at all: each once, in the order met, as "U+301C" (a
// byte that is no UTF-8 as "byte 0xF7") and joined by ", ". "" when the
// whole text comes back unchanged.
std::string Cp932Changes(const std::string& utf8);
// A UTF-8 text in CP932 for a message: each character that does not come
// back the same ("¥", which CP932 makes a backslash) or cannot be converted,
// and each byte that is no UTF-8, as "?".
std::string Cp932Shown(const std::string& utf8);

// The program's own path and the current folder as the system gives them
// (UTF-8), before any conversion.
std::string OwnProgramOsPath();
std::string CurrentOsFolder();
// The program's own path (from /proc/self/exe) and the current folder, CP932.
std::string OwnProgramPath();
// The folder of the program's own path, with its final separator: the device
// databases and the settings file lie there.
std::string OwnProgramFolder();
std::string CurrentFolder();

// Converts a command-line argument from the locale's encoding (UTF-8) to CP932.
bool ArgToCp932(const char* arg, std::string& out);

// The message box: one line on standard error, "caption: text", in UTF-8. The
// text keeps its own line end; one is added only when it has none.
void MessageBox(const std::string& caption, const std::string& text);

// The system's failure convention: the message box captioned "Error" whose
// text is the signature in square brackets and " *** error  異常発生\n".
// Called in a handler of std::bad_alloc it reports nothing and throws the
// exception on: running out of memory ends the step in its frame, never one
// method that the step then goes on from.
void ReportFailure(const std::string& signature);

// The message-box line of a step that ran out of memory, naming the step.
// Written without taking memory, since there may be none left.
void ReportOutOfMemory(const char* step);

// An input file that cannot be opened: the console line naming the file, and
// the message box naming it too, with the system's reason, both led by
// `head` ("[File2Net]", "[LoadOtherFile] ETC"). The caller then ends its step
// with exit code 1.
void ReportUnopenedInput(const std::string& head, const std::string& path);

// A file or folder that the system refused: the message box "what: path:
// reason" ("list file cannot be written: /p/backup/x_UnitList.txt: No space
// left on device"), the path shown with "/".
void ReportFileError(const std::string& what, const std::string& path, int error);

// Console lines of the system, converted to UTF-8.
void ConsoleOut(const std::string& text);
void ConsoleErr(const std::string& text);

// Trace texts of the system go nowhere; kept as a call so the places that
// trace stay visible.
inline void Trace(const std::string&) {}

// Opens a page in the default browser when a desktop is there (xdg-open, no
// shell, not under CI); otherwise prints the page's path. Never fails a step.
void OpenPage(const std::string& path);

// For the tests that change a step's folders while it works. With the
// environment variable TARVEX_TEST_PAUSE set to "program:point:file", the
// program of that name, on reaching the named point, makes `file` (holding
// its process number) and waits there until the file is gone. The points:
// "save", "seal" and "commit" in every step's save (before the lines,
// before the seals, before the old files go), "images" in the output
// preparation (its folders made, before its removals and copies),
// "check-pages" in the whole-design checks and "pages" and "top-page" in
// the page step (before their first page). Nothing happens unless it is set.
void PauseForTests(const char* point);

}  // namespace platform
