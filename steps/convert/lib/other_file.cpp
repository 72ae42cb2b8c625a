// The tagged line file reader. A file is read whole, cut into lines, each line
// cut before its comment and dispatched by its tag to one of the body parsers;
// include lines read their file into the same results before the next line.
#include "steps/convert/lib/other_file.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_map>

#include "core/folder_utils.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

const char* const kSubHeaders[] = {SUB_JUDGE,  SUB_ADD_TO, SUB_RES,   SUB_FILTER,
                                   SUB_TARGET, SUB_PATH,   SUB_RESULT};
const char* const kMarks[] = {MARK_CONTAIN, MARK_NOT, MARK_MOJITANNI};
const char* const kSysTypes[] = {SYS_OS_COUNT};
const char* const kTags[] = {TAG_COMMENT, TAG_PLUS, TAG_PARAM, TAG_AMP,     TAG_AT,   TAG_GT,
                             TAG_OS,      TAG_OR,   TAG_TB,    TAG_INCLUDE, TAG_INDEX};

bool StartsWith(const std::string& s, const char* word) {
  return s.compare(0, std::char_traits<char>::length(word), word) == 0;
}

// Takes the first of `words` that `v` starts with off its front and returns
// it; `none` where it starts with none.
std::string SeparateFront(std::string& v, const char* const* words, size_t n, const char* none) {
  for (size_t i = 0; i < n; ++i) {
    if (StartsWith(v, words[i])) {
      v.erase(0, std::char_traits<char>::length(words[i]));
      return words[i];
    }
  }
  return none;
}

// Calls `f` with every piece of `s` that is ended by `term`, in order; the
// text after the last terminator is not a piece. One pass over `s`.
template <class F>
void ForEachTerminated(const std::string& s, char term, F f) {
  size_t start = 0;
  for (size_t end = s.find(term); end != std::string::npos; end = s.find(term, start)) {
    f(s.substr(start, end - start));
    start = end + 1;
  }
}

// An item is split at its first ":"; without one the key is empty and the
// whole item is the value.
void SplitItem(const std::string& item, std::string& key, std::string& val) {
  size_t colon = item.find(':');
  if (colon == std::string::npos) {
    key.clear();
    val = item;
  } else {
    key = item.substr(0, colon);
    val = item.substr(colon + 1);
  }
}

// The first parameter of `param` that the first step derives, or null.
const char* DerivedPathParam(const cUnit* param) {
  for (const char* key : kDerivedPathParams)
    if (param->Find(key)) return key;
  return nullptr;
}

// Why the pages cannot be written below the ResultPath `path`, or "".
std::string ResultPathFault(const std::string& path) {
  // The pages are written below the result folder and the output
  // preparation removes an earlier top page there: outside the project
  // folder that would overwrite or delete the user's other files.
  if (LeavesProjectFolder(path)) return "leaves the project folder; name a folder below it, such as result\\";
  // A byte that starts a double-byte character and has no second one
  // ("result\x81") would take the closing separator as that second byte,
  // and the pages would go to "result\x81\x5CHTML\".
  std::string os;
  if (!platform::OsPath(path, os))
    return "is not CP932 text (a byte that is no character, or the first byte of one without its second); name a "
           "folder below the project folder, such as result\\";
  // The list files write an empty text as "NON" and read it back as one:
  // a folder of that name would become the project folder itself.
  if (path == NON)
    return "cannot be kept: the list files read it as an empty path; name another folder, such as result\\";
  return "";
}

bool IsTagged(const std::string& line) {
  for (const char* tag : kTags)
    if (StartsWith(line, tag)) return true;
  return false;
}

// Calls `f` with each line's number and its text before the comment, until
// `f` returns false (then false). No tag is shorter than three characters,
// so a rest of two or fewer is dropped; a last line without "\n" is read
// like any other.
template <class F>
bool ForEachLine(const std::string& text, F f) {
  int line_no = 0;
  size_t pos = 0;
  while (text.size() - pos > 2) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line = DeleteComment(text.substr(pos, end - pos));
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (!f(++line_no, line)) return false;
  }
  return true;
}

// Whether `body` holds a file-list record that its terminators do not close:
// text after the last ";", or after the last "," of a record, is dropped by
// the parser, and with it the file the record names. A "/" in a path cuts
// the line there, so this is how a Linux path shows.
bool HasOpenRecord(const std::string& body) {
  auto blank = [](const std::string& rest) { return rest.find_first_not_of(" \t") == std::string::npos; };
  bool open = false, any = false;
  size_t start = 0;
  ForEachTerminated(body, ';', [&](const std::string& record) {
    start += record.size() + 1;
    const size_t comma = record.rfind(',');
    open = open || !blank(comma == std::string::npos ? record : record.substr(comma + 1));
    any = any || comma != std::string::npos;
  });
  return open || !any || !blank(body.substr(start));
}

