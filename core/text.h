// Free functions on narrow CP932 text, handled byte by byte: word lists,
// splitting, trimming, case folding and integer conversion.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/unit_list.h"

// Word lists are blank-separated. AddWordOnce skips a word that occurs
// anywhere in the list, also inside a longer word ("PU" inside "NearPU").
std::string AddWordOnce(const std::string& list, const std::string& w);
std::string AddWord(const std::string& list, const std::string& w);

// The pieces between separators; empty pieces stay.
std::vector<std::string> SplitAll(const std::string& s, char c);
// Position of `t` in *target, with *ret the text before it and *target the
// text after it; -1 (nothing changed) when `t` does not occur.
int SplitNext(std::string* target, std::string* ret, const std::string& t);
// Non-overlapping occurrences of `t`; 0 for an empty `t`.
int CountStr(const std::string& s, const std::string& t);
// The text before the first `a` joined with the text from one byte after the
// first `b` behind it; without such a `b` the text from `a` on is dropped.
std::string CutBetween(const std::string& s, const std::string& a, const std::string& b);

// The length of the run of what shows as nothing at the start of `line`, 0
// when the line starts with anything else: blanks (a blank, TAB, VT, FF, the
// byte 0xA0, a full-width blank in CP932 or UTF-8, a UTF-8 no-break space or
// byte-order mark), every other Unicode blank and format character written
// in UTF-8 (U+2000-U+200F, U+2028-U+202F, U+205F-U+206F, ...), the control
// bytes and the bytes that are no CP932 character (0x80, 0xFD-0xFF). With
// `first`, the name of the first of them for a message ("a TAB", "a
// zero-width space (U+200B)").
size_t LeadingBlanks(const std::string& line, std::string* first = nullptr);

// Where the first blank stands in the CP932 text (a blank, TAB, VT, FF, the
// byte 0xA0, a full-width blank in CP932 or UTF-8, a UTF-8 no-break space or
// byte-order mark), looked for at each character and never inside a
// double-byte one; npos for none. With `name`, what it is for a message ("a
// full-width blank").
size_t FindBlank(const std::string& text, std::string* name = nullptr);

// Where the first character that LeadingBlanks takes stands in the CP932
// text, looked for at each character and never inside a double-byte one;
// npos for none. With `name`, what it is for a message.
size_t FindInvisible(const std::string& text, std::string* name = nullptr);

// The length in bytes of the start of `text` that reads as `word` when the
// full-width forms of ASCII characters (in CP932 or UTF-8) are read as those
// characters: "［+］" and "［＋］" read as "[+]". 0 when it does not start so.
size_t ReadsAs(const std::string& text, const std::string& word);

// Names for a message line, up to `shown` of them: "R1, R2, R3 and 4 more".
std::string NamedFew(const std::vector<std::string>& names, size_t shown = 3);

// Names gathered under labels, for one message line per label: each label
// once, in the order first met, with its names in the order added. A board
// may name hundreds of parts under one label.
class cNamesByLabel {
 public:
  using Group = std::pair<std::string, std::vector<std::string>>;
  void Add(const std::string& label, const std::string& name);
  const std::vector<Group>& Groups() const { return groups_; }

 private:
  std::vector<Group> groups_;
  std::unordered_map<std::string, size_t> at_;  // label -> place in groups_
};

// The text with its ASCII letters in upper case, character by character: the
// second byte of a CP932 double-byte character may be a letter, and stays.
std::string UpperAscii(const std::string& cp932);

// Whether the two texts are the same but for the case of their ASCII
// letters, compared byte for byte: "[sfilter]" is "[sFilter]", and a model
// read from a database as UTF-8, where no byte of a longer character is a
// letter, is the same model in other letters.
bool SameLetters(const std::string& a, const std::string& b);

// A pin number as a person reads it: without blanks around it, ASCII letters
// in one case (character by character, so no second byte of a double-byte
// character changes) and a whole number without its leading zeros. Two
// numbers that read the same ("a1" and "A1", "04" and "4") are one pin
// written two ways.
std::string PinAsRead(const std::string& pin);

std::string trim(const std::string& s, const char* chars = " \t\v\r\n");
std::string DeleteSpace(const std::string& s);
std::string DeleteTab(const std::string& s);
// Mode "L" lowers, "U" raises ASCII letters byte by byte; other modes copy.
std::string TransString(const std::string& old, const std::string& m);

// The integer at the start of the text as a stream reads it (leading white
// space, an optional sign, digits); false when there is none or it does not
// fit in 32 bits.
bool ReadLeadingInt(std::string_view s, int& n);
// The same integer, or 0 when there is none.
int String2Int(const std::string& s);
std::string Int2String(int n);

// Wide text to CP932, at most 259 bytes.
std::string WideToNarrow(const std::wstring& w);

// Splits a path into its parts and keeps them until the next split.
void SplitPathParts(const std::string& path);
std::string GetPathFname();
std::string GetPathExt();

// Debug texts for the silent trace.
std::string UStr_InfoAll(const cUnit* u);
std::string ULStr_InfoAll(cUnitList* ul);

// Text output shared by the page writers and the converters. Both tell
// whether the file could be written, so a page writer can report it.
bool result_file_clear(const std::string& fn);
// Appends the text, "<br>" when `br`, and a line end.
bool OutTxtRet(const std::string& fn, const std::string& txt, bool br);
std::string Replace(const std::string& target, const std::string& old_str, const std::string& new_str);
std::string Replace(const std::string& target, char old_c, char new_c);
std::string TrimLeft(const std::string& s);
// The text without any double quote; every other character stays.
std::string DeleteDblColon(const std::string& buf);
std::string TrimRight(const std::string& s);
