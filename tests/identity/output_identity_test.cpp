// Guards every byte the check writes: the sample board and two generated
// 1,000-part boards (the plain one and the benchmark board, on which every
// device family and check has work) run through all eighteen steps, and each list file and
// page is compared with a checksum kept in the repo. Work that only makes the
// steps faster must leave every checksum as it is; a change of output on
// purpose regenerates them (tools/update_output_sums.sh) in a commit that says
// why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/list_seal.h"
#include "tests/support/testsupport.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: enough to notice any changed byte, and no dependency.
uint64_t Fnv(const std::string& bytes, uint64_t h = 1469598103934665603ULL) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string Hex(uint64_t h) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The list files store where the project and the programs lie; those folders
// differ between machines and runs, so they are replaced by fixed words.
std::string Normalised(std::string bytes, const std::string& project, const std::string& bin) {
  ReplaceAll(bytes, project, "<PROJECT>");
  ReplaceAll(bytes, bin, "<BIN>");
  return bytes;
}

// A list file's seal sums the file as it lies, folders included, so its
// two sums differ from run to run as the folders do. The seal is checked
// against the file here instead, and the sums are left out of the checksum;
// what they sum is in it.
std::string WithoutSealSums(const std::string& raw, std::string normalised, const std::string& rel) {
  const std::string unsealed = ts::Unsealed(normalised);
  if (unsealed == normalised) return normalised;
  cListSeal seal;
  size_t body = 0;
  EXPECT_EQ(CheckListSeal(raw.data(), raw.size(), fs::path(rel).filename().string(), seal, body), "") << rel;
  const size_t sums = normalised.find(",SUM:", unsealed.size());
  return normalised.substr(0, sums) + ",SUM:<SUM>,SAVE:<SAVE>,;\n";
}

using Sums = std::map<std::string, std::string>;  // name -> "hash size"

// One line per file below `root`, except for folders listed in `grouped`:
// those (tens of thousands of pages on a large board) get one line holding
// the count of their files and a checksum over all of them in name order.
Sums Collect(const std::string& root, const std::string& project, const std::string& bin,
             const std::vector<std::string>& grouped) {
  std::map<std::string, std::string> files;  // relative path -> "hash size"
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), root).generic_string();
    const std::string raw = ts::ReadText(e.path().string());
    std::string bytes = WithoutSealSums(raw, Normalised(raw, project, bin), rel);
    files[rel] = Hex(Fnv(bytes)) + " " + std::to_string(bytes.size());
  }
  Sums sums;
  std::map<std::string, std::pair<uint64_t, size_t>> groups;
  for (const auto& [rel, sum] : files) {
    auto g = std::find_if(grouped.begin(), grouped.end(),
                          [&](const std::string& prefix) { return rel.compare(0, prefix.size(), prefix) == 0; });
    if (g == grouped.end()) {
      sums[rel] = sum;
      continue;
    }
    auto& [hash, count] = groups.try_emplace(*g, 1469598103934665603ULL, 0).first->second;
    hash = Fnv(rel + " " + sum + "\n", hash);
    ++count;
  }
  for (const auto& [prefix, group] : groups)
    sums[prefix + "*"] = Hex(group.first) + " " + std::to_string(group.second) + " files";
  return sums;
}

std::string SumsText(const Sums& sums) {
  std::string out;
  for (const auto& [name, sum] : sums) out += sum + " " + name + "\n";
  return out;
}