// The first item of a record that holds no ":", blanks aside, or "": the
// reader keeps it under no key, so what it says is lost, and the item before
// it is cut short where a "," stood inside a value (a decimal comma, 3,3V).
std::string ItemWithoutName(const std::string& body) {
  std::string found;
  ForEachTerminated(body, ';', [&](const std::string& record) {
    ForEachTerminated(record, ',', [&](const std::string& item) {
      if (found.empty() && item.find(':') == std::string::npos && item.find_first_not_of(" \t") != std::string::npos)
        found = item;
    });
  });
  return found;
}

// Why a "[&]" body joins less than it says, or "": a record that is not
// empty joins two keys, and a blank in a name or a key would make it name
// nothing, or a unit no netlist makes (a netlist cuts its pins at blanks).
std::string ConnectionFault(const std::string& body) {
  std::string fault;
  ForEachTerminated(body, ';', [&](const std::string& record) {
    if (!fault.empty() || record.find_first_not_of(" \t") == std::string::npos) return;
    std::string a, b, key, val;
    bool named_a = false, named_b = false;
    ForEachTerminated(record, ',', [&](const std::string& item) {
      if (!fault.empty()) return;
      SplitItem(item, key, val);
      const std::string name = DeleteSpace(DeleteTab(key));
      if (name != KeyA && name != KeyB) {
        // In other letters the name is passed over, and its wire with it.
        for (const char* want : {KeyA, KeyB})
          if (SameLetters(name, want)) fault = "the name \"" + key + "\" is written " + want + ", in these letters";
        return;
      }
      // Two wires written in one record keep only the last. A TAB in a key
      // is named where every key is checked, as one the list files cannot
      // keep.
      bool& named = name == KeyA ? named_a : named_b;
      std::string blank;
      if (named)
        fault = "the record \"" + record + "\" names " + name + " twice; each record joins two keys and ends with "
                "\";\"";
      else if (name != key)
        fault = "the name \"" + key + "\" holds a blank; the names are KeyA and KeyB";
      else if (FindBlank(val, &blank) != std::string::npos && val.find('\t') == std::string::npos)
        fault = "the " + name + " \"" + val + "\" holds " + blank + ", which no key of a part or pin holds";
      named = true;
      (name == KeyA ? a : b) = val;
    });
    if (fault.empty() && (a.empty() || b.empty()))
      fault = "the record \"" + record + "\" names no " + (a.empty() ? KeyA : KeyB) +
              "; each record joins two keys (KeyA:B1.CN3.2,KeyB:B1.CN1.2,;)";
  });
  return fault;
}

// The first of `words` that `text` starts with in other letters only
// ("[sfilter]" for "[sFilter]"), or null.
const char* InOtherLetters(const std::string& text, const char* const* words, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const size_t len = std::char_traits<char>::length(words[i]);
    if (!StartsWith(text, words[i]) && SameLetters(text.substr(0, len), words[i])) return words[i];
  }
  return nullptr;
}

// Why a body would be read in part for a word in other letters, or "": a
// sub-header or a mark is taken only as written, and in other letters it
// stays glued to the key behind it, which then names nothing. Marks and the
// system type lead items of a rule body only.
std::string OtherLettersFault(std::string body, bool rule) {
  std::string fault;
  auto check = [&](const std::string& text, const char* const* words, size_t n) {
    const char* meant = fault.empty() ? InOtherLetters(text, words, n) : nullptr;
    if (meant)
      fault = "\"" + text.substr(0, std::char_traits<char>::length(meant)) + "\" is written " + meant +
              ", in these letters";
  };
  if (rule) {
    check(body, kSysTypes, std::size(kSysTypes));
    SeparateFront(body, kSysTypes, std::size(kSysTypes), "");
  }
  ForEachTerminated(body, ';', [&](std::string record) {
    check(record, kSubHeaders, std::size(kSubHeaders));
    if (!rule) return;
    for (const char* sub : kSubHeaders)
      if (StartsWith(record, sub)) record.erase(0, std::char_traits<char>::length(sub));
    ForEachTerminated(record, ',', [&](const std::string& item) { check(item, kMarks, std::size(kMarks)); });
  });
  return fault;
}

