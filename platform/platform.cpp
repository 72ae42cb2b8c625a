// The Linux layer of the system: iconv conversion, path mapping, folders, the
// console and the message-box line.
#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <sstream>

// Turns the system's CP932 texts and Windows-form paths into what Linux takes, and turns system
// answers back. A stored path goes through ShownPath, which maps separators while the bytes are
// still CP932, and then through Cp932ToUtf8; the file functions get their system name from OsPath,
// or from OsPathOrReport where a bad name is to be reported at once. Messages take the other way
// out: MessageBox, ConsoleOut and ConsoleErr pass texts through ForDisplay, which shows bad bytes
// instead of failing. No state is kept between calls, so functions that look at a file again may
// find it changed.
extern char** environ;

namespace platform {

namespace {

// Converts the whole text or nothing: `out` is cleared first and filled by the swap at the end, so
// a failure leaves it empty. `in` and `out` must be different objects, or the clear would empty
// the input.
bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  out.clear();
  if (in.empty()) return true;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  result.resize(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = &result[0];
  size_t dst_left = result.size();
  // The second call, without input, writes out any closing shift sequence the converter still
  // holds. A character cut off at the end of the text makes the first call fail, and with it the
  // whole conversion.
  bool ok = iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1) &&
            iconv(cd, nullptr, nullptr, &dst, &dst_left) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (!ok) return false;
  result.resize(result.size() - dst_left);
  out.swap(result);
  return true;
}

bool IsAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

bool Cp932ToUtf8(const std::string& in, std::string& out) {
  // ASCII bytes are taken as the same in both encodings, so a backslash stays 0x5C and such texts
  // need no converter at all.
  if (IsAscii(in)) {
    out = in;
    return true;
  }
  return Convert("UTF-8", "CP932", in, out);
}

bool Utf8ToCp932(const std::string& in, std::string& out) {
  if (IsAscii(in)) {
    out = in;
    return true;
  }
  return Convert("CP932", "UTF-8", in, out);
}

std::string ForDisplay(const std::string& cp932) {
  std::string out;
  if (Cp932ToUtf8(cp932, out)) return out;
  // A byte that is no CP932 (most often in a path from outside) must not
  // garble the rest of the line: only that byte is written as "\xNN".
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return cp932;
  // Each input byte gives at most three output bytes, an escaped one four.
  std::string result(cp932.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(cp932.data());
  size_t src_left = cp932.size();
  char* dst = &result[0];
  size_t dst_left = result.size();
  while (src_left > 0) {
    // iconv moves src and dst past what it could convert before it stops, so after a failure *src
    // is the offending byte and the good text before it is already in the result.
    if (iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
    // EILSEQ is a bad sequence, EINVAL a character cut off at the end; both are escaped below. On
    // another error the loop ends with what was converted so far.
    if (errno != EILSEQ && errno != EINVAL) break;
    static const char kHex[] = "0123456789ABCDEF";
    unsigned char bad = static_cast<unsigned char>(*src);
    // The two halves of the byte pick the digits: 0xFD gives kHex[15] and kHex[13], so "\xFD".
    const char escaped[4] = {'\\', 'x', kHex[bad >> 4], kHex[bad & 0xF]};
    std::copy(escaped, escaped + 4, dst);
    dst += 4;
    dst_left -= 4;
    // Just one byte is skipped, so the byte after it gets its own chance to start a character.
    ++src;
    --src_left;
    // Puts the converter back into its initial state before it goes on after the bad byte.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  result.resize(result.size() - dst_left);
  return result;
}

// Walks the text by characters, not bytes. In the bytes 'a' 5C 83 5C 'b' the first 5C becomes "/",
// while the second is the trail byte of 83 and stays.
std::string ShownPath(const std::string& path) {
  std::string mapped = path;
  for (size_t i = 0; i < mapped.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(mapped[i]);
    if (IsLeadByte(c)) {
      ++i;  // the trail byte may be 0x5C and is no separator
      continue;
    }
    if (c == '\\') mapped[i] = '/';
  }
  return mapped;
}

// The separators must be mapped before the conversion, because IsLeadByte understands CP932 bytes
// and would misread UTF-8.
bool OsPath(const std::string& path, std::string& os) { return Cp932ToUtf8(ShownPath(path), os); }

bool OsPathOrReport(const std::string& path, std::string& os) {
  if (OsPath(path, os)) return true;
  MessageBox("Error", "path cannot be converted: " + ShownPath(path));
  return false;
}

// One pass remembers the last separator and the last dot after it. "p/a.b/c.tar.gz" gives the
// folder "p/a.b/", the name "c.tar" and the extension ".gz"; ".profile" gives an empty name and
// the extension ".profile".
void SplitPath(const std::string& path, std::string& drive, std::string& dir,
               std::string& fname, std::string& ext) {
  drive.clear();
  size_t last_sep = std::string::npos;
  size_t last_dot = std::string::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (IsLeadByte(c)) {
      ++i;
      continue;
    }
    if (c == '/' || c == '\\') {
      last_sep = i;
      // A dot seen before this separator belongs to a folder name and must not start the
      // extension.
      last_dot = std::string::npos;
    } else if (c == '.') {
      last_dot = i;
    }
  }
  size_t name_start = last_sep == std::string::npos ? 0 : last_sep + 1;
  dir = path.substr(0, name_start);
  if (last_dot == std::string::npos) {
    fname = path.substr(name_start);
    ext.clear();
  } else {
    fname = path.substr(name_start, last_dot - name_start);
    ext = path.substr(last_dot);
  }
}

// An empty path counts as relative. "C:x" does not, although no separator follows its colon.
bool IsRelativePath(const std::string& path) {
  if (path.empty()) return true;
  if (path[0] == '/' || path[0] == '\\') return false;
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
    return false;
  return true;
}

// The answer is set anew for each character, so the last one decides; an empty path gives false.
bool EndsWithSeparator(const std::string& path) {
  bool separator = false;
  for (size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    separator = c == '/' || c == '\\';
    if (IsLeadByte(c)) ++i;  // its trail byte is no separator
  }
  return separator;
}

// A matching prefix is not enough: "/p/ab" starts with "/p/a", but the next character is "b" and
// not "/", so it lies outside. An `outer` ending in "/", such as the root, already carries its
// boundary. `outer` must not be empty, since its last character is looked at.
bool IsWithinFolder(const std::string& inner, const std::string& outer) {
  if (inner.compare(0, outer.size(), outer) != 0) return false;
  return inner.size() == outer.size() || outer.back() == '/' || inner[outer.size()] == '/';
}

// stat follows links, so a link to nothing counts as missing. A path that cannot be converted, or
// that the system refuses to look at, gives false too, without a message.
bool FileExists(const std::string& path) {
  std::string os;
  struct stat st;
  return OsPath(path, os) && stat(os.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  std::string os;
  struct stat st;
  return OsPath(path, os) && stat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  std::string os;
  struct stat st;
  return OsPath(path, os) && stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// The colon keeps the two numbers apart: device 1 with inode 23 gives "1:23", device 12 with inode
// 3 gives "12:3".
std::string IdentityOf(const struct stat& st) { return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino); }

}  // namespace

// Two files that cannot be looked at both give "", so a caller must rule out "" before it takes
// equal texts for the same file.
std::string FileIdentity(const std::string& path) {
  std::string os;
  struct stat st;
  if (!OsPath(path, os) || stat(os.c_str(), &st) != 0) return "";
  return IdentityOf(st);
}

std::string OpenFileIdentity(int fd) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return "";
  return IdentityOf(st);
}

std::string WhereOpen(int fd) {
  char buf[PATH_MAX + 1];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink writes no terminating zero; the returned length alone tells where the text ends.
  const ssize_t n = fd < 0 ? -1 : readlink(link.c_str(), buf, PATH_MAX);
  return n <= 0 ? "" : std::string(buf, static_cast<size_t>(n));
}

// mkdir is tried first and an existing folder accepted afterwards, so another process making the
// folder in between does no harm. EILSEQ stands for a path that could not be converted. `error` is
// left alone on success.
bool MakeDir(const std::string& path, int* error) {
  std::string os;
  int failed = EILSEQ;
  if (OsPathOrReport(path, os)) {
    if (mkdir(os.c_str(), 0777) == 0) return true;
    // Kept at once, because the stat below may overwrite errno.
    failed = errno;
    struct stat st;
    if (failed == EEXIST && stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  }
  if (error) *error = failed;
  return false;
}

// The layer's own two codes are negative, so they cannot meet a system error number, which is
// positive.
std::string ErrorText(int error) {
  if (error == kNotRegularFile) return "not a regular file";
  if (error == kReplacedFile) return "another file was put in its place";
  // The programs never set a locale, so these are the system's English words.
  return std::strerror(error);
}

// Goes through the same checks as OpenIn, conversion first and file type next, and then tries a
// real open, which brings out refusals such as missing permission.
std::string WhyUnreadable(const std::string& path) {
  std::string os;
  if (!OsPath(path, os)) return ErrorText(EILSEQ);
  struct stat st;
  if (stat(os.c_str(), &st) != 0) return ErrorText(errno);
  if (S_ISDIR(st.st_mode)) return ErrorText(EISDIR);
  if (!S_ISREG(st.st_mode)) return ErrorText(kNotRegularFile);
  // O_NONBLOCK keeps the open from waiting, should a pipe have taken the file's place since the
  // stat.
  const int fd = open(os.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ErrorText(errno);
  close(fd);
  // The file opens now: it was missing or locked away a moment ago.
  return "it could not be read";
}

bool ListEntries(const std::string& path, std::vector<FolderEntry>& entries) {
  entries.clear();
  std::string os;
  if (!OsPathOrReport(path, os)) return false;
  DIR* d = opendir(os.c_str());
  if (!d) return false;
  std::string base = os;
  if (!base.empty() && base.back() != '/') base += '/';
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st;
    // The entry is judged by what a link leads to: a link to a folder is listed as a folder, a
    // link to nothing is skipped.
    if (stat((base + n).c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
    FolderEntry entry;
    if (!Utf8ToCp932(n, entry.name)) continue;  // a name the system cannot hold is not listed
    entry.folder = S_ISDIR(st.st_mode);
    entries.push_back(entry);
  }
  closedir(d);
  // readdir gives no fixed order. The string comparison takes bytes as unsigned, so names starting
  // with a double-byte character come after ASCII ones.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
}

// There is no result, so the caller must ask is_open(). A path that cannot be converted is
// reported here; a missing or unsuitable file is left for the caller to report.
void OpenIn(std::ifstream& in, const std::string& path) {
  std::string os;
  if (!OsPathOrReport(path, os)) return;
  // Only a regular file is an input: a folder reads as empty, /dev/zero
  // never ends and a pipe blocks the open until someone writes to it.
  struct stat st;
  if (stat(os.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  in.open(os, std::ios::in | std::ios::binary);
}

bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // The `true` keeps leading blanks and empty lines, which the sentry would otherwise skip. It
  // also refuses a stream that has already ended, which is how the call after an unfinished last
  // line returns false.
  std::istream::sentry ok(in, true);
  if (!ok) return false;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    // Reading straight from the buffer does not touch the stream's state, so the end of the input
    // has to be set by hand below.
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without its end is still a line; nothing at all is none.
      in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return !line.empty();
    }
    if (c == '\n') return true;
    if (c == '\r') {
      // sgetc looks without taking, so after a lone CR the next character stays for the next line.
      if (buf->sgetc() == '\n') buf->sbumpc();
      return true;
    }
    line += static_cast<char>(c);
  }
}

// A CR before LF is dropped and the LF copied; another CR becomes LF. "a\r\nb\rc" gives "a\nb\nc".
std::string WithLfLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

bool ReadFile(const std::string& path, std::string& content) {
  std::ifstream in;
  OpenIn(in, path);
  if (!in.is_open()) return false;
  std::ostringstream ss;
  // An empty file sets the fail state of `ss`, but its text is still "" and the read counts as a
  // success. `content` stays unchanged when the file cannot be opened.
  ss << in.rdbuf();
  content = ss.str();
  return true;
}

namespace {

// The length of the UTF-8 character at `at`, 0 when the bytes there are no
// UTF-8: a stray or overlong sequence, a surrogate, or beyond U+10FFFF.
size_t Utf8SequenceLength(const std::string& text, size_t at) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // Continuation bytes (0x80 to 0xBF) cannot lead a character, 0xC0 and 0xC1 could only start
  // overlong forms, and 0xF5 upward lies past the last code point; all give 0.
  const size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                   : lead >= 0xE0 && lead <= 0xEF ? 3
                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                  : 0;
  // Must come before the loop, which would otherwise read beyond the end of a cut-off character.
  if (n == 0 || at + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((byte(k) & 0xC0) != 0x80) return 0;
  // The second byte's range rules out overlong forms, surrogates and code
  // points past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
      (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  return n;
}

// Calls `each` with every character of the UTF-8 text, its length (0 for a
// byte that is no UTF-8, passed alone) and its CP932 form when it comes back
// the same through CP932 (null when it does not, or cannot be converted).
template <class Each>
void ForEachCharacterThroughCp932(const std::string& utf8, Each each) {
  std::string cp, back;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = Utf8SequenceLength(utf8, i);
    // A byte that is no UTF-8 is taken alone, so the loop moves on by at least one byte each time.
    const std::string ch = utf8.substr(i, n ? n : 1);
    i += ch.size();
    const bool same = n && Utf8ToCp932(ch, cp) && Cp932ToUtf8(cp, back) && back == ch;
    // `cp` is used again for the next character, so `each` must copy what it wants to keep.
    each(ch, n, same ? &cp : nullptr);
  }
}

}  // namespace

std::string Cp932Shown(const std::string& utf8) {
  std::string shown;
  ForEachCharacterThroughCp932(utf8, [&](const std::string&, size_t, const std::string* cp) {
    shown += cp ? *cp : "?";
  });
  return shown;
}

std::string Cp932Changes(const std::string& utf8) {
  std::string cp, back;
  // Tries the text as a whole first; the slower walk by character is needed just to name what
  // changed.
  if (Utf8ToCp932(utf8, cp) && Cp932ToUtf8(cp, back) && back == utf8) return "";
  std::string changes;
  ForEachCharacterThroughCp932(utf8, [&](const std::string& ch, size_t n, const std::string* same) {
    if (same) return;
    // The code point, or the byte itself where the text is no UTF-8.
    const unsigned char lead = static_cast<unsigned char>(ch[0]);
    // The mask strips the length bits from the lead byte, and each further byte adds six bits. For
    // E3 80 9C, n is 3 and the mask 0x0F: 3, then 0xC0, then 0x301C.
    unsigned long code = n <= 1 ? lead : lead & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) code = code << 6 | (static_cast<unsigned char>(ch[k]) & 0x3F);
    char name[16];
    std::snprintf(name, sizeof name, n ? "U+%04lX" : "byte 0x%02lX", code);
    if (changes.find(name) == std::string::npos) changes += (changes.empty() ? "" : ", ") + std::string(name);
  });
  return changes;
}

std::string OwnProgramOsPath() {
  char buf[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  return n <= 0 ? "" : std::string(buf, static_cast<size_t>(n));
}

std::string CurrentOsFolder() {
  char buf[PATH_MAX + 1];
  return getcwd(buf, sizeof buf) ? buf : "";
}

std::string OwnProgramPath() {
  std::string cp;
  if (!Utf8ToCp932(OwnProgramOsPath(), cp)) return "";
  return cp;
}

// When the program's path is unknown or does not fit CP932, the split gets "" and the folder is ""
// too.
std::string OwnProgramFolder() {
  std::string drive, dir, fname, ext;
  SplitPath(OwnProgramPath(), drive, dir, fname, ext);
  return drive + dir;
}

std::string CurrentFolder() {
  std::string cp;
  if (!Utf8ToCp932(CurrentOsFolder(), cp)) return "";
  return cp;
}

bool ArgToCp932(const char* arg, std::string& out) {
  return Utf8ToCp932(arg ? arg : "", out);
}

void MessageBox(const std::string& caption, const std::string& text) {
  std::string line = ForDisplay(caption) + ": " + ForDisplay(text);
  if (line.empty() || line.back() != '\n') line += '\n';
  std::cerr << line << std::flush;
}

void ReportFailure(const std::string& signature) {
  // Every handler of the convention calls this, so this one place keeps all
  // of them from swallowing an exhausted memory and saving half a result.
  if (std::current_exception()) {
    // Throwing the current exception again lets the catch clauses sort it by type. Without a
    // current exception a bare throw would end the program, hence the test before it.
    try {
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
    }
  }
  MessageBox("Error", "[" + signature + "]" + msg::ERROR_TAIL);
}

void ReportOutOfMemory(const char* step) {
  char line[256];
  const int n = std::snprintf(line, sizeof line, "Error: %s: out of memory\n", step);
  if (n <= 0) return;
  // snprintf returns the length the full text would have had: for 300 the line was cut, and
  // min(300, 255) leaves out the terminating zero.
  const size_t len = std::min(static_cast<size_t>(n), sizeof line - 1);
  // The write below goes past the stream, so anything the stream still holds must go out first to
  // keep the order.
  std::cerr << std::flush;
  for (size_t done = 0; done < len;) {
    // write may take just part of the line, so the loop goes on from `done`; an error ends it
    // quietly.
    const ssize_t w = ::write(2, line + done, len - done);
    if (w <= 0) break;
    done += static_cast<size_t>(w);
  }
}

void ReportUnopenedInput(const std::string& head, const std::string& path) {
  // Kept without a line end, because the console adds "\n" and the message box goes on with the
  // reason.
  const std::string line = head + msg::INPUT_OPEN_HEAD + ShownPath(path) + msg::INPUT_OPEN_TAIL;
  ConsoleOut(line + "\n");
  // Standard error is what a script or a user scanning for errors sees: the
  // line there names the file as well, and says why it cannot be opened.
  MessageBox("Error", line + ": " + WhyUnreadable(path));
}

void ReportFileError(const std::string& what, const std::string& path, int error) {
  MessageBox("Error", what + ": " + ShownPath(path) + ": " + ErrorText(error));
}

void ConsoleOut(const std::string& text) { std::cout << ForDisplay(text) << std::flush; }

void ConsoleErr(const std::string& text) { std::cerr << ForDisplay(text) << std::flush; }

namespace {

bool OnPath(const char* program) {
  const char* p = getenv("PATH");
  if (!p) return false;
  std::stringstream ss(p);
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    // An empty entry in PATH would mean the current folder, which is not searched here.
    if (dir.empty()) continue;
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

void OpenPage(const std::string& path) {
  std::string os;
  if (!OsPath(path, os)) {
    MessageBox("Error", "page path cannot be converted: " + ShownPath(path));
    return;
  }
  // The variables count as soon as they are set, even to an empty text.
  bool desktop = (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) && !getenv("CI");
  if (!desktop || !OnPath("xdg-open")) {
    std::cout << os << "\n" << std::flush;
    return;
  }
  const char* argv[] = {"xdg-open", os.c_str(), nullptr};
  pid_t pid;
  // The path is passed as an argument of its own, so blanks or shell characters in it need no
  // quoting. posix_spawnp returns its error instead of setting errno.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    MessageBox("Error", "the page could not be opened: " + ShownPath(path));
    std::cout << os << "\n" << std::flush;
    return;
  }
  int status = 0;
  // Waiting collects the child and gives its exit status; a failure or a death by signal falls
  // back to printing the path.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    MessageBox("Error", "the page could not be opened: " + ShownPath(path));
    std::cout << os << "\n" << std::flush;
  }
}

void PauseForTests(const char* point) {
  const char* spec = getenv("TARVEX_TEST_PAUSE");
  if (!spec) return;
  const std::string text = spec, program = program_invocation_short_name;
  // With the program "step" and the point "save", the value "step:save:/tmp/p" matches the head
  // "step:save:" and leaves "/tmp/p". The file name is all the rest, so it may hold colons itself.
  const std::string head = program + ":" + point + ":";
  if (text.compare(0, head.size(), head) != 0 || text.size() == head.size()) return;
  const std::string file = text.substr(head.size());
  // O_EXCL makes an existing file end the call without a pause, so the file waited for below is
  // one made here.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string pid = std::to_string(getpid()) + "\n";
  // The file exists before its number is written, so a test watching for it may find it empty for
  // a moment.
  [[maybe_unused]] const ssize_t written = ::write(fd, pid.data(), pid.size());
  close(fd);
  // Five milliseconds between two looks, so the wait does not keep a processor busy.
  const timespec tick = {0, 5 * 1000 * 1000};
  while (access(file.c_str(), F_OK) == 0) nanosleep(&tick, nullptr);
}

}  // namespace platform
