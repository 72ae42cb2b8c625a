// Helpers shared by the tests: small model builders, scratch folders, files
// and running the real step programs.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/connection.h"
#include "core/unit_list.h"

namespace ts {

// A unit with the given entries, set in order with SetData.
cUnit* unit(std::initializer_list<std::pair<std::string, std::string>> entries);
// A part (TYPE "Ref"), a pin of a part (TYPE "Pin", DEVKEY the part's KEY)
// and a net (TYPE "Net").
cUnit* part(const std::string& key);
cUnit* pin(const std::string& part_key, const std::string& number);
cUnit* net(const std::string& key);
// A list of the given units, in order.
cUnitList* list(std::initializer_list<cUnit*> units);
// The KEYs of a list's units joined by blanks, for compact comparisons.
std::string keys(cUnitList* ul);
// A unit's entries in order as "CAT=VAL;" each, and with their marks as
// "CAT=VAL/ACT;" each.
std::string entries(const cUnit* u);
std::string marked_entries(const cUnit* u);

// A scratch folder removed when the test ends (kept when TARVEX_KEEP_TMP is
// set). Its path ends with "/".
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// Reads and writes files by their plain (UTF-8) file-system path.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
// Rewrites a file with every `from` replaced by `to`; a test fails when
// `from` is not there, as the edit would then test nothing.
void Edit(const std::string& path, const std::string& from, const std::string& to);
bool Exists(const std::string& path);
// Writes a list file by hand: `text` as its lines, then the seal that makes
// it a save of its own under its file name, so the readers take it.
void WriteListFile(const std::string& path, const std::string& text);
// Seals the seven list files of a stage as one save again, after a test
// wrote or changed them by hand; a seal they already end with is replaced.
void SealStage(const std::string& folder, const std::string& prefix);
// A list file's text without its seal line, for comparing what was saved.
std::string Unsealed(const std::string& file_text);
void CopyTree(const std::string& from, const std::string& to);
// Every file, folder and link below `root` (links not followed) but those
// whose path starts with `skip`, with a file's bytes: compared before and
// after a run, it shows anything written outside a project.
std::map<std::string, std::string> FilesBelow(const std::string& root, const std::string& skip = "");
// Copies the sample project (examples/) to `to` and builds its user device
// database there from the SQL text kept beside it, as run_sample.sh does.
void CopySample(const std::string& to);

struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};
// Runs a program with its arguments (no shell), capturing both outputs.
RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::string& cwd = "");
// The same with the program's address space limited to `bytes` (the limit
// that `ulimit -v` sets), so that it runs out of memory early.
RunResult RunWithMemoryLimit(const std::string& program, const std::vector<std::string>& args,
                             const std::string& cwd, unsigned long long bytes);
// The same with every file the program writes limited to `bytes` (the limit
// that `ulimit -f` sets).
RunResult RunWithFileSizeLimit(const std::string& program, const std::vector<std::string>& args,
                               const std::string& cwd, unsigned long long bytes);
// Waits until the file at `path` exists, as the one a program paused by the
// test hook (TARVEX_TEST_PAUSE) makes; false when it did not come within two
// minutes.
bool WaitForFile(const std::string& path);
// A program started with its arguments (no shell) that runs while the test
// goes on; its outputs are captured as Run captures them. One still running
// when the test ends is killed.
class Background {
 public:
  Background(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = "");
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  int pid() const { return pid_; }
  // Waits for it to end: its exit code (128 + the signal when it was
  // killed) and outputs.
  RunResult Wait();

 private:
  TempDir io_;
  int pid_ = -1;
  bool waited_ = false;
};

// UTF-8 test text to CP932, for comparing with what the programs store.
std::string Cp932(const std::string& utf8);

// CPU seconds run so far by the calling thread, and the user CPU seconds of
// the programs it ran and waited for (Run). Scale tests compare the CPU time
// of one piece of work on two sizes of board in the same run; unlike seconds
// on the clock, the ratio hardly moves when other work loads the machine.
double CpuSeconds();
double ChildCpuSeconds();
// How many times the CPU time `work` measures on a board of 8 x `parts` is
// that on a board of `parts` (the least of five tries each, the two sizes in
// turn). Work that grows with the board comes out near 8; a walk of the board
// per pin or per unit makes it near 64. A loaded machine stretches the larger
// board's time more than the smaller's (its data no longer stays in the
// caches other processes share): growth of about 3 x the linear has been seen
// at 4 x the parts under twenty busy processes on eight cores. Scale tests
// hold it under kLinearGrowth, half of the square's, so neither a busy
// machine nor a walk per pin can cross the line the other way.
double EightfoldGrowth(int parts, const std::function<double(int parts)>& work);
inline constexpr double kLinearGrowth = 32.0;

}  // namespace ts