// Why a "[>]" line would be read in part, or "": the merge takes its first
// record as the filter and its second as the entries to set and passes over
// any further one, so written in another order the entries to set would be
// the filter. An empty record counts: first, it would be a filter that every
// unit matches.
std::string LibLineFault(std::string body) {
  SeparateFront(body, kSysTypes, std::size(kSysTypes), "");
  std::vector<std::string> subs;  // the sub-header of each record, "" for none
  ForEachTerminated(body, ';', [&](std::string record) {
    subs.push_back(SeparateFront(record, kSubHeaders, std::size(kSubHeaders), ""));
  });
  const bool filter_first = subs.size() > 0 && subs[0] == SUB_FILTER;
  if (subs.size() == 2 && filter_first && subs[1] == SUB_ADD_TO) return "";
  if (subs.size() == 1 && filter_first) return "holds a \"[sFilter]\" record alone, so it sets nothing";
  if (subs.size() == 2 && subs[0] == SUB_ADD_TO && subs[1] == SUB_FILTER)
    return "holds its \"[sAddTo]\" record before its \"[sFilter]\" record, so the entries to set would be taken "
           "as the filter";
  if (subs.size() > 2) return "holds " + std::to_string(subs.size()) + " records, and only the first two are read";
  return "does not begin with a \"[sFilter]\" record followed by an \"[sAddTo]\" record";
}

// `text` without what shows as nothing in it; with `first`, the name of the
// first of those characters ("a zero-width space (U+200B)").
std::string WithoutInvisibles(std::string text, std::string* first) {
  std::string name;
  for (size_t at = FindInvisible(text, &name); at != std::string::npos; at = FindInvisible(text)) {
    if (first && first->empty()) *first = name;
    text.erase(at, LeadingBlanks(text.substr(at)));
  }
  return text;
}

// The key of `known` that `key` differs from only in the case of its letters
// ("SetBOMColModel" for "SetBomColModel") or by characters that show as
// nothing (a zero-width space, a full-width blank), or null. Either way the
// key looks right and no step would read it.
template <size_t N>
const char* KeyItResembles(const std::string& key, const char* const (&known)[N]) {
  const std::string seen = WithoutInvisibles(key, nullptr);
  for (const char* k : known)
    if (key != k && SameLetters(seen, k)) return k;
  return nullptr;
}

const char* ParamItResembles(const std::string& key) {
  const char* known = KeyItResembles(key, kProjectParams);
  return known ? known : KeyItResembles(key, kDerivedPathParams);
}

// The keys of a file-list entry that the steps read: in other letters the
// entry's file, kind, SYMBOL or columns would be lost ("Format:" left the
// bill of materials to the "[$]" columns).
const char* const kFileEntryKeys[] = {FTYPE, FILEPATH, SYMBOL, FORMAT};

// How a "[$]" or "[+]" key that resembles `meant` is written, for its refusal.
std::string WrittenAs(const std::string& key, const char* meant) {
  std::string invisible;
  WithoutInvisibles(key, &invisible);
  if (invisible.empty()) return "is written " + std::string(meant) + ", in these letters";
  // A blank shows, but a "[+]" key keeps it, where a "[$]" key loses it.
  return "holds " + invisible + (invisible == "a blank" ? "" : ", which shows as nothing") + "; it is written " +
         meant;
}

// Calls `f(key, value)` with each item of a parameter body in order, read as
// its parser reads it: a record's sub-header is dropped, a key loses every
// TAB and blank ("Result Path" is ResultPath), a value every TAB.
template <class F>
void ForEachParamItem(const std::string& body, F f) {
  ForEachTerminated(body, ';', [&](std::string record) {
    SeparateFront(record, kSubHeaders, std::size(kSubHeaders), "");
    std::string key, val;
    ForEachTerminated(record, ',', [&](const std::string& item) {
      SplitItem(item, key, val);
      f(DeleteSpace(DeleteTab(key)), DeleteTab(val));
    });
  });
}

// An item that one record of a rule body sets again with another value (or
// mark): the parser keeps the later, and what the earlier said is lost.
// `key` is empty when no record does so.
struct RepeatedItem {
  std::string key, first, later;
};

RepeatedItem RepeatedInRecord(std::string body) {
  RepeatedItem found;
  SeparateFront(body, kSysTypes, std::size(kSysTypes), "");
  ForEachTerminated(body, ';', [&](std::string record) {
    if (!found.key.empty()) return;
    SeparateFront(record, kSubHeaders, std::size(kSubHeaders), "");
    std::unordered_map<std::string, std::string> set;  // key -> mark and value, as written
    ForEachTerminated(record, ',', [&](std::string item) {
      if (!found.key.empty()) return;
      const std::string mark = SeparateFront(item, kMarks, std::size(kMarks), "");
      std::string key, val;
      SplitItem(item, key, val);
      auto known = set.emplace(key, mark + val);
      if (!known.second && known.first->second != mark + val) found = {key, known.first->second, mark + val};
    });
  });
  return found;
}

// Whether a FILEPATH names no file: with its file name empty (a closing
// separator, the project folder itself, ".txt") it would be taken for an
// empty file, or a folder.
bool NamesNoFile(const std::string& path) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  return fname.empty();
}

// Where the lines of `tag` are read, for the warning on one met elsewhere.
std::string WhereTagIsRead(const std::string& tag) {
  if (tag == TAG_PLUS || tag == TAG_PARAM || tag == TAG_TB) return "such lines are read in the project file only";
  if (tag == TAG_AMP || tag == TAG_GT || tag == TAG_AT)
    return "such lines are read in other and library files only (named by a [+]FTYPE:ETC line)";
  return "no step reads such lines";
}

