// The list files every step reads and writes. Files are built whole in
// memory and written in one go; readers take the whole file and cut it into
// lines and items without copying more than they keep.
#include "core/list_files.h"

#include <cstring>
#include <fstream>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

const std::string& NonEmpty(const std::string& s) {
  static const std::string non = NON;
  return s.empty() ? non : s;
}

void AppendItem(std::string& out, const char* tag, const std::string& value) {
  out += tag;
  out += ':';
  out += value;
  out += ',';
}

// The items every file of units writes for one entry, after its own
// numbering items: UnitACT, InfoNumber, ACT, CAT, VAL and the line's end.
void AppendEntry(std::string& out, const cUnit* u, int n, const cInfo* i) {
  AppendItem(out, UnitACT, NonEmpty(u->UnitACT));
  AppendItem(out, InfoNumber, std::to_string(n));
  AppendItem(out, ACT, NonEmpty(i->ACT));
  AppendItem(out, CAT, NonEmpty(i->CAT));
  AppendItem(out, VAL, NonEmpty(i->VAL));
  out += ";\n";
}

// Reads a list file whole. On failure prints the system's "失敗" line.
bool ReadListFile(const std::string& fn, std::string& content) {
  if (platform::ReadFile(fn, content)) return true;
  platform::ConsoleErr(std::string(msg::SHIPPAI) + "\n");
  return false;
}

// Calls `line_fn` for every line of `content`; a "\r" before "\n" is dropped.
template <typename F>
void ForEachLine(const std::string& content, F line_fn) {
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    size_t len = end - start;
    if (len > 0 && content[end - 1] == '\r') --len;
    line_fn(content.data() + start, len);
    start = next;
  }
}

std::string Clean(const char* p, size_t n, bool drop_blanks) {
  std::string out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    char c = p[i];
    if (c == '\t' || (drop_blanks && c == ' ')) continue;
    out += c;
  }
  return out;
}

// The shared tokenizer of the files of units and the path file. Items end
// at ","; text after the last "," is ignored. Within an item every ":"
// splits: the text before it (without blanks and TABs) is a candidate tag,
// and a known tag takes all the text after that ":" (without TABs), so a
// value may hold ":" itself.
template <typename TagFn>
void TokenizeLine(const char* line, size_t len, TagFn on_tag) {
  size_t item_start = 0;
  for (size_t comma = 0; comma < len; ++comma) {
    if (line[comma] != ',') continue;
    const char* item = line + item_start;
    size_t item_len = comma - item_start;
    size_t piece_start = 0;
    for (size_t i = 0; i < item_len; ++i) {
      if (item[i] != ':') continue;
      std::string tag = Clean(item + piece_start, i - piece_start, true);
      on_tag(tag, item + i + 1, item_len - i - 1);
      piece_start = i + 1;
    }
    item_start = comma + 1;
  }
}

struct UnitLine {
  std::string ACT, CAT, VAL;
  bool has_ul = false, has_unit = false;
  std::string ul_text, unit_text;
};

// Tokenizes one line of a file of units into its fields.
UnitLine ParseUnitLine(const char* line, size_t len) {
  UnitLine l;
  TokenizeLine(line, len, [&](const std::string& tag, const char* v, size_t n) {
    if (tag == CAT)
      l.CAT = Clean(v, n, false);
    else if (tag == VAL)
      l.VAL = Clean(v, n, false);
    else if (tag == ACT)
      l.ACT = Clean(v, n, false);
    else if (tag == UnitNumber) {
      l.has_unit = true;
      l.unit_text = Clean(v, n, false);
    } else if (tag == ULNumber) {
      l.has_ul = true;
      l.ul_text = Clean(v, n, false);
    }
    // UnitACT and InfoNumber are read and not kept.
  });
  return l;
}

void StoreEntry(cUnit* u, const UnitLine& l) {
  if (l.CAT.empty()) return;
  u->SetData(l.CAT, l.VAL);
  u->SetActData(l.CAT, l.ACT);
}

void SetOk(bool* ok, bool v) {
  if (ok) *ok = v;
}

}  // namespace

bool SaveListText(const std::string& text, const std::string& fn, const std::string& mode) {
  std::ofstream out;
  platform::OpenOut(out, fn, mode == "add");
  if (!out.is_open()) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.put('\n');
  out.close();
  return !out.fail();
}

// ---- the parameter file

