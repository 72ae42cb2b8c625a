// Text utilities of the core library.
#include "core/text.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "platform/platform.h"
#include "platform/whole_files.h"

// Joins, splits, searches, trims and converts text held as CP932 bytes, mostly by returning a new
// string and leaving the input as it was. The search for characters that show as nothing is
// layered: a test at one position tries the table of blanks, then control bytes, then decoded
// UTF-8 against a range table, and the public functions move that test along the text. Integer
// reading goes through ReadLeadingInt, which alone tells a refused number from a real 0. Path
// parts are shared state: SplitPathParts fills them, the getters read them, and the next split
// replaces them.
std::string AddWordOnce(const std::string& list, const std::string& w) {
  if (list.find(w) != std::string::npos) return list;
  return AddWord(list, w);
}

std::string AddWord(const std::string& list, const std::string& w) {
  // The blank goes in only behind existing text, so a list never starts with one through this
  // call.
  return list.empty() ? w : list + " " + w;
}

std::vector<std::string> SplitAll(const std::string& s, char c) {
  std::vector<std::string> out;
  size_t start = 0;
  // Each separator closes one piece and the text behind the last one is the final piece, so n
  // separators give n + 1 pieces and the result is never empty.
  for (;;) {
    size_t pos = s.find(c, start);
    if (pos == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, pos - start));
    // After a trailing separator this equals the size of the text, where substr is still valid and
    // gives the last, empty piece.
    start = pos + 1;
  }
}

int SplitNext(std::string* target, std::string* ret, const std::string& t) {
  size_t pos = target->find(t);
  // Leaves before either output is written. An empty `t` does not end here: it is found at 0,
  // giving an empty *ret, an unchanged *target and the result 0.
  if (pos == std::string::npos) return -1;
  *ret = target->substr(0, pos);
  *target = target->substr(pos + t.size());
  // The position refers to the text as it was before the cut.
  return static_cast<int>(pos);
}