// The tag a line holds however it is written: behind what shows as nothing
// (`lead` bytes, the first of them named by `lead_name`), in ASCII or in
// full-width forms (`length` bytes from there). `tag` is null for a line
// that holds none.
struct WrittenTag {
  const char* tag = nullptr;
  size_t lead = 0, length = 0;
  std::string lead_name;
  bool AsWritten() const { return tag && lead == 0 && length == std::char_traits<char>::length(tag); }
  std::string Body(const std::string& line) const { return line.substr(lead + length); }
};

WrittenTag TagOf(const std::string& line) {
  WrittenTag t;
  t.lead = LeadingBlanks(line, &t.lead_name);
  // The longest tag in full-width forms takes three bytes a character.
  const std::string rest = line.substr(t.lead, 3 * std::char_traits<char>::length(TAG_INCLUDE));
  for (const char* tag : kTags) {
    if (size_t n = ReadsAs(rest, tag)) {
      t.tag = tag;
      t.length = n;
      break;
    }
  }
  return t;
}

const std::string kHead = "[LoadOtherFile]";

// The start of a message about line `line_no` of the file `fn`.
std::string Where(const std::string& fn, int line_no) {
  return platform::ShownPath(fn) + " line " + std::to_string(line_no) + ": ";
}

// Deeper chains are taken for a mistake: each level of a chain is a level of
// the reader's recursion, and ten thousand of them overflow the stack.
constexpr size_t kMaxIncludeDepth = 64;

std::string FileKind(bool library) { return kHead + (library ? " LIB1" : " ETC"); }

void ReportLoadFailure(bool library, const std::string& what) {
  platform::MessageBox("Error", FileKind(library) + " *** error  " + what + "\n");
}

}  // namespace

std::string LibPassSetting(const char* env_value, const std::string& program_folder) {
  if (env_value && *env_value) {
    std::string cp;
    // The phrase is meant to be plain ASCII; bytes that are not UTF-8 are
    // taken as they stand.
    return platform::Utf8ToCp932(env_value, cp) ? cp : std::string(env_value);
  }
  std::string conf;
  if (!platform::ReadFile(program_folder + LIB_PASS_CONF, conf)) return "";
  static const std::string key = "LibPass=";
  size_t start = 0;
  while (start < conf.size()) {
    size_t end = conf.find('\n', start);
    if (end == std::string::npos) end = conf.size();
    std::string line = conf.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    start = end + 1;
  }
  return "";
}

std::string LibPass() {
  return LibPassSetting(std::getenv(LIB_PASS_ENV), platform::OwnProgramFolder());
}

std::string Buf2Enc(const std::string& buf, const std::string& pass) {
  if (pass.empty()) return buf;
  std::string out(buf.size(), '\0');
  for (size_t k = 0; k < buf.size(); ++k) out[k] = static_cast<char>(buf[k] ^ pass[k % pass.size()]);
  return out;
}

std::string DeleteComment(const std::string& tmp) { return tmp.substr(0, tmp.find('/')); }

cOtherFile::cOtherFile()
    : rules(new cULList),
      libs(new cULList),
      cons(new cConList),
      prjparam(new cUnit),
      os(new cULList),
      or_(new cULList),
      tb(new cULList),
      files(new cUnitList) {}

bool cOtherFile::LoadOtherFile(const std::string& fn, const std::string& heads) {
  rules = new cULList;
  libs = new cULList;
  cons = new cConList;
  prjparam = new cUnit;
  os = new cULList;
  or_ = new cULList;
  tb = new cULList;
  files = new cUnitList;
  lib_lines.clear();
  con_lines.clear();
  reading_.clear();
  libraries_.clear();
  params_set_.clear();
  try {
    return LoadOtherFile_child(fn, heads);
  } catch (...) {
    // A file that could not be read whole must not pass for an empty one.
    platform::ReportFailure("cOtherFile::LoadOtherFile");
    return false;
  }
}

bool cOtherFile::ReadText(const std::string& fn, std::string& text, bool* library, bool report) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(fn, drive, dir, fname, ext);
  *library = ext == LIB_EXT;
  text.clear();
  std::string raw;
  // A folder, a device or a pipe is not read (platform::OpenIn): it is
  // reported like a file that cannot be opened.
  if (!platform::ReadFile(fn, raw)) {
    if (report) platform::ReportUnopenedInput(FileKind(*library), fn);
    return false;
  }
  if (!*library) {
    text = platform::WithLfLineEnds(raw);
    return true;
  }
  std::string pass = LibPass();
  if (pass.empty()) {
    if (report)
      ReportLoadFailure(true, platform::ShownPath(fn) + ": no library pass phrase is set (" + LIB_PASS_ENV +
                                  ", or LibPass= in " + LIB_PASS_CONF + " beside the programs)");
    return false;
  }
  // The scrambled bytes of a line end are no line end: they are known only
  // after descrambling.
  text = platform::WithLfLineEnds(Buf2Enc(raw, pass));
  return true;
}

