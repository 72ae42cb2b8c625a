// The list files every step reads and writes. A file is read with one read
// of its size, checked against its seal, and cut into lines and items where
// it lies; entries, units and connections are made straight from the items.
// A file is written through one buffer that goes to the file each time it
// fills, so a save never holds a second copy of the model; the seal's count
// and sum are taken from each piece as it goes.
#include "core/list_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/chain.h"
#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

namespace {

using std::string_view;

// ---- writing

// The text of a list file: kept whole for Text, or handed to the file a
// piece at a time for Save.
class ListOut {
 public:
  ListOut() { Grow(size_t{1} << 12); }
  explicit ListOut(platform::OutFile* file) : file_(file) { Grow(kPiece + kPiece / 8); }

  void Put(string_view s) {
    Room(s.size());
    Copy(s);
  }
  void Item(string_view tag, string_view value) {
    Room(tag.size() + value.size() + 2);
    Copy(tag);
    *at_++ = ':';
    Copy(value);
    *at_++ = ',';
  }
  // Units of files of units write an empty text as "NON".
  void UnitItem(string_view tag, const std::string& value) { Item(tag, value.empty() ? string_view(NON) : value); }
  void Item(string_view tag, int n) {
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    Item(tag, string_view(digits, static_cast<size_t>(end - digits)));
  }
  void EndLine() {
    Room(2);
    *at_++ = ';';
    *at_++ = '\n';
    if (file_ && Used() >= kPiece) Flush();
  }
  std::string Text() const { return std::string(buffer_.get(), Used()); }
  // Writes what is left and the file's closing line end, and gives the
  // count and sum of all that was written for the seal.
  void FinishBody(cListSeal& seal) {
    Put("\n");
    Flush();
    seal.lines = lines_;
    seal.sum = sum_;
  }

  // The seal goes after the lines it counts, outside them; false when any
  // byte did not reach the file.
  bool Seal(const cListSeal& seal) {
    const std::string line = ListSealLine(seal);
    file_->Write(line.data(), line.size());
    return file_->Close();
  }

