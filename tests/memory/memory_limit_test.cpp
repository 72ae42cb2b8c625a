// Every step program with its address space cut short, on the sample's
// stages: running out of memory, wherever it happens (while the program's
// statics are made, before or inside the frame), ends the step with its
// report line and exit code 1, never by a signal, and leaves no temporary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/testsupport.h"

namespace {

const std::vector<std::string> kSteps = {"wextor",  "kibbel",  "rindle",   "quarrow", "lorvane", "nostrel",
                                         "pellamy", "mabrick", "dastrel",  "hestrin", "fennick", "grallow",
                                         "vintrel", "trellick", "velmora", "ulbray",  "judge",   "corvish"};

// The temporaries below the project folder.
std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.path().extension() == ".tmp") found.push_back(e.path().string());
  return found;
}

TEST(MemoryLimit, EveryStepEndsWithItsOutOfMemoryLineNeverBySignal) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  const std::string bin = std::string(TARVEX_BIN_DIR) + "/";
  setenv("CI", "1", 1);
  ts::RunResult run = ts::Run(bin + "tarvex", {"sample/board.prj"}, dir.path());
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  for (const unsigned long long mb : {4, 6, 7, 8, 12, 16}) {
    for (size_t i = 0; i < kSteps.size(); ++i) {
      const std::string& step = kSteps[i];
      const std::string out = "oom_" + step;
      const std::vector<std::string> args =
          i == 0 ? std::vector<std::string>{dir / "sample/board.prj", out}
                 : std::vector<std::string>{dir / "sample/", "backup/", kSteps[i - 1], out};
      const ts::RunResult r = ts::RunWithMemoryLimit(bin + step, args, dir / "sample", mb << 20);
      const std::string at = step + " at " + std::to_string(mb) + " MB";
      if (r.code == 1) {
        EXPECT_EQ(r.err, "Error: " + step + ": out of memory\n") << at;
      } else if (r.code == 127) {
        // The system's loader could not map the libraries or set up the
        // first thread: no code of the program ran, and it ends with the
        // loader's own exit code and words.
        EXPECT_TRUE(r.err.find("error while loading shared libraries") != std::string::npos ||
                    r.err.find("cannot allocate TLS data structures for initial thread") != std::string::npos)
            << at << "\n" << r.err;
      } else {
        EXPECT_EQ(r.code, 0) << at << "\n" << r.err;
      }
      EXPECT_EQ(Temporaries(dir / "sample"), std::vector<std::string>{}) << at;
    }
  }
}

}  // namespace