bool cOtherFile::LoadOtherFile_child(const std::string& fn, const std::string& heads) {
  bool library = false;
  std::string text;
  if (!ReadText(fn, text, &library, true)) return false;

  // Descrambled with the wrong phrase a library is noise without one tag:
  // taking it as empty would let the step pass without its data. Asked
  // first, since such noise may hold NUL bytes too.
  if (library && !text.empty()) {
    bool tagged = false;
    ForEachLine(text, [&](int, const std::string& line) {
      tagged = tagged || IsTagged(line);
      return !tagged;
    });
    if (!tagged) {
      ReportLoadFailure(
          true, fn + ": no tagged line after descrambling; the library pass phrase does not fit this file");
      return false;
    }
  }
  // The inputs are CP932: a file saved as UTF-8 with a byte-order mark
  // would lose its first line, whose tag no longer starts it.
  if (StartsWith(text, "\xEF\xBB\xBF")) {
    ReportLoadFailure(library, platform::ShownPath(fn) +
                                   ": the file begins with a UTF-8 byte-order mark; the inputs are CP932 (Japanese "
                                   "Windows) text, so save it without one");
    return false;
  }
  if (!CheckNoNul(text, FileKind(library), fn, 1)) return false;

  reading_.push_back(platform::FileIdentity(fn));
  libraries_.push_back(library);
  if (!ForEachLine(text, [&](int line_no, const std::string& line) {
        return Dispatch(fn, line_no, line, heads);
      }))
    return false;
  reading_.pop_back();
  libraries_.pop_back();
  return true;
}

std::string cOtherFile::IncludedPath(const std::string& fn, const std::string& body) {
  std::string drive, dir, fname, ext;
  platform::SplitPath(fn, drive, dir, fname, ext);
  // Relative to the including file; an absolute FILEPATH is joined all the
  // same and fails to open.
  return drive + dir + _MakePrjParam(body)->GetData(FILEPATH);
}

void cOtherFile::NameParamsIn(const std::string& fn, const std::string& heads, std::vector<std::string>& seen) {
  std::string text;
  bool library = false;
  const std::string id = platform::FileIdentity(fn);
  // What cannot be opened, or is met again, has nothing more to name.
  if (id.empty() || seen.size() > kMaxIncludeDepth || !ReadText(fn, text, &library, false)) return;
  for (const std::string& open : seen)
    if (open == id) return;
  seen.push_back(id);
  ForEachLine(text, [&](int line_no, const std::string& line) {
    // Behind blanks too: nothing of these files is read either way.
    const WrittenTag written = TagOf(line);
    if (!written.tag) return true;
    for (const char* tag : {TAG_PARAM, TAG_TB}) {
      if (written.tag != std::string(tag) || heads.find(tag) == std::string::npos) continue;
      platform::MessageBox("Warning", name_included_params_as + " " + Where(fn, line_no) + "a \"" + tag +
                                          "\" line in a file that the project file includes is not read (only the "
                                          "project file's own \"" + tag + "\" lines are); write it there");
    }
    if (written.tag == std::string(TAG_INCLUDE)) NameParamsIn(IncludedPath(fn, written.Body(line)), heads, seen);
    return true;
  });
  seen.pop_back();
}

