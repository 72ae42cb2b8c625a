// The one place that decides which outside text the list files can hold.
// It mirrors the readers in core/list_files.cpp: items are cut at ",", lines
// at "\n", and every ":" of an item ends a candidate tag whose blanks and
// TABs are dropped before it is compared with the tag words.
#include "core/list_text.h"

#include <algorithm>

#include "core/keys.h"
#include "platform/platform.h"

namespace {

// Every tag word of the list-file format. A reader only sets the tags of its
// own file, but a text may move between files (a KEY is also a PLKEY and a
// KEY_A), so all of them count everywhere.
const char* const kTagWords[] = {ULNumber, UnitNumber, UnitACT, InfoNumber, ACT,   CAT,   VAL,
                                 KEY_A,    KEY_B,      CON_A,   CON_B,      AGAIN, PLKEY};

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The tag word that `piece` reads as, without its blanks and TABs, or null.
// CP932 trail bytes are never ":" or ",", so a byte scan cuts pieces where
// the reader does, and a piece holding half a double-byte character is no
// tag word.
const char* TagWord(const std::string& text, size_t from, size_t to) {
  std::string piece;
  for (size_t i = from; i < to; ++i) {
    if (text[i] == ' ' || text[i] == '\t') continue;
    piece += text[i];
    if (piece.size() > 10) return nullptr;  // longer than every tag word
  }
  for (const char* word : kTagWords)
    if (piece == word) return word;
  return nullptr;
}

// The first fault of `text` in text order; a TAB counts when `tab` says so.
std::string FirstFault(const std::string& text, bool tab) {
  size_t piece = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ',') return "a comma";
    // A list file holding a NUL is refused as damaged when it is read.
    if (c == '\0') return "a NUL byte";
    if (tab && c == '\t') return "a TAB";
    if (IsLineEnd(c)) return "a line end";
    if (c != ':') continue;
    if (const char* word = TagWord(text, piece, i)) return std::string("the tag word ") + word + " and \":\"";
    piece = i + 1;
  }
  return "";
}

}  // namespace

std::string ListTextFault(const std::string& text) { return FirstFault(text, false); }

std::string ListKeyFault(const std::string& text) { return FirstFault(text, true); }

std::string ShownListText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

std::string ShownSymbol(const std::string& symbol) {
  if (symbol == NotHit) return "(none given)";
  if (symbol.empty() || symbol == NON) return "(written empty)";
  return symbol;
}

bool IsGiven(const std::string& value) { return !value.empty() && value != NON && value != NotHit; }

std::string ListSafeText(const std::string& text) {
  if (ListTextFault(text).empty()) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF gives the blank
    out += (c == ',' || c == '\0' || IsLineEnd(c)) ? ' ' : c;
  }
  // A blanked ":" joins its tag word to the next piece, which is then tried
  // as a whole: "CAT::x" reads "CAT :x" after one step, still a tag.
  size_t piece = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != ':') continue;
    if (TagWord(out, piece, i))
      out[i] = ' ';
    else
      piece = i + 1;
  }
  return out;
}

bool CheckListKey(const std::string& key, const std::string& head, const std::string& file,
                  int line) {
  const std::string fault = ListKeyFault(key);
  if (fault.empty()) return true;
  platform::MessageBox("Error", head + " *** error  " + platform::ShownPath(file) + " line " + std::to_string(line) +
                                    ": the name \"" + ShownListText(key) + "\" holds " + fault +
                                    ", which the list files cannot keep in a key");
  return false;
}

bool CheckNoNul(const std::string& text, const std::string& head, const std::string& file, int first_line) {
  const size_t nul = text.find('\0');
  if (nul == std::string::npos) return true;
  const long line = first_line + std::count(text.begin(), text.begin() + static_cast<long>(nul), '\n');
  platform::MessageBox("Error", head + " *** error  " + platform::ShownPath(file) + " line " + std::to_string(line) +
                                    ": a NUL byte, which no text input of a project holds (saved as UTF-16, or not text at all?)");
  return false;
}
