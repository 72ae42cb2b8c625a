// The reader of tagged line files: the project file, the other files and the
// scrambled library files. The file-list, project-parameter and other-file
// steps each read their own tags with it and merge the results into the model.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/connection.h"
#include "core/unit_list.h"

// The setting that holds the library pass phrase: the environment variable
// wins; else the line "LibPass=..." of tarvex.conf in the programs' folder.
inline constexpr char LIB_PASS_ENV[] = "TARVEX_LIB_PASS";
inline constexpr char LIB_PASS_CONF[] = "tarvex.conf";

// The pass phrase from an environment value (null or empty when unset) and
// the programs' folder (ending with a separator). "" when neither has one.
std::string LibPassSetting(const char* env_value, const std::string& program_folder);
// The pass phrase as this program is set up. Never printed.
std::string LibPass();

// Scrambles and descrambles a library file: byte k is XORed with byte
// k mod |pass| of the pass phrase. Works on every byte value, NUL and 0x1A
// included. An empty pass phrase leaves the bytes as they are.
std::string Buf2Enc(const std::string& buf, const std::string& pass);

// The text before the first "/": a single slash starts a comment.
std::string DeleteComment(const std::string& tmp);

// Where a line was written: the file (an included one for its own lines)
// and the line number from 1, for the messages of the steps that merge what
// the line says.
struct TaggedLine {
  std::string file;
  int line = 0;
};

class cOtherFile {
 public:
  cULList* rules;    // "[@]"
  cULList* libs;     // "[>]" and "[index]"
  cConList* cons;    // "[&]"
  cUnit* prjparam;   // "[$]", merged into one unit
  cULList* os;       // "[os]"
  cULList* or_;      // "[or]" ("or" itself is a C++ keyword)
  cULList* tb;       // "[tb]"
  cUnitList* files;  // "[+]"
  // The line of each unit list of `libs` and of each connection of `cons`,
  // in their order.
  std::vector<TaggedLine> lib_lines;
  std::vector<TaggedLine> con_lines;

  // The file-list and project-parameter steps read the project file without
  // its includes. Set (to the step's name, "[kibbel]"), the reader names each
  // "[include]" line of the top file as a Warning; set for the parameter
  // step, it opens the files that the top file includes only to name each
  // line in them of a tag the step reads ("[$]", "[tb]"), which would
  // otherwise be lost without a word.
  std::string name_includes_as;
  std::string name_included_params_as;
  // Set (to the step's name), the reader names each line of a tag that it
  // does not read and that `read_by_others` does not hold, a tag that
  // another step reads in the same file: such a line would be dropped
  // without a word.
  std::string name_unread_as;
  std::string read_by_others;
  // Set (to the step's name), the reader names each item that a later one
  // overrides: a "[$]" parameter set again in the project file, or a key
  // that one record of another tag names twice. The later still wins, as it
  // always did, but not without a word. (A "[+]" entry that names a key
  // twice is refused: a file it names would not be read.)
  std::string name_overrides_as;

  cOtherFile();

  // Starts from new empty members and reads `fn` and the files it includes,
  // taking the lines whose tag occurs in `heads`. Returns false when the step
  // must end with exit code 1: a file that cannot be opened (or is no
  // regular file) or holds a NUL byte, an include cycle or a chain deeper
  // than 64 files, a connection key or an entry name the list files cannot
  // hold, a file that begins with a UTF-8 byte-order mark, a line of a tag in
  // `heads` with a record that is not closed, behind anything but its tag or
  // with its tag in full-width characters, a record led by a sub-header (or
  // an item by a mark) in other letters, a "[&]" record from which no
  // connection is read, a "[>]" line that is not one "[sFilter]" record and
  // one "[sAddTo]" record, a FILEPATH that names no file (its file name is
  // empty), a "[$]" key that differs from a parameter a step reads only in
  // the case of its letters, a "[+]" entry that names a key twice or a key of
  // it in other letters, a ResultPath the pages cannot be written below
  // (outside the project folder, not CP932, "NON"), a path parameter that the
  // run derives itself, or a library file that cannot be descrambled. The
  // failure has been reported by then. Values of the other bodies are made
  // fit for the list files.
  bool LoadOtherFile(const std::string& fn, const std::string& heads);
  // Reads one file into the current members.
  bool LoadOtherFile_child(const std::string& fn, const std::string& heads);

  cUnit* _MakePrjParam(std::string v);
  cConList* _MakeCon(std::string v);
  cUnitList* _MakeRule(std::string buf);
  // Each removes its word from the front of `v` and returns it; without one
  // `v` stays and the result is "NotHit" (the system type: "").
  std::string _SeparateSubHeader(std::string& v);
  std::string _SeparateSubSubHeader(std::string& v);
  std::string _SeparateSysType(std::string& v);

 private:
  // Takes one line; false when the step must end on any of the lines that
  // LoadOtherFile refuses, or a failed include.
  bool Dispatch(const std::string& fn, int line_no, const std::string& line, const std::string& heads);
  bool Include(const std::string& fn, int line_no, const std::string& body, const std::string& heads);
  // The path that an include body names, relative to the including file.
  std::string IncludedPath(const std::string& fn, const std::string& body);
  // Whether the line of a tag in `heads` can be read whole; reported if not.
  bool CheckRecords(const std::string& fn, int line_no, const char* tag, const std::string& body);
  // Whether the FILEPATH of a "[+]" or "[include]" record names a file; reported if not.
  bool CheckNamedFile(const std::string& fn, int line_no, const char* tag, const cUnit* record);
  // Names the "[$]" and "[tb]" lines (those of `heads`) of the file `fn` and
  // of the files it includes; `seen` holds the files being looked into, to
  // stop at a cycle.
  void NameParamsIn(const std::string& fn, const std::string& heads, std::vector<std::string>& seen);
  // The text of `fn` with LF line ends, descrambled when it is a library
  // file; false when it cannot be had, after the report when `report`.
  bool ReadText(const std::string& fn, std::string& text, bool* library, bool report);
  // The files being read, outermost first, by FileIdentity, to catch cycles
  // and to bound the depth of includes; and whether each is a library file.
  std::vector<std::string> reading_;
  std::vector<bool> libraries_;
  // Each "[$]" parameter read so far: the line that set it and its value.
  std::map<std::string, std::pair<int, std::string>> params_set_;
};