int CountStr(const std::string& s, const std::string& t) {
  // An empty `t` would be found at the same position again and again, and the loop below would not
  // end.
  if (t.empty()) return 0;
  int n = 0;
  // Steps over the whole match, so "aaaa" holds "aa" at 0 and 2 but not at 1.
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

// The blanks: what can stand before a tag or inside a key and look like a
// blank, in CP932 or in a file saved as UTF-8.
struct Lead {
  // Ends at its zero byte, which is how the length is found, so an entry cannot contain a zero
  // byte itself.
  const char* bytes;
  const char* name;
};
// No entry is the beginning of another, so their order does not affect which one matches.
const Lead kLeads[] = {{" ", "a blank"},
                       {"\t", "a TAB"},
                       {"\v", "a VT"},
                       {"\f", "an FF"},
                       {"\xA0", "the byte 0xA0"},
                       {"\xC2\xA0", "a no-break space"},
                       {"\x81\x40", "a full-width blank"},
                       {"\xE3\x80\x80", "a full-width blank"},
                       {"\xEF\xBB\xBF", "a byte-order mark"}};

// Gives the byte length of the blank at `at`, or 0 with `name` untouched. `at` may equal the size
// of the text but not exceed it, since compare would throw.
size_t BlankAt(const std::string& text, size_t at, std::string* name) {
  for (const Lead& lead : kLeads) {
    const size_t n = std::char_traits<char>::length(lead.bytes);
    // compare takes only the bytes that are left, so a sequence cut off by the end of the text is
    // simply unequal.
    if (text.compare(at, n, lead.bytes) != 0) continue;
    if (name) *name = lead.name;
    return n;
  }
  return 0;
}

// The Unicode characters that show as nothing beyond the blanks above: the
// White_Space and Default_Ignorable_Code_Point characters and the C1
// controls. An editor shows none of them, so a tag behind one looks like a
// tag at the start of its line.
struct Invisible {
  // Both ends belong to the range; a single character has the same value twice.
  char32_t first, last;
  const char* name;
};
// The ranges do not overlap, so at most one entry fits a code point.
const Invisible kInvisibles[] = {
    {0x0080, 0x009F, "a control character"},       {0x00AD, 0x00AD, "a soft hyphen"},
    {0x034F, 0x034F, "a combining grapheme joiner"}, {0x061C, 0x061C, "an Arabic letter mark"},
    {0x115F, 0x1160, "a Hangul filler"},           {0x1680, 0x1680, "an Ogham space mark"},
    {0x17B4, 0x17B5, "a Khmer inherent vowel"},    {0x180B, 0x180F, "a Mongolian format character"},
    {0x2000, 0x2000, "an en quad"},                {0x2001, 0x2001, "an em quad"},
    {0x2002, 0x2002, "an en space"},               {0x2003, 0x2003, "an em space"},
    {0x2004, 0x2006, "a fraction-of-em space"},    {0x2007, 0x2007, "a figure space"},
    {0x2008, 0x2008, "a punctuation space"},       {0x2009, 0x2009, "a thin space"},
    {0x200A, 0x200A, "a hair space"},              {0x200B, 0x200B, "a zero-width space"},
    {0x200C, 0x200C, "a zero-width non-joiner"},   {0x200D, 0x200D, "a zero-width joiner"},
    {0x200E, 0x200F, "a direction mark"},          {0x2028, 0x2028, "a line separator"},
    {0x2029, 0x2029, "a paragraph separator"},     {0x202A, 0x202E, "a bidirectional format character"},
    {0x202F, 0x202F, "a narrow no-break space"},   {0x205F, 0x205F, "a medium mathematical space"},
    {0x2060, 0x2060, "a word joiner"},             {0x2061, 0x2064, "an invisible operator"},
    {0x2065, 0x206F, "an invisible format character"}, {0x2800, 0x2800, "a Braille blank"},
    {0x3164, 0x3164, "a Hangul filler"},           {0xFE00, 0xFE0F, "a variation selector"},
    {0xFFA0, 0xFFA0, "a Hangul filler"},           {0xFFF0, 0xFFF8, "an invisible format character"},
    {0x1BCA0, 0x1BCA3, "a shorthand format control"}, {0x1D173, 0x1D17A, "a musical format character"},
    {0xE0000, 0xE0FFF, "an invisible tag character"},
};

// The code point of the UTF-8 sequence at `at` and its length, 0 when no
// well-formed sequence of two to four bytes starts there.
size_t Utf8At(const std::string& text, size_t at, char32_t& cp) {
  // char may be signed, and bytes from 0x80 up would then be negative and fail the range tests
  // below.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t n;
  // 0xC0 and 0xC1 could only start overlong forms, so two-byte sequences begin at 0xC2. The mask
  // keeps the payload bits of the lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, cp = lead & 0x07;
  } else {
    return 0;
  }
  // The caller has checked that `at` lies inside the text, so the subtraction cannot wrap.
  if (text.size() - at < n) return 0;
  for (size_t i = 1; i < n; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 80 8B gives 0x2, then 0x80, then 0x200B. `cp` may hold a
    // partial value when 0 is returned, so callers test the length first.
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms and surrogates are no characters.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

std::string Hex(unsigned value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s(digits, '0');
  // Fills from the right, one hex digit per step, so small values keep leading zeros and digits
  // beyond the width are dropped.
  for (int i = digits - 1; i >= 0; --i, value >>= 4) s[i] = kDigits[value & 0xF];
  return s;
}

// What shows as nothing at `at`: its length in bytes, 0 for anything else.
size_t InvisibleAt(const std::string& text, size_t at, std::string* name) {
  // Ends the loop in LeadingBlanks when a line consists of nothing else, and keeps the byte reads
  // below inside the text.
  if (at >= text.size()) return 0;
  // Comes before the control bytes so that TAB, VT and FF get their own names instead of a hex
  // value.
  if (size_t n = BlankAt(text, at, name)) return n;
  const unsigned char c = static_cast<unsigned char>(text[at]);
  // The control bytes (0x1A, the old end-of-file mark, among them), and the
  // single bytes that CP932 assigns no character.
  if (c < 0x20 || c == 0x7F) {
    if (name) *name = "the control byte 0x" + Hex(c, 2);
    return 1;
  }
  if (c == 0x80 || c >= 0xFD) {
    if (name) *name = "the byte 0x" + Hex(c, 2) + " (no CP932 character)";
    return 1;
  }
  char32_t cp = 0;
  const size_t n = Utf8At(text, at, cp);
  // A byte that starts no UTF-8 sequence is taken as text here, such as the 0x88 of a CP932 kanji.
  if (n == 0) return 0;
  for (const Invisible& inv : kInvisibles) {
    if (cp < inv.first || cp > inv.last) continue;
    // Four digits up to U+FFFF and five above, as in U+200B and U+E0001.
    if (name) *name = std::string(inv.name) + " (U+" + Hex(cp, cp > 0xFFFF ? 5 : 4) + ")";
    return n;
  }
  return 0;
}

// The full-width form of an ASCII character (0x21-0x7E), U+FF01 on, in
// UTF-8: EF BC 81..BF, then EF BD 80..9E.
std::string FullWidthUtf8(unsigned char ascii) {
  // The full-width forms follow ASCII order: '+' is 0x2B, ten after 0x21, so it becomes U+FF0B,
  // bytes EF BC 8B.
  const char32_t cp = 0xFF01 + (ascii - 0x21);
  return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
          static_cast<char>(0x80 | (cp & 0x3F))};
}

// The CP932 forms of the full-width ASCII characters, by the ASCII character
// they stand for, as the system's own conversion gives them.
const std::vector<std::string>& Cp932FullWidth() {
  // Built on the first call and kept, so the conversions run once.
  static const std::vector<std::string> forms = [] {
    std::vector<std::string> v(0x7F);
    for (unsigned char a = 0x21; a <= 0x7E; ++a) {
      std::string cp932;
      // A character that cannot be converted keeps an empty entry, as do the places below 0x21.
      // ReadsAs has to pass over empty entries.
      if (platform::Utf8ToCp932(FullWidthUtf8(a), cp932)) v[a] = cp932;
    }
    return v;
  }();
  return forms;
}

}  // namespace

