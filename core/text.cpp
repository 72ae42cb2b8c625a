// Text utilities of the core library.
#include "core/text.h"

#include <climits>
#include <sstream>

#include "platform/platform.h"
#include "platform/whole_files.h"

std::string AddWordOnce(const std::string& list, const std::string& w) {
  if (list.find(w) != std::string::npos) return list;
  return AddWord(list, w);
}

std::string AddWord(const std::string& list, const std::string& w) {
  return list.empty() ? w : list + " " + w;
}

std::vector<std::string> SplitAll(const std::string& s, char c) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t pos = s.find(c, start);
    if (pos == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

int SplitNext(std::string* target, std::string* ret, const std::string& t) {
  size_t pos = target->find(t);
  if (pos == std::string::npos) return -1;
  *ret = target->substr(0, pos);
  *target = target->substr(pos + t.size());
  return static_cast<int>(pos);
}

int CountStr(const std::string& s, const std::string& t) {
  if (t.empty()) return 0;
  int n = 0;
  for (size_t pos = s.find(t); pos != std::string::npos; pos = s.find(t, pos + t.size())) ++n;
  return n;
}

std::string CutBetween(const std::string& s, const std::string& a, const std::string& b) {
  size_t start = s.find(a);
  if (start == std::string::npos) return s;
  size_t end = s.find(b);
  // Without an end marker the rest is dropped, so a caller that repeats the
  // cut while a start marker is left comes to an end.
  if (end == std::string::npos || end < start) return s.substr(0, start);
  return s.substr(0, start) + s.substr(end + 1);
}

namespace {

// What can stand before a tag and look like nothing: blanks of every kind,
// CP932's full-width blank, and the byte-order mark, no-break space and
// full-width blank of a file saved as UTF-8.
struct Lead {
  const char* bytes;
  const char* name;
};
const Lead kLeads[] = {{" ", "a blank"},
                       {"\t", "a TAB"},
                       {"\v", "a VT"},
                       {"\f", "an FF"},
                       {"\xA0", "the byte 0xA0"},
                       {"\xC2\xA0", "a no-break space"},
                       {"\x81\x40", "a full-width blank"},
                       {"\xE3\x80\x80", "a full-width blank"},
                       {"\xEF\xBB\xBF", "a byte-order mark"}};

}  // namespace

size_t LeadingBlanks(const std::string& line, const char** first) {
  size_t n = 0;
  for (bool more = true; more;) {
    more = false;
    for (const Lead& lead : kLeads) {
      if (line.compare(n, std::char_traits<char>::length(lead.bytes), lead.bytes) != 0) continue;
      if (n == 0 && first) *first = lead.name;
      n += std::char_traits<char>::length(lead.bytes);
      more = true;
      break;
    }
  }
  return n;
}

size_t FindBlank(const std::string& text, const char** name) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (LeadingBlanks(text.substr(at, 3), name) > 0) return at;
    if (platform::IsLeadByte(static_cast<unsigned char>(text[at]))) ++at;
  }
  return std::string::npos;
}

std::string NamedFew(const std::vector<std::string>& names, size_t shown) {
  std::string named;
  for (size_t i = 0; i < names.size() && i < shown; ++i) named += (i ? ", " : "") + names[i];
  if (names.size() > shown) named += " and " + std::to_string(names.size() - shown) + " more";
  return named;
}

std::string trim(const std::string& s, const char* chars) {
  size_t b = s.find_first_not_of(chars);
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(chars);
  return s.substr(b, e - b + 1);
}

namespace {

std::string Without(const std::string& s, char c) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s)
    if (ch != c) out += ch;
  return out;
}

}  // namespace

std::string DeleteSpace(const std::string& s) { return Without(s, ' '); }

std::string DeleteTab(const std::string& s) { return Without(s, '\t'); }

std::string TransString(const std::string& old, const std::string& m) {
  std::string out = old;
  if (m == "L") {
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  } else if (m == "U") {
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool ReadLeadingInt(std::string_view s, int& n) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' || s[i] == '\f'))
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size() || s[i] < '0' || s[i] > '9') return false;
  // Digits are read as far as they go, and the number is refused as soon as
  // it leaves the range of an int.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > limit) return false;
  }
  n = static_cast<int>(negative ? -v : v);
  return true;
}

int String2Int(const std::string& s) {
  int n = 0;
  return ReadLeadingInt(s, n) ? n : 0;
}

std::string Int2String(int n) { return std::to_string(n); }

std::string WideToNarrow(const std::wstring& w) {
  std::string utf8;
  // wchar_t holds UTF-32 here; encoded by hand since the locale may be "C".
  for (wchar_t wc : w) {
    unsigned long cp = static_cast<unsigned long>(wc);
    if (cp < 0x80) {
      utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
      utf8 += static_cast<char>(0xC0 | (cp >> 6));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (cp >> 12));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (cp >> 18));
      utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  std::string out;
  if (!platform::Utf8ToCp932(utf8, out)) return "";
  if (out.size() > 259) out.resize(259);
  return out;
}

namespace {

std::string g_drive, g_dir, g_fname, g_ext;

}  // namespace

void SplitPathParts(const std::string& path) {
  g_drive.clear();
  g_dir.clear();
  g_fname.clear();
  g_ext.clear();
  platform::SplitPath(path, g_drive, g_dir, g_fname, g_ext);
}

std::string GetPathFname() { return g_fname; }

std::string GetPathExt() { return g_ext; }

std::string UStr_InfoAll(const cUnit* u) {
  std::ostringstream ss;
  ss << "this[" << static_cast<const void*>(u) << "] Act[" << u->UnitACT << "] ";
  for (cInfo* i = u->first->next; i; i = i->next) ss << i->CAT << ":" << i->VAL << ",";
  ss << ";";
  return ss.str();
}

std::string ULStr_InfoAll(cUnitList* ul) {
  std::string out;
  for (cULPart* p = ul->first->next; p; p = p->next) out += UStr_InfoAll(p->unit) + "\n";
  return out;
}

bool result_file_clear(const std::string& fn) {
  platform::OutFile out;
  return out.Open(fn, false) && out.Close();
}

bool OutTxtRet(const std::string& fn, const std::string& txt, bool br) {
  std::string line = txt;
  if (br) line += "<br>";
  line += "\n";
  platform::OutFile out;
  return out.Open(fn, true) && out.Write(line.data(), line.size()) && out.Close();
}

std::string Replace(const std::string& target, const std::string& old_str, const std::string& new_str) {
  if (old_str.empty()) return target;
  std::string out;
  size_t start = 0;
  for (size_t pos = target.find(old_str); pos != std::string::npos; pos = target.find(old_str, start)) {
    out.append(target, start, pos - start);
    out += new_str;
    start = pos + old_str.size();
  }
  out.append(target, start, std::string::npos);
  return out;
}

std::string Replace(const std::string& target, char old_c, char new_c) {
  std::string out = target;
  for (char& c : out)
    if (c == old_c) c = new_c;
  return out;
}

std::string DeleteDblColon(const std::string& buf) {
  std::string out;
  out.reserve(buf.size());
  for (char c : buf)
    if (c != '"') out += c;
  return out;
}

std::string TrimLeft(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b);
}

std::string TrimRight(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? "" : s.substr(0, e + 1);
}