 private:
  static constexpr size_t kPiece = size_t{1} << 20;
  size_t Used() const { return static_cast<size_t>(at_ - buffer_.get()); }
  void Copy(string_view s) {
    memcpy(at_, s.data(), s.size());
    at_ += s.size();
  }
  void Room(size_t n) {
    if (static_cast<size_t>(end_ - at_) < n) MakeRoom(n);
  }
  void MakeRoom(size_t n) {
    if (file_) Flush();
    if (static_cast<size_t>(end_ - at_) < n) Grow(std::max(Used() + n, 2 * static_cast<size_t>(end_ - buffer_.get())));
  }
  void Grow(size_t capacity) {
    std::unique_ptr<char[]> bigger(new char[capacity]);
    const size_t used = buffer_ ? Used() : 0;
    if (used) memcpy(bigger.get(), buffer_.get(), used);
    buffer_ = std::move(bigger);
    at_ = buffer_.get() + used;
    end_ = buffer_.get() + capacity;
  }
  // The seal's count and sum are taken here, while the piece is still in
  // the cache.
  void Flush() {
    sum_ = ListSum(sum_, buffer_.get(), Used());
    lines_ += CountLineEnds(buffer_.get(), Used());
    file_->Write(buffer_.get(), Used());
    at_ = buffer_.get();
  }
  size_t lines_ = 0;
  uint32_t sum_ = 0;
  platform::OutFile* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// The items every file of units writes for one entry, after its own
// numbering items: UnitACT, InfoNumber, ACT, CAT, VAL and the line's end.
void PutEntry(ListOut& out, const cUnit* u, int n, const cInfo* i) {
  out.UnitItem(UnitACT, u->UnitACT);
  out.Item(InfoNumber, n);
  out.UnitItem(ACT, i->ACT);
  out.UnitItem(CAT, i->CAT);
  out.UnitItem(VAL, i->VAL);
  out.EndLine();
}

void PutUnit(ListOut& out, const cUnit* u) {
  int n = 0;
  for (const cInfo* i = u->first->next; i; i = i->next, ++n) PutEntry(out, u, n, i);
}

void PutListUnit(ListOut& out, const cUnit* u, int unit_num) {
  int n = 0;
  for (const cInfo* i = u->first->next; i; i = i->next, ++n) {
    out.Item(UnitNumber, unit_num);
    PutEntry(out, u, n, i);
  }
}

void PutUnitList(ListOut& out, cUnitList* ul) {
  int n = 0;
  for (cULPart* p = ul->first->next; p; p = p->next, ++n) PutListUnit(out, p->unit, n);
}

void PutRuleUnit(ListOut& out, const cUnit* u, int ul_num, int unit_num) {
  int n = 0;
  for (const cInfo* i = u->first->next; i; i = i->next, ++n) {
    out.Item(ULNumber, ul_num);
    out.Item(UnitNumber, unit_num);
    PutEntry(out, u, n, i);
  }
}

void PutRuleList(ListOut& out, cULList* ull) {
  int ln = 0;
  for (cUnitList* l = ull->first->next; l; l = l->next, ++ln) {
    int un = 0;
    for (cULPart* p = l->first->next; p; p = p->next, ++un) PutRuleUnit(out, p->unit, ln, un);
  }
}

void PutConnections(ListOut& out, cConList* ca) {
  for (cCon* c = ca->first->next; c; c = c->next) {
    if (c->keyA.empty()) continue;
    out.Item(KEY_A, c->keyA);
    out.Item(KEY_B, c->keyB);
    if (c->A) out.Item(CON_A, c->A->DataRef(KEY));
    if (c->B) out.Item(CON_B, c->B->DataRef(KEY));
    out.Item(AGAIN, c->again ? FLAG_true : FLAG_false);
    out.EndLine();
  }
}

void PutPaths(ListOut& out, cULList* ull) {
  for (cUnitList* l = ull->first->next; l; l = l->next) {
    for (cULPart* p = l->first->next; p; p = p->next) out.Item(PLKEY, p->unit->DataRef(KEY));
    out.EndLine();
  }
}

template <typename PutFn>
std::string TextOf(PutFn put) {
  ListOut out;
  put(out);
  return out.Text();
}

bool ReadListFile(const std::string& fn, platform::FileBytes& content, size_t& body, cListSeal* seal);

// The lines of a file to add to, without its seal: nothing when there is no
// file. A file that does not match its seal is reported and not added to,
// since sealing it again would pass its damage on as whole.
bool LinesToAddTo(const std::string& fn, platform::FileBytes& old, size_t& body) {
  body = 0;
  if (!platform::FileExists(fn)) return true;
  return ReadListFile(fn, old, body, nullptr);
}

// Writes a file's lines after `old_lines` and its closing line end into
// `file`, when it was opened; `seal` gets their count and sum. With
// `seal_now` the file is sealed as a save of its own and closed; otherwise
// it stays open for its seal.
template <typename PutFn>
bool WriteListFile(platform::OutFile& file, string_view old_lines, int* error, cListSeal& seal, bool seal_now,
                   PutFn put) {
  bool ok = file.Written();
  if (ok) {
    ListOut out(&file);
    if (!old_lines.empty()) out.Put(old_lines);
    put(out);
    out.FinishBody(seal);
    if (seal_now) {
      seal.save = ListSaveSum(&seal, 1);
      ok = out.Seal(seal);
    } else {
      ok = file.Written();
    }
  }
  if (!ok && error) *error = file.error();
  return ok;
}

template <typename PutFn>
bool SaveAs(const std::string& fn, const std::string& mode, int* error, PutFn put) {
  cListSeal seal;
  seal.name = ListFileName(fn);
  platform::FileBytes old;
  size_t old_body = 0;
  if (mode == "add" && !LinesToAddTo(fn, old, old_body)) {
    if (error) *error = EINVAL;
    return false;
  }
  platform::OutFile file;
  file.Open(fn, false);
  return WriteListFile(file, string_view(old.data(), old_body), error, seal, true, put);
}

template <typename PutFn>
bool SaveBodyAs(platform::OutFile& file, cListSeal* seal, int* error, PutFn put) {
  cListSeal own;
  return WriteListFile(file, string_view(), error, seal ? *seal : own, false, put);
}

// ---- reading

// The line of `at` in the text from `begin`, counting from 1.
size_t LineOf(const char* begin, const char* at) {
  return 1 + static_cast<size_t>(std::count(begin, at, '\n'));
}

// Reads a list file whole and checks it against its seal; `body` gets the
// size of the lines before the seal, all that the readers take. A file that
// cannot be read, or that is damaged, is reported on one line naming it and
// why, and reads as nothing.
bool ReadListFile(const std::string& fn, platform::FileBytes& content, size_t& body, cListSeal* seal) {
  if (!content.Read(fn)) {
    platform::ReportFileError("list file cannot be read", fn, content.error());
    return false;
  }
  const std::string shown = platform::ShownPath(fn);
  if (content.size() == 0) {
    platform::MessageBox("Error", "list file is empty: " + shown);
    return false;
  }
  cListSeal own;
  cListSeal& checked = seal ? *seal : own;
  // A name the caller gives is the one the file was written under; cut from
  // the path, a prefix is cut where a byte of it looks like a separator.
  const std::string name = checked.name.empty() ? ListFileName(fn) : checked.name;
  const std::string fault = CheckListSeal(content.data(), content.size(), name, checked, body);
  if (!fault.empty()) {
    platform::MessageBox("Error", "list file is damaged: " + shown + " " + fault);
    return false;
  }
  // A NUL byte is no text of the system at all, sealed or not.
  if (const char* nul = static_cast<const char*>(memchr(content.data(), '\0', body))) {
    platform::MessageBox("Error", "list file is damaged: " + shown + " line " +
                                      std::to_string(LineOf(content.data(), nul)) + " holds a NUL byte");
    return false;
  }
  return true;
}

// A line whose unit or list number cannot be read, named by its file and
// line under the reader's signature.
void ReportUnreadableNumber(const char* signature, const std::string& fn, size_t line, const char* tag) {
  platform::MessageBox("Error", std::string("[") + signature + "] *** error  " + platform::ShownPath(fn) +
                                    " line " + std::to_string(line) + ": " + tag + " cannot be read as a number");
}

// Calls `line_fn` for every line; a "\r" before the line's end is dropped.
// The text already read goes back to the system as the reading goes on
// (the readers keep nothing that points into it).
template <typename F>
void ForEachLine(platform::FileBytes& content, size_t body, F line_fn) {
  constexpr size_t kGiveBackEvery = size_t{8} << 20;
  const char* at = content.data();
  const char* const end = at + body;
  const char* given_back = at;
  while (at < end) {
    const char* nl = static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(end - at)));
    const char* line_end = nl ? nl : end;
    size_t len = static_cast<size_t>(line_end - at);
    if (len > 0 && line_end[-1] == '\r') --len;
    line_fn(at, len);
    at = nl ? nl + 1 : end;
    if (static_cast<size_t>(at - given_back) >= kGiveBackEvery) {
      content.Consumed(at);
      given_back = at;
    }
  }
}