// Compares with the kept file, or rewrites it when TARVEX_UPDATE_SUMS is set.
void ExpectSums(const Sums& sums, const std::string& kept_name) {
  const std::string kept = std::string(TARVEX_SOURCE_DIR) + "/tests/identity/" + kept_name;
  if (std::getenv("TARVEX_UPDATE_SUMS")) {
    ts::WriteText(kept, SumsText(sums));
    return;
  }
  ASSERT_TRUE(ts::Exists(kept)) << kept << " is missing; run tools/update_output_sums.sh";
  Sums expected;
  std::istringstream in(ts::ReadText(kept));
  std::string line;
  while (std::getline(in, line)) {
    // "hash size name" or "hash count files prefix*"
    size_t name_at = line.rfind(' ');
    expected[line.substr(name_at + 1)] = line.substr(0, name_at);
  }
  int shown = 0;
  for (const auto& [name, sum] : expected) {
    auto it = sums.find(name);
    if (it == sums.end())
      ADD_FAILURE() << "no longer written: " << name;
    else if (it->second != sum)
      ADD_FAILURE() << "changed: " << name << " (kept " << sum << ", now " << it->second << ")";
    else
      continue;
    if (++shown == 20) break;
  }
  for (const auto& [name, sum] : sums) {
    if (!expected.count(name) && shown++ < 20) ADD_FAILURE() << "newly written: " << name;
  }
}

// What the runs on the project in `folder` wrote there, the folders of the
// machine replaced.
Sums Collected(const std::string& folder, const std::vector<std::string>& grouped) {
  std::string project = fs::absolute(folder).lexically_normal().string();
  if (project.back() == '/') project.pop_back();
  return Collect(folder, project, TARVEX_BIN_DIR, grouped);
}

Sums RunAndCollect(const std::string& folder, const std::string& project_file,
                   const std::vector<std::string>& grouped) {
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {project_file}, folder);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  return Collected(folder, grouped);
}

// The list files and pages among what a run left (backup/ and result/):
// the inputs beside them are not outputs of the check.
Sums ListsAndPages(Sums sums) {
  for (auto it = sums.begin(); it != sums.end();)
    it = it->first.rfind("backup/", 0) == 0 || it->first.rfind("result/", 0) == 0 ? std::next(it) : sums.erase(it);
  return sums;
}

TEST(OutputIdentity, SampleBoardWritesTheKeptBytes) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ExpectSums(ListsAndPages(RunAndCollect(dir / "sample", "board.prj", {})), "sample.sums");
}

// Two runs started together on one project: the second to come is refused
// and changes nothing, and the first writes what a run alone writes.
TEST(OutputIdentity, OfTwoRunsOnOneProjectOneIsRefusedAndTheOtherWritesTheKeptBytes) {
  if (std::getenv("TARVEX_UPDATE_SUMS")) GTEST_SKIP() << "the sums are kept from a run alone";
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  const std::string tarvex = std::string(TARVEX_BIN_DIR) + "/tarvex";
  ts::Background first(tarvex, {"board.prj"}, dir / "sample");
  ts::Background second(tarvex, {"board.prj"}, dir / "sample");
  ts::RunResult done = first.Wait(), refused = second.Wait();
  if (done.code != 0) std::swap(done, refused);
  EXPECT_EQ(done.code, 0) << done.out << done.err;
  EXPECT_EQ(refused.code, 1) << refused.out << refused.err;
  EXPECT_NE(refused.err.find("tarvex: the project is being checked by another run"), std::string::npos)
      << refused.err;
  EXPECT_EQ(refused.out, "");
  ExpectSums(ListsAndPages(Collected(dir / "sample", {})), "sample.sums");
}

TEST(OutputIdentity, GeneratedBoardWritesTheKeptBytes) {
  ts::TempDir dir;
  ts::RunResult g = ts::Run(TARVEX_GENDESIGN, {dir / "board/", "1000"});
  ASSERT_EQ(g.code, 0) << g.err;
  Sums sums = RunAndCollect(dir / "board", "board.prj", {"NotHitHTML/"});
  for (auto it = sums.begin(); it != sums.end();)
    it = it->first.rfind("board.", 0) == 0 ? sums.erase(it) : std::next(it);
  ExpectSums(sums, "generated1000.sums");
}

TEST(OutputIdentity, BenchmarkBoardWritesTheKeptBytes) {
  ts::TempDir dir;
  ts::RunResult g = ts::Run(TARVEX_GENDESIGN, {dir / "board/", "1000", "bench"});
  ASSERT_EQ(g.code, 0) << g.err;
  ExpectSums(ListsAndPages(RunAndCollect(dir / "board", "board.prj", {"result/HTML/DATA/"})), "bench1000.sums");
}

}  // namespace