bool cOtherFile::CheckRecords(const std::string& fn, int line_no, const char* tag, const std::string& body) {
  const bool library = libraries_.back();
  if (HasOpenRecord(body)) {
    if (tag == std::string(TAG_PLUS)) {
      ReportLoadFailure(library, Where(fn, line_no) +
                                     "this \"[+]\" line holds a file entry that is not closed (each KEY:value item "
                                     "ends with \",\", each entry with \";\"), so its file would not be read; a "
                                     "\"/\" starts a comment, so paths here are written with \"\\\" "
                                     "(FILEPATH:lib\\board_lib.txt)");
    } else {
      ReportLoadFailure(library, Where(fn, line_no) + "this \"" + tag +
                                     "\" line holds a record that is not closed (each KEY:value item ends with "
                                     "\",\", each record with \";\"), so the record would not be read; a \"/\" "
                                     "starts a comment and cuts the line there");
    }
    return false;
  }
  const std::string unnamed = ItemWithoutName(body);
  if (!unnamed.empty()) {
    ReportLoadFailure(library, Where(fn, line_no) + "the item \"" + unnamed + "\" of this \"" + tag +
                                   "\" line has no \":\", so it would be kept under no name; each item is "
                                   "KEY:value and a \",\" ends it, so a value holds no \",\" (a voltage 3,3V is "
                                   "written 3.3V or 3V3)");
    return false;
  }
  // Reports a fault between its words; true when there is one.
  auto refused = [&](const std::string& fault, const std::string& before, const std::string& after) {
    if (!fault.empty()) ReportLoadFailure(library, Where(fn, line_no) + before + fault + after);
    return !fault.empty();
  };
  if (tag == std::string(TAG_AMP))
    return !refused(ConnectionFault(body), "in this \"[&]\" line ", ", so a connection would be lost");
  const bool param_body = tag == std::string(TAG_PARAM) || tag == std::string(TAG_INCLUDE);
  if (refused(OtherLettersFault(body, !param_body), "in this \"" + std::string(tag) + "\" line ",
              ", so its record would be read in part"))
    return false;
  if (tag == std::string(TAG_GT) &&
      refused(LibLineFault(body), "this \"[>]\" line ",
              "; a \"[>]\" line is one \"[sFilter]\" record and one \"[sAddTo]\" record "
              "([>][sFilter]MODEL:EP3C10E144C8N,;[sAddTo]ACycIII_ConfigMode:AS,;)"))
    return false;
  if (param_body) return true;
  const RepeatedItem again = RepeatedInRecord(body);
  if (again.key.empty()) return true;
  const std::string twice = "names " + again.key + " twice (\"" + again.first + "\", then \"" + again.later + "\")";
  // The entry's file would not be read, or be read as another kind.
  if (tag == std::string(TAG_PLUS)) {
    ReportLoadFailure(library, Where(fn, line_no) + "an entry of this \"[+]\" line " + twice +
                                   ", so only the later would be taken; write each file on a \"[+]\" line of its "
                                   "own");
    return false;
  }
  if (!name_overrides_as.empty())
    platform::MessageBox("Warning", name_overrides_as + " " + Where(fn, line_no) + "a record of this \"" + tag +
                                        "\" line " + twice + "; the later, \"" + again.later + "\", is used");
  return true;
}

bool cOtherFile::CheckNamedFile(const std::string& fn, int line_no, const char* tag, const cUnit* record) {
  const cInfo* path = record->Find(FILEPATH);
  if (!path || !NamesNoFile(path->VAL)) return true;
  ReportLoadFailure(libraries_.back(), Where(fn, line_no) + "the FILEPATH \"" + path->VAL + "\" of this \"" + tag +
                                           "\" line names no file (its file name is empty), so no file would be "
                                           "read; write the file's name (FILEPATH:lib\\board_lib.txt)");
  return false;
}

bool cOtherFile::Include(const std::string& fn, int line_no, const std::string& body,
                         const std::string& heads) {
  if (!CheckNamedFile(fn, line_no, TAG_INCLUDE, _MakePrjParam(body))) return false;
  const std::string child = IncludedPath(fn, body);
  // reading_ holds the top file too: a file at depth 64 includes no more.
  if (reading_.size() > kMaxIncludeDepth) {
    ReportLoadFailure(libraries_.back(), Where(fn, line_no) + "the include of " + platform::ShownPath(child) +
                                             " nests deeper than " + std::to_string(kMaxIncludeDepth) + " files");
    return false;
  }
  // Files are told apart by identity, not by path text: "sub\..\a.txt"
  // grows with every round of a cycle and never repeats as text.
  std::string id = platform::FileIdentity(child);
  for (const std::string& open : reading_) {
    if (!id.empty() && open == id) {
      ReportLoadFailure(false, Where(fn, line_no) + "the include of " + platform::ShownPath(child) +
                                   " is a cycle; that file is already being read");
      return false;
    }
  }
  return LoadOtherFile_child(child, heads);
}