// The text without the bytes `drop_blanks` and TAB say, as a view of the
// text itself when there are none to drop (nearly always).
string_view Cleaned(const char* p, size_t n, bool drop_blanks, std::string& scratch) {
  size_t i = 0;
  while (i < n && p[i] != '\t' && !(drop_blanks && p[i] == ' ')) ++i;
  if (i == n) return string_view(p, n);
  scratch.assign(p, i);
  for (; i < n; ++i)
    if (p[i] != '\t' && !(drop_blanks && p[i] == ' ')) scratch += p[i];
  return scratch;
}

const char* Find(const char* from, const char* to, char c) {
  return static_cast<const char*>(memchr(from, c, static_cast<size_t>(to - from)));
}

// The raw text a tag took: all of its item after the tag's ":", and whether
// a TAB in it has to go.
struct RawValue {
  const char* p = nullptr;
  size_t n = 0;
  bool tab = false;
  string_view Text(std::string& scratch) const { return tab ? Cleaned(p, n, false, scratch) : string_view(p, n); }
};

// The bytes the tokenizer stops at; every other byte is passed in one test.
enum : unsigned char { kPlain, kComma, kColon, kBlank, kTab };
struct ByteKinds {
  unsigned char kind[256] = {};
  ByteKinds() {
    kind[static_cast<unsigned char>(',')] = kComma;
    kind[static_cast<unsigned char>(':')] = kColon;
    kind[static_cast<unsigned char>(' ')] = kBlank;
    kind[static_cast<unsigned char>('\t')] = kTab;
  }
};
const ByteKinds kBytes;