// The name is asked for only while `n` is 0, so later characters of the run cannot overwrite it.
size_t LeadingBlanks(const std::string& line, std::string* first) {
  size_t n = 0;
  while (size_t len = InvisibleAt(line, n, n == 0 ? first : nullptr)) n += len;
  return n;
}

namespace {

template <class At>
size_t FindCharacter(const std::string& text, std::string* name, At at_) {
  for (size_t at = 0; at < text.size(); ++at) {
    // Tested before the lead-byte step, because a full-width blank (81 40) begins with a lead byte
    // itself.
    if (at_(text, at, name) > 0) return at;
    // Together with the loop's own step this passes both bytes of a character. A lead byte at the
    // very end moves `at` beyond the size, which the loop condition catches.
    if (platform::IsLeadByte(static_cast<unsigned char>(text[at]))) ++at;
  }
  return std::string::npos;
}

}  // namespace

size_t FindBlank(const std::string& text, std::string* name) { return FindCharacter(text, name, BlankAt); }

size_t FindInvisible(const std::string& text, std::string* name) { return FindCharacter(text, name, InvisibleAt); }

size_t ReadsAs(const std::string& text, const std::string& word) {
  size_t at = 0;
  // Each character of the word may match in any of its three spellings, so plain and full-width
  // forms can be mixed within one tag.
  for (const char c : word) {
    const unsigned char a = static_cast<unsigned char>(c);
    if (at < text.size() && text[at] == c) {
      ++at;
      continue;
    }
    // Characters outside this range have no full-width form, and the test also keeps the table
    // index below within its 0x7F entries.
    if (a < 0x21 || a > 0x7E) return 0;
    const std::string utf8 = FullWidthUtf8(a);
    const std::string& cp932 = Cp932FullWidth()[a];
    // An empty entry would compare equal over zero bytes and count as a match without consuming
    // any text.
    if (!cp932.empty() && text.compare(at, cp932.size(), cp932) == 0)
      at += cp932.size();
    else if (text.compare(at, utf8.size(), utf8) == 0)
      at += utf8.size();
    else
      return 0;
  }
  // An empty word gives 0 too, the same as no match.
  return at;
}

std::string NamedFew(const std::vector<std::string>& names, size_t shown) {
  std::string named;
  // With `shown` at 0 no name is listed and only the count of the rest appears.
  for (size_t i = 0; i < names.size() && i < shown; ++i) named += (i ? ", " : "") + names[i];
  if (names.size() > shown) named += " and " + std::to_string(names.size() - shown) + " more";
  return named;
}

void cNamesByLabel::Add(const std::string& label, const std::string& name) {
  // emplace leaves a known label as it is and returns its old place. A new label gets the present
  // size, which is the place the next group will take.
  auto at = at_.emplace(label, groups_.size()).first;
  // Equality therefore means a new label. After "SW" (0) and "K" (1), a second "SW" returns 0
  // while the size is 2, so no group is added.
  if (at->second == groups_.size()) groups_.push_back({label, {}});
  groups_[at->second].second.push_back(name);
}