std::string cUnit2File::Text(const cUnit* u) {
  std::string out;
  int n = 0;
  for (cInfo* i = u->first->next; i; i = i->next, ++n) {
    AppendEntry(out, u, n, i);
  }
  return out;
}

bool cUnit2File::Save(const cUnit* u, const std::string& fn, const std::string& mode) {
  return SaveListText(Text(u), fn, mode);
}

cUnit* cUnit2File::Load(const std::string& fn, bool* ok) {
  cUnit* u = new cUnit;
  std::string content;
  SetOk(ok, ReadListFile(fn, content));
  ForEachLine(content, [&](const char* line, size_t len) { StoreEntry(u, ParseUnitLine(line, len)); });
  return u;
}

// ---- files of unit lists

std::string cUL2File::Text(const cUnit* u, int unit_num) {
  std::string out;
  int n = 0;
  const std::string num = std::to_string(unit_num);
  for (cInfo* i = u->first->next; i; i = i->next, ++n) {
    AppendItem(out, UnitNumber, num);
    AppendEntry(out, u, n, i);
  }
  return out;
}

std::string cUL2File::Text(cUnitList* ul) {
  std::string out;
  int n = 0;
  for (cULPart* p = ul->first->next; p; p = p->next, ++n) out += Text(p->unit, n);
  return out;
}

bool cUL2File::Save(cUnitList* ul, const std::string& fn, const std::string& mode) {
  return SaveListText(Text(ul), fn, mode);
}

cUnitList* cUL2File::Load(const std::string& fn, bool* ok) {
  cUnitList* result = new cUnitList;
  std::string content;
  SetOk(ok, ReadListFile(fn, content));
  cUnit* filling = new cUnit;
  int previous = 0;
  bool numbered = false, broken = false;
  ForEachLine(content, [&](const char* line, size_t len) {
    if (broken) return;
    UnitLine l = ParseUnitLine(line, len);
    if (l.has_unit) {
      int n;
      if (!ReadLeadingInt(l.unit_text, n)) {
        broken = true;
        return;
      }
      numbered = true;
      if (n != previous) {
        result->Add(filling);
        filling = new cUnit;
      }
      previous = n;
    }
    StoreEntry(filling, l);
  });
  if (broken) {
    platform::ReportFailure("cUL2File::Load(string fn)");
    SetOk(ok, false);
    return new cUnitList;
  }
  if (numbered) result->Add(filling);
  return result;
}

// ---- the rule-list file

std::string cULL2File::Text(const cUnit* u, int ul_num, int unit_num) {
  std::string out;
  int n = 0;
  const std::string uln = std::to_string(ul_num), un = std::to_string(unit_num);
  for (cInfo* i = u->first->next; i; i = i->next, ++n) {
    AppendItem(out, ULNumber, uln);
    AppendItem(out, UnitNumber, un);
    AppendEntry(out, u, n, i);
  }
  return out;
}

std::string cULL2File::Text(cULList* ull) {
  std::string out;
  int ln = 0;
  for (cUnitList* l = ull->first->next; l; l = l->next, ++ln) {
    int un = 0;
    for (cULPart* p = l->first->next; p; p = p->next, ++un) out += Text(p->unit, ln, un);
  }
  return out;
}

bool cULL2File::Save(cULList* ull, const std::string& fn, const std::string& mode) {
  return SaveListText(Text(ull), fn, mode);
}

cULList* cULL2File::Load(const std::string& fn, bool* ok) {
  cULList* result = new cULList;
  std::string content;
  SetOk(ok, ReadListFile(fn, content));
  cUnitList* list = new cUnitList;
  cUnit* filling = new cUnit;
  int prev_list = 0, prev_unit = 0;
  bool numbered = false, broken = false;
  ForEachLine(content, [&](const char* line, size_t len) {
    if (broken) return;
    UnitLine l = ParseUnitLine(line, len);
    int ln = prev_list, un = prev_unit;
    if ((l.has_ul && !ReadLeadingInt(l.ul_text, ln)) || (l.has_unit && !ReadLeadingInt(l.unit_text, un))) {
      broken = true;
      return;
    }
    numbered = numbered || l.has_ul || l.has_unit;
    if (ln != prev_list) {
      list->Add(filling);
      result->Add(list);
      list = new cUnitList;
      filling = new cUnit;
    } else if (un != prev_unit) {
      list->Add(filling);
      filling = new cUnit;
    }
    prev_list = ln;
    prev_unit = un;
    StoreEntry(filling, l);
  });
  if (broken) {
    platform::ReportFailure("cULL2File::Load(string fn)");
    SetOk(ok, false);
    return new cULList;
  }
  if (numbered) {
    list->Add(filling);
    result->Add(list);
  }
  return result;
}