// The shared tokenizer of the files of units and the path file, in one pass
// over the line. Items end at ","; text after the last "," is ignored. Within
// an item every ":" splits: the text before it (without blanks and TABs) is
// a candidate tag, and that tag takes all the text after that ":", so a
// value may hold ":" itself. `on_tag` gets every tag of an item, in order,
// with its raw value, once the item's "," is met.
// A ":" of an item, and whether the candidate tag before it holds a blank
// or TAB to take out.
struct Colon {
  const char* at;
  bool blank;
};

#if defined(__SSE2__)
// Bit i is set when byte i of the sixteen at `p` is one the tokenizer stops
// at: sixteen bytes are passed in a few instructions where a value is long.
unsigned StopBits(const char* p) {
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i punctuation = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(',')), _mm_cmpeq_epi8(b, _mm_set1_epi8(':')));
  const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(b, _mm_set1_epi8('\t')));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(punctuation, blanks)));
}
#endif

template <typename TagFn>
void TokenizeLine(const char* line, size_t len, std::vector<Colon>& colons, std::string& scratch, TagFn on_tag) {
  const char* item = line;
  bool blank = false;                // a blank or TAB since the last split
  const char* last_tab = nullptr;    // the last TAB of the item
  size_t n_colons = 0;               // the colons of the item, kept in `colons`
  auto stop = [&](const char* p) {
    const unsigned char kind = kBytes.kind[static_cast<unsigned char>(*p)];
    if (kind == kColon) {
      if (n_colons == colons.size()) colons.resize(2 * n_colons + 8);
      colons[n_colons++] = Colon{p, blank};
      blank = false;
    } else if (kind == kBlank) {
      blank = true;
    } else if (kind == kTab) {
      blank = true;
      last_tab = p;
    } else {  // the item ends
      const char* piece = item;
      for (size_t k = 0; k < n_colons; ++k) {
        const Colon& colon = colons[k];
        const size_t tag_len = static_cast<size_t>(colon.at - piece);
        string_view tag = colon.blank ? Cleaned(piece, tag_len, true, scratch) : string_view(piece, tag_len);
        on_tag(tag, RawValue{colon.at + 1, static_cast<size_t>(p - colon.at - 1), last_tab && last_tab > colon.at});
        piece = colon.at + 1;
      }
      n_colons = 0;
      item = p + 1;
      blank = false;
      last_tab = nullptr;
    }
  };
  const char* p = line;
  const char* const end = line + len;
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16)
    for (unsigned bits = StopBits(p); bits; bits &= bits - 1) stop(p + __builtin_ctz(bits));
#endif
  for (; p < end; ++p)
    if (kBytes.kind[static_cast<unsigned char>(*p)] != kPlain) stop(p);
}

// The scratch space of a reader's tokenizer, reused from line to line.
struct Tokens {
  std::vector<Colon> colons;
  std::string tag;
};

struct UnitLine {
  RawValue act, cat, val, unit, ul;
  bool has_unit = false, has_ul = false;
};

// Tokenizes one line of a file of units into its fields: the last item of
// each tag wins. UnitACT and InfoNumber are read and not kept.
void ParseUnitLine(const char* line, size_t len, Tokens& tokens, UnitLine& l) {
  l = UnitLine();
  TokenizeLine(line, len, tokens.colons, tokens.tag, [&](string_view tag, const RawValue& v) {
    if (tag == CAT) {
      l.cat = v;
    } else if (tag == VAL) {
      l.val = v;
    } else if (tag == ACT) {
      l.act = v;
    } else if (tag == UnitNumber) {
      l.unit = v;
      l.has_unit = true;
    } else if (tag == ULNumber) {
      l.ul = v;
      l.has_ul = true;
    }
  });
}