bool cOtherFile::Dispatch(const std::string& fn, int line_no, const std::string& line,
                          const std::string& heads) {
  if (StartsWith(line, TAG_COMMENT)) return true;
  auto fits = [&](const char* tag) { return StartsWith(line, tag) && heads.find(tag) != std::string::npos; };
  auto body = [&](const char* tag) { return line.substr(std::char_traits<char>::length(tag)); };
  const std::string head = FileKind(libraries_.back());
  // A rule's entry names are keys of the units it sets or matches; one that
  // the next load would read differently names another entry.
  auto rule = [&](const char* tag) -> cUnitList* {
    cUnitList* ul = _MakeRule(body(tag));
    for (cULPart* p = ul->first->next; p; p = p->next)
      for (cInfo* i = p->unit->first->next; i; i = i->next)
        if (!CheckListKey(i->CAT, head, fn, line_no)) return nullptr;
    return ul;
  };
  auto add_rule = [&](cULList* to, const char* tag) {
    cUnitList* found = rule(tag);
    if (found) to->Add(found);
    return found != nullptr;
  };
  auto where = [&] { return Where(fn, line_no); };
  // The tag however it is written: a tag this step does not read is named
  // behind blanks too, since the line is lost either way.
  const WrittenTag written = TagOf(line);
  auto holds = [&](const char* tag) { return written.tag && tag == std::string(written.tag); };
  const bool top = reading_.size() == 1;
  if (top && holds(TAG_INCLUDE)) {
    const std::string include = written.Body(line);
    // A record that is not closed names no file.
    const bool named = !_MakePrjParam(include)->Is(FILEPATH, NotHit);
    const std::string child = IncludedPath(fn, include);
    if (!name_includes_as.empty())
      platform::MessageBox("Warning", name_includes_as + " " + where() +
                                          "\"[include]\" lines of a project file are not read, so the inputs " +
                                          (named ? "that " + platform::ShownPath(child) + " names"
                                                 : std::string("of the file it would name")) +
                                          " are left out; write its \"[+]\" lines in the project file");
    if (named && !name_included_params_as.empty()) {
      std::vector<std::string> seen = reading_;
      NameParamsIn(child, heads, seen);
    }
  }
  // Every line of a tag this step reads is read whole, or the step stops
  // here. A tag starts its line: behind anything else, the line would be
  // passed over as text and what it says with it; so would a tag written in
  // full-width characters, which reads the same on the screen.
  const bool read_here = written.tag && !holds(TAG_COMMENT) && heads.find(written.tag) != std::string::npos;
  if (read_here && written.lead > 0) {
    ReportLoadFailure(libraries_.back(), where() + written.lead_name + " stands before \"" + written.tag +
                                             "\", so the line would not be read; a tag starts its line");
    return false;
  }
  if (read_here && !written.AsWritten()) {
    ReportLoadFailure(libraries_.back(), where() + "the tag \"" + written.tag +
                                             "\" is written in full-width characters, so the line would not be "
                                             "read; a tag is written in ASCII characters");
    return false;
  }
  if (read_here && !CheckRecords(fn, line_no, written.tag, body(written.tag))) return false;
  if (!name_unread_as.empty()) {
    if (written.tag && !holds(TAG_COMMENT) && heads.find(written.tag) == std::string::npos &&
        read_by_others.find(written.tag) == std::string::npos)
      platform::MessageBox("Warning", name_unread_as + " " + where() + "this \"" + written.tag +
                                          "\" line is not read: " + WhereTagIsRead(written.tag) +
                                          ", so what it says is left out");
    // Tags are compared as written: "[INCLUDE]" or "[Tb]" would pass as text.
    for (const char* tag : kTags) {
      const size_t n = std::char_traits<char>::length(tag);
      if (StartsWith(line, tag) || !SameLetters(line.substr(0, n), tag)) continue;
      platform::MessageBox("Warning", name_unread_as + " " + where() + "this line begins with \"" +
                                          line.substr(0, n) + "\", which is no tag (tags are written \"" + tag +
                                          "\"), so it is not read");
    }
  }
  if (fits(TAG_PLUS)) {
    cUnitList* found = rule(TAG_PLUS);
    if (!found) return false;
    for (cULPart* p = found->first->next; p; p = p->next) {
      for (cInfo* i = p->unit->first->next; i; i = i->next) {
        const char* meant = KeyItResembles(i->CAT, kFileEntryKeys);
        if (!meant) continue;
        ReportLoadFailure(libraries_.back(), where() + "the key \"" + i->CAT + "\" of this \"[+]\" line " +
                                                 WrittenAs(i->CAT, meant) + ", so no step would read it");
        return false;
      }
      if (!CheckNamedFile(fn, line_no, TAG_PLUS, p->unit)) return false;
    }
    files->AddRange(found);
  } else if (fits(TAG_PARAM)) {
    // Made safe here, not in the parser: an include body, parsed the same
    // way, names a file and must stay as written.
    cUnit* param = _MakePrjParam(body(TAG_PARAM));
    for (cInfo* i = param->first->next; i; i = i->next) {
      i->VAL = ListSafeText(i->VAL);
      if (const char* meant = ParamItResembles(i->CAT)) {
        ReportLoadFailure(libraries_.back(), where() + "the parameter \"" + i->CAT + "\" " + WrittenAs(i->CAT, meant) +
                                                 ", so no step would read it");
        return false;
      }
    }
    if (!param->Is(ResultPath, NotHit)) {
      const std::string fault = ResultPathFault(param->GetData(ResultPath));
      if (!fault.empty()) {
        ReportLoadFailure(libraries_.back(), where() + "ResultPath \"" + param->GetData(ResultPath) + "\" " + fault);
        return false;
      }
    }
    if (const char* derived = DerivedPathParam(param)) {
      ReportLoadFailure(libraries_.back(), where() + derived + " is set by the run from where the project file "
                                                             "and the programs lie; a project file cannot set it");
      return false;
    }
    // The later value wins, as it always did; the earlier is named with it.
    ForEachParamItem(body(TAG_PARAM), [&](const std::string& key, const std::string& val) {
      auto set = params_set_.emplace(key, std::make_pair(line_no, val));
      if (set.second || set.first->second.second == val) return;
      if (!name_overrides_as.empty())
        platform::MessageBox("Warning", name_overrides_as + " " + platform::ShownPath(fn) + ": two items set " + key +
                                            ": \"" + set.first->second.second + "\" at line " +
                                            std::to_string(set.first->second.first) + " and \"" + val +
                                            "\" at line " + std::to_string(line_no) + "; the later, \"" + val +
                                            "\", is used");
      set.first->second = std::make_pair(line_no, val);
    });
    prjparam->AddRange(param);
  } else if (fits(TAG_AMP)) {
    cConList* found = _MakeCon(body(TAG_AMP));
    // The two keys name units; changed, they would name other units.
    for (cCon* c = found->first->next; c; c = c->next)
      if (!CheckListKey(c->keyA, head, fn, line_no) || !CheckListKey(c->keyB, head, fn, line_no))
        return false;
    con_lines.insert(con_lines.end(), static_cast<size_t>(found->count), TaggedLine{fn, line_no});
    cons->AddRange(found);
  } else if (fits(TAG_AT)) {
    return add_rule(rules, TAG_AT);
  } else if (fits(TAG_GT)) {
    lib_lines.push_back({fn, line_no});
    return add_rule(libs, TAG_GT);
  } else if (fits(TAG_OS)) {
    return add_rule(os, TAG_OS);
  } else if (fits(TAG_OR)) {
    return add_rule(or_, TAG_OR);
  } else if (fits(TAG_TB)) {
    return add_rule(tb, TAG_TB);
  } else if (fits(TAG_INCLUDE)) {
    return Include(fn, line_no, body(TAG_INCLUDE), heads);
  } else if (fits(TAG_INDEX)) {
    lib_lines.push_back({fn, line_no});
    return add_rule(libs, TAG_INDEX);
  }
  return true;
}