std::string UpperAscii(const std::string& cp932) {
  std::string upper = cp932;
  for (size_t i = 0; i < upper.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(upper[i]);
    // Passes over the second byte, which may lie in the range of the small letters: 83 61 stays 83
    // 61.
    if (platform::IsLeadByte(c))
      ++i;
    else if (c >= 'a' && c <= 'z')
      upper[i] = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string PinAsRead(const std::string& pin) {
  std::string read = UpperAscii(trim(pin, " \t"));
  // Blanks have to be gone by now, or " 04" would not count as a whole number. A mixed pin such as
  // "04A" keeps its zeros.
  if (!read.empty() && read.find_first_not_of("0123456789") == std::string::npos) {
    const size_t digit = read.find_first_not_of('0');
    // A pin of zeros alone has no other digit to start from and becomes a single "0".
    read = digit == std::string::npos ? "0" : read.substr(digit);
  }
  return read;
}

bool SameLetters(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  // The sizes are compared first because std::equal reads as many bytes from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

std::string trim(const std::string& s, const char* chars) {
  size_t b = s.find_first_not_of(chars);
  // Leaves early when there is nothing but trimmed characters; after this the search from the end
  // is sure to find one.
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(chars);
  return s.substr(b, e - b + 1);
}

namespace {

// A blank or TAB byte cannot be the second byte of a CP932 character, so removing one tears no
// character apart.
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

// `n` is written only on success, so a caller's default survives a refusal.
bool ReadLeadingInt(std::string_view s, int& n) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' || s[i] == '\f'))
    ++i;
  bool negative = false;
  // Takes one sign and steps past it; in "+-3" the second sign is then no digit and the text is
  // refused.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size() || s[i] < '0' || s[i] > '9') return false;
  // Digits are read as far as they go, and the number is refused as soon as
  // it leaves the range of an int.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    // Tested after each digit, so `v` is at most ten digits long before the next step and cannot
    // overflow however many digits follow.
    if (v > limit) return false;
  }
  n = static_cast<int>(negative ? -v : v);
  return true;
}

int String2Int(const std::string& s) {
  int n = 0;
  // A text without a number and the text "0" both give 0; a caller that has to tell them apart
  // needs ReadLeadingInt.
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
      // Three bytes carry 4, 6 and 6 bits: U+8868 becomes E8 A1 A8.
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
  // A failed conversion gives the same empty result as an empty input.
  if (!platform::Utf8ToCp932(utf8, out)) return "";
  if (out.size() > 259) out.resize(259);
  return out;
}

namespace {

// One set for the whole program, without a lock, so a split and the reads that belong to it must
// not be interleaved with another split.
std::string g_drive, g_dir, g_fname, g_ext;

}  // namespace

void SplitPathParts(const std::string& path) {
  // Emptied first, so no part of the previous path can remain whatever the split writes.
  g_drive.clear();
  g_dir.clear();
  g_fname.clear();
  g_ext.clear();
  platform::SplitPath(path, g_drive, g_dir, g_fname, g_ext);
}

std::string GetPathFname() { return g_fname; }

std::string GetPathExt() { return g_ext; }

// `u` must not be null. The walk starts behind `first`, which is a sentinel without data, and
// writes each entry as "CAT:VAL,".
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
  // Opening without append empties the file. The result of Close counts too, so a failure reported
  // there is not lost.
  return out.Open(fn, false) && out.Close();
}

bool OutTxtRet(const std::string& fn, const std::string& txt, bool br) {
  std::string line = txt;
  if (br) line += "<br>";
  line += "\n";
  platform::OutFile out;
  // The line is put together beforehand and goes out in one write. The file is opened and closed
  // on each call, so it is not held open between lines.
  return out.Open(fn, true) && out.Write(line.data(), line.size()) && out.Close();
}

std::string Replace(const std::string& target, const std::string& old_str, const std::string& new_str) {
  // An empty search text would match at every position without moving on.
  if (old_str.empty()) return target;
  std::string out;
  size_t start = 0;
  // The search continues in `target` behind the match and never looks at the text put in, so "a"
  // to "aa" ends and turns "aa" into "aaaa".
  for (size_t pos = target.find(old_str); pos != std::string::npos; pos = target.find(old_str, start)) {
    out.append(target, start, pos - start);
    out += new_str;
    start = pos + old_str.size();
  }
  // Adds what follows the last match, which is the whole text when there was none.
  out.append(target, start, std::string::npos);
  return out;
}

std::string Replace(const std::string& target, char old_c, char new_c) {
  std::string out = target;
  for (char& c : out)
    if (c == old_c) c = new_c;
  return out;
}

// The quote byte 0x22 is never the second byte of a CP932 character, so the rest stays intact.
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

// Strips blanks only, where trim by default also takes TAB and line ends. In " a  " the last other
// byte is at 1, so two bytes are kept.
std::string TrimRight(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? "" : s.substr(0, e + 1);
}