// Stores the entries of the lines into the units being filled. An entry is
// new unless its CAT was stored in the same unit before; then the first
// entry with that CAT gets the VAL and ACT, as SetData and SetActData would
// give. The CATs met are looked up in one table for the whole file instead
// of walking the unit for every line.
class UnitFiller {
 public:
  // The unit being filled, made when the first entry or the list needs it.
  cUnit* Unit() {
    if (!unit_) unit_ = new cUnit;
    return unit_;
  }
  // Hands the unit being filled over (null when none was made) and starts
  // the next one.
  cUnit* Release() {
    cUnit* u = unit_;
    unit_ = nullptr;
    ++serial_;
    return u;
  }
  void Store(const UnitLine& l) {
    string_view cat = l.cat.Text(cat_scratch_);
    if (cat.empty()) return;
    string_view val = l.val.Text(val_scratch_), act = l.act.Text(act_scratch_);
    auto seen = seen_.find(cat);
    if (seen != seen_.end() && seen->second.serial == serial_) {
      seen->second.info->VAL.assign(val.data(), val.size());
      seen->second.info->ACT.assign(act.data(), act.size());
      return;
    }
    cInfo* i = new cInfo(std::string(act), std::string(cat), std::string(val));
    Unit()->AppendInfo(i);
    if (seen != seen_.end())
      seen->second = Seen{serial_, i};
    else  // the key views the entry's own CAT, which outlives the table
      seen_.emplace(string_view(i->CAT), Seen{serial_, i});
  }

 private:
  struct Seen {
    unsigned serial;
    cInfo* info;
  };
  cUnit* unit_ = nullptr;
  unsigned serial_ = 1;
  std::unordered_map<string_view, Seen> seen_;
  std::string cat_scratch_, val_scratch_, act_scratch_;
};

void SetOk(bool* ok, bool v) {
  if (ok) *ok = v;
}

// Reads the file for a loader, which gives an empty object when it fails.
bool Read(const std::string& fn, platform::FileBytes& content, size_t& body, bool* ok, cListSeal* seal) {
  const bool read = ReadListFile(fn, content, body, seal);
  SetOk(ok, read);
  return read;
}

// The connection tokenizer: each item splits once at its first ":"; an item
// without ":" is a further value of the previous tag. Tells whether the line
// named a KEY_A at all; the keys are set on `c`.
bool ParseConLine(const char* line, size_t len, std::string& scratch, cCon* c) {
  string_view tag;
  std::string tag_text;  // the previous tag outlives its item only when cleaned
  bool has_key_a = false;
  const char* const end = line + len;
  for (const char* item = line;;) {
    const char* comma = Find(item, end, ',');
    if (!comma) break;
    const char* colon = Find(item, comma, ':');
    string_view value;
    if (colon) {
      tag = Cleaned(item, static_cast<size_t>(colon - item), true, tag_text);
      value = Cleaned(colon + 1, static_cast<size_t>(comma - colon - 1), false, scratch);
    } else {
      value = Cleaned(item, static_cast<size_t>(comma - item), false, scratch);
    }
    if (tag == AGAIN) {
      c->again = value == FLAG_true;
    } else if (tag == KEY_A) {
      c->keyA.assign(value.data(), value.size());
      has_key_a = true;
    } else if (tag == KEY_B) {
      c->keyB.assign(value.data(), value.size());
    }
    item = comma + 1;
  }
  return has_key_a;
}

}  // namespace

bool SaveListText(const std::string& text, const std::string& fn, const std::string& mode, int* error) {
  return SaveAs(fn, mode, error, [&](ListOut& out) { out.Put(text); });
}

bool AppendListSeal(platform::OutFile& file, const cListSeal& seal, int* error) {
  const std::string line = ListSealLine(seal);
  const bool ok = file.Write(line.data(), line.size());
  if (!ok && error) *error = file.error();
  return ok;
}

// ---- the parameter file

std::string cUnit2File::Text(const cUnit* u) {
  return TextOf([&](ListOut& out) { PutUnit(out, u); });
}

bool cUnit2File::Save(const cUnit* u, const std::string& fn, const std::string& mode, int* error) {
  return SaveAs(fn, mode, error, [&](ListOut& out) { PutUnit(out, u); });
}

bool cUnit2File::SaveBody(const cUnit* u, platform::OutFile& file, cListSeal* seal, int* error) {
  return SaveBodyAs(file, seal, error, [&](ListOut& out) { PutUnit(out, u); });
}