cUnit* cOtherFile::_MakePrjParam(std::string v) {
  try {
    cUnit* result = new cUnit;
    // A later item of a key overwrites the earlier, in a record and across
    // records alike.
    ForEachParamItem(v, [&](const std::string& key, const std::string& val) { result->SetData(key, val); });
    return result;
  } catch (...) {
    platform::ReportFailure("cOtherFile::_MakePrjParam");
    return new cUnit;
  }
}

cConList* cOtherFile::_MakeCon(std::string v) {
  try {
    cConList* result = new cConList;
    ForEachTerminated(v, ';', [&](const std::string& record) {
      std::string a, b, key, val;
      ForEachTerminated(record, ',', [&](const std::string& item) {
        SplitItem(item, key, val);
        if (key == KeyA) a = val;
        if (key == KeyB) b = val;
      });
      if (!a.empty() && !b.empty()) result->Add(nullptr, nullptr, a, b);
    });
    return result;
  } catch (...) {
    platform::ReportFailure("cOtherFile::_MakeCon");
    return new cConList;
  }
}

cUnitList* cOtherFile::_MakeRule(std::string buf) {
  try {
    cUnitList* result = new cUnitList;
    result->name = _SeparateSysType(buf);
    ForEachTerminated(buf, ';', [&](std::string record) {
      cUnit* u = new cUnit;
      u->UnitACT = _SeparateSubHeader(record);
      std::string key, val;
      ForEachTerminated(record, ',', [&](std::string item) {
        std::string mark = _SeparateSubSubHeader(item);
        SplitItem(item, key, val);
        // A key holds no ":" and no ",", so only the value can need it.
        u->SetData(key, ListSafeText(val));
        u->SetActData(key, mark);
      });
      result->Add(u);
    });
    return result;
  } catch (...) {
    platform::ReportFailure("cOtherFile::_MakeRule");
    return new cUnitList;
  }
}

std::string cOtherFile::_SeparateSubHeader(std::string& v) {
  try {
    return SeparateFront(v, kSubHeaders, std::size(kSubHeaders), NotHit);
  } catch (...) {
    platform::ReportFailure("cOtherFile::_SeparateSubHeader");
    return "Error";
  }
}

std::string cOtherFile::_SeparateSubSubHeader(std::string& v) {
  try {
    return SeparateFront(v, kMarks, std::size(kMarks), NotHit);
  } catch (...) {
    platform::ReportFailure("cOtherFile::_SeparateSubSubHeader");
    return "Error";
  }
}

std::string cOtherFile::_SeparateSysType(std::string& v) {
  try {
    return SeparateFront(v, kSysTypes, std::size(kSysTypes), "");
  } catch (...) {
    platform::ReportFailure("cOtherFile::_SeparateSysType");
    return "Error";
  }
}