// ---- the connection file

std::string cCon2File::Text(cConList* ca) {
  std::string out;
  for (cCon* c = ca->first->next; c; c = c->next) {
    if (c->keyA.empty()) continue;
    AppendItem(out, KEY_A, c->keyA);
    AppendItem(out, KEY_B, c->keyB);
    if (c->A) AppendItem(out, CON_A, c->A->GetData(KEY));
    if (c->B) AppendItem(out, CON_B, c->B->GetData(KEY));
    AppendItem(out, AGAIN, c->again ? FLAG_true : FLAG_false);
    out += ";\n";
  }
  return out;
}

bool cCon2File::Save(cConList* ca, const std::string& fn, const std::string& mode) {
  return SaveListText(Text(ca), fn, mode);
}

namespace {

// The connection tokenizer: each item splits once at its first ":"; an item
// without ":" is a further value of the previous tag. Tells whether the line
// named a KEY_A at all.
bool ParseConLine(const char* line, size_t len, cCon* c) {
  std::string tag;
  bool has_key_a = false;
  size_t item_start = 0;
  for (size_t comma = 0; comma < len; ++comma) {
    if (line[comma] != ',') continue;
    const char* item = line + item_start;
    size_t item_len = comma - item_start;
    item_start = comma + 1;
    const char* colon = static_cast<const char*>(memchr(item, ':', item_len));
    std::string value;
    if (colon) {
      tag = Clean(item, static_cast<size_t>(colon - item), true);
      value = Clean(colon + 1, item_len - static_cast<size_t>(colon - item) - 1, false);
    } else {
      value = Clean(item, item_len, false);
    }
    if (tag == AGAIN) {
      c->again = value == FLAG_true;
    } else if (tag == KEY_A) {
      c->keyA = value;
      has_key_a = true;
    } else if (tag == KEY_B) {
      c->keyB = value;
    }
  }
  return has_key_a;
}

}  // namespace

cCon* cCon2File::_1Gyo2Con(const std::string& line) {
  cCon* c = new cCon;
  ParseConLine(line.data(), line.size(), c);
  return c;
}

cConList* cCon2File::Load(const std::string& fn, bool* ok) {
  cConList* result = new cConList;
  std::string content;
  SetOk(ok, ReadListFile(fn, content));
  cCon c;
  ForEachLine(content, [&](const char* line, size_t len) {
    c = cCon();
    // A line without KEY_A (the closing empty line above all) is no
    // connection: it would link to placeholders and never be written back.
    if (ParseConLine(line, len, &c)) result->AppendCopy(&c);
  });
  return result;
}

// ---- the path file

std::string cPath2File::_text(const cUnit* u) {
  std::string out;
  AppendItem(out, PLKEY, u->GetData(KEY));
  return out;
}

std::string cPath2File::Text(cULList* ull) {
  std::string out;
  for (cUnitList* l = ull->first->next; l; l = l->next) {
    for (cULPart* p = l->first->next; p; p = p->next) AppendItem(out, PLKEY, p->unit->GetData(KEY));
    out += ";\n";
  }
  return out;
}

bool cPath2File::Save(cULList* ull, const std::string& fn, const std::string& mode) {
  return SaveListText(Text(ull), fn, mode);
}

cULList* cPath2File::Load(const std::string& fn, cUnitList* ua, bool* ok) {
  return Load(fn, cUnitIndex(ua, KEY), ok);
}

cULList* cPath2File::Load(const std::string& fn, const cUnitIndex& by_key, bool* ok) {
  cULList* result = new cULList;
  std::string content;
  SetOk(ok, ReadListFile(fn, content));
  if (content.empty()) return result;
  cUnitList path;
  ForEachLine(content, [&](const char* line, size_t len) {
    path.Clear();
    TokenizeLine(line, len, [&](const std::string& tag, const char* v, size_t n) {
      if (tag != PLKEY) return;
      std::string key = Clean(v, n, false);
      // A unit without KEY was written as "NotHit": it names no unit, and
      // must not pick whichever unit happens to lack a KEY.
      if (key.empty() || key == NotHit) return;
      if (cUnit* u = by_key.Find(key)) path.Add(u);
    });
    if (path.count > 0) result->Add(&path);
  });
  return result;
}