cUnit* cUnit2File::Load(const std::string& fn, bool* ok, cListSeal* seal) {
  platform::FileBytes content;
  size_t body = 0;
  UnitFiller filler;
  if (!Read(fn, content, body, ok, seal)) return filler.Unit();
  Tokens tokens;
  UnitLine l;
  ForEachLine(content, body, [&](const char* line, size_t len) {
    ParseUnitLine(line, len, tokens, l);
    filler.Store(l);
  });
  return filler.Unit();
}

// ---- files of unit lists

std::string cUL2File::Text(const cUnit* u, int unit_num) {
  return TextOf([&](ListOut& out) { PutListUnit(out, u, unit_num); });
}

std::string cUL2File::Text(cUnitList* ul) {
  return TextOf([&](ListOut& out) { PutUnitList(out, ul); });
}

bool cUL2File::Save(cUnitList* ul, const std::string& fn, const std::string& mode, int* error) {
  return SaveAs(fn, mode, error, [&](ListOut& out) { PutUnitList(out, ul); });
}

bool cUL2File::SaveBody(cUnitList* ul, platform::OutFile& file, cListSeal* seal, int* error) {
  return SaveBodyAs(file, seal, error, [&](ListOut& out) { PutUnitList(out, ul); });
}

cUnitList* cUL2File::Load(const std::string& fn, bool* ok, cListSeal* seal) {
  cUnitList* result = new cUnitList;
  platform::FileBytes content;
  size_t body = 0;
  if (!Read(fn, content, body, ok, seal)) return result;
  UnitFiller filler;
  Tokens tokens;
  std::string number;
  UnitLine l;
  int previous = 0;
  size_t line_no = 0, broken = 0;
  bool numbered = false;
  ForEachLine(content, body, [&](const char* line, size_t len) {
    ++line_no;
    if (broken) return;
    ParseUnitLine(line, len, tokens, l);
    if (l.has_unit) {
      int n;
      if (!ReadLeadingInt(l.unit.Text(number), n)) {
        broken = line_no;
        return;
      }
      numbered = true;
      if (n != previous) result->Add(filler.Release());
      previous = n;
    }
    filler.Store(l);
  });
  if (broken) {
    ReportUnreadableNumber("cUL2File::Load(string fn)", fn, broken, UnitNumber);
    SetOk(ok, false);
    return new cUnitList;
  }
  if (numbered) result->Add(filler.Release());
  return result;
}

// ---- the rule-list file

std::string cULL2File::Text(const cUnit* u, int ul_num, int unit_num) {
  return TextOf([&](ListOut& out) { PutRuleUnit(out, u, ul_num, unit_num); });
}

std::string cULL2File::Text(cULList* ull) {
  return TextOf([&](ListOut& out) { PutRuleList(out, ull); });
}

bool cULL2File::Save(cULList* ull, const std::string& fn, const std::string& mode, int* error) {
  return SaveAs(fn, mode, error, [&](ListOut& out) { PutRuleList(out, ull); });
}

bool cULL2File::SaveBody(cULList* ull, platform::OutFile& file, cListSeal* seal, int* error) {
  return SaveBodyAs(file, seal, error, [&](ListOut& out) { PutRuleList(out, ull); });
}

cULList* cULL2File::Load(const std::string& fn, bool* ok, cListSeal* seal) {
  cULList* result = new cULList;
  platform::FileBytes content;
  size_t body = 0;
  if (!Read(fn, content, body, ok, seal)) return result;
  cUnitList* list = new cUnitList;
  UnitFiller filler;
  Tokens tokens;
  std::string number;
  UnitLine l;
  int prev_list = 0, prev_unit = 0;
  size_t line_no = 0, broken = 0;
  const char* broken_tag = nullptr;
  bool numbered = false;
  ForEachLine(content, body, [&](const char* line, size_t len) {
    ++line_no;
    if (broken) return;
    ParseUnitLine(line, len, tokens, l);
    int ln = prev_list, un = prev_unit;
    if (l.has_ul && !ReadLeadingInt(l.ul.Text(number), ln))
      broken_tag = ULNumber;
    else if (l.has_unit && !ReadLeadingInt(l.unit.Text(number), un))
      broken_tag = UnitNumber;
    if (broken_tag) {
      broken = line_no;
      return;
    }
    numbered = numbered || l.has_ul || l.has_unit;
    if (ln != prev_list) {
      list->Add(filler.Release());
      result->Append(list);
      list = new cUnitList;
    } else if (un != prev_unit) {
      list->Add(filler.Release());
    }
    prev_list = ln;
    prev_unit = un;
    filler.Store(l);
  });
  if (broken) {
    ReportUnreadableNumber("cULL2File::Load(string fn)", fn, broken, broken_tag);
    SetOk(ok, false);
    return new cULList;
  }
  if (numbered) {
    list->Add(filler.Release());
    result->Append(list);
  }
  return result;
}

// ---- the connection file

std::string cCon2File::Text(cConList* ca) {
  return TextOf([&](ListOut& out) { PutConnections(out, ca); });
}

bool cCon2File::Save(cConList* ca, const std::string& fn, const std::string& mode, int* error) {
  return SaveAs(fn, mode, error, [&](ListOut& out) { PutConnections(out, ca); });
}

bool cCon2File::SaveBody(cConList* ca, platform::OutFile& file, cListSeal* seal, int* error) {
  return SaveBodyAs(file, seal, error, [&](ListOut& out) { PutConnections(out, ca); });
}

cCon* cCon2File::_1Gyo2Con(const std::string& line) {
  cCon* c = new cCon;
  std::string scratch;
  ParseConLine(line.data(), line.size(), scratch, c);
  return c;
}

cConList* cCon2File::Load(const std::string& fn, bool* ok, cListSeal* seal) {
  cConList* result = new cConList;
  platform::FileBytes content;
  size_t body = 0;
  if (!Read(fn, content, body, ok, seal)) return result;
  std::string scratch;
  cCon* c = nullptr;
  ForEachLine(content, body, [&](const char* line, size_t len) {
    if (!c) c = new cCon;
    // A line without KEY_A (the closing empty line above all) is no
    // connection: it would link to placeholders and never be written back.
    // Its record is kept for the next line.
    if (!ParseConLine(line, len, scratch, c)) {
      c->keyA.clear();
      c->keyB.clear();
      return;
    }
    c->again = false;  // the flag is written for information, never read back
    LinkLast(result, c);
    c = nullptr;
  });
  delete c;
  return result;
}

// ---- the path file

std::string cPath2File::_text(const cUnit* u) {
  return TextOf([&](ListOut& out) { out.Item(PLKEY, u->DataRef(KEY)); });
}

std::string cPath2File::Text(cULList* ull) {
  return TextOf([&](ListOut& out) { PutPaths(out, ull); });
}

bool cPath2File::Save(cULList* ull, const std::string& fn, const std::string& mode, int* error) {
  return SaveAs(fn, mode, error, [&](ListOut& out) { PutPaths(out, ull); });
}

bool cPath2File::SaveBody(cULList* ull, platform::OutFile& file, cListSeal* seal, int* error) {
  return SaveBodyAs(file, seal, error, [&](ListOut& out) { PutPaths(out, ull); });
}

cULList* cPath2File::Load(const std::string& fn, cUnitList* ua, bool* ok, cListSeal* seal) {
  return Load(fn, cUnitIndex(ua, KEY), ok, seal);
}

cULList* cPath2File::Load(const std::string& fn, const cUnitIndex& by_key, bool* ok, cListSeal* seal) {
  cULList* result = new cULList;
  platform::FileBytes content;
  size_t body = 0;
  if (!Read(fn, content, body, ok, seal)) return result;
  Tokens tokens;
  std::string value;
  std::vector<cUnit*> path;
  ForEachLine(content, body, [&](const char* line, size_t len) {
    path.clear();
    TokenizeLine(line, len, tokens.colons, tokens.tag, [&](string_view tag, const RawValue& v) {
      if (tag != PLKEY) return;
      string_view key = v.Text(value);
      // A unit without KEY was written as "NotHit": it names no unit, and
      // must not pick whichever unit happens to lack a KEY.
      if (key.empty() || key == NotHit) return;
      if (cUnit* u = by_key.Find(key)) path.push_back(u);
    });
    if (path.empty()) return;
    cUnitList* l = new cUnitList(cOnSharedSentinel{});
    for (cUnit* u : path) l->Add(u);
    result->Append(l);
  });
  return result;
}
