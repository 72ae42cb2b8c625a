// The benchmark board: its size, and a small one through the whole check with
// every step at work on it (pins named, paths found, every family judged,
// the whole-design checks and the pages written).
#include "tools/designgen/bench_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

TEST(BenchBoard, HasThePartsAskedForAndAtLeastOneChannel) {
  const int channel = BenchChannelParts();
  struct Case {
    int asked, parts, channels;
  } cases[] = {
      {10, 2 + channel, 1},                   // the input and one channel, however small the request
      {2 + channel + 5, 2 + channel + 5, 1},  // bulk capacitors make up the rest
      {2 + 3 * channel, 2 + 3 * channel, 3},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    BenchBoardSize size;
    std::string error;
    ASSERT_TRUE(WriteBenchmarkBoard(dir.path(), c.asked, &size, error)) << error;
    EXPECT_EQ(size.parts, c.parts) << c.asked;
    EXPECT_EQ(size.channels, c.channels) << c.asked;
    // One bill-of-materials row per part, after the header.
    const std::string bom = ts::ReadText(dir / "board_bom.csv");
    EXPECT_EQ(static_cast<int>(std::count(bom.begin(), bom.end(), '\n')), c.parts + 1) << c.asked;
  }
}

TEST(BenchBoard, UnwritableFolderIsReported) {
  ts::TempDir dir;
  ts::WriteText(dir / "file", "");
  BenchBoardSize size;
  std::string error;
  EXPECT_FALSE(WriteBenchmarkBoard(dir / "file/board/", 200, &size, error));
  EXPECT_NE(error.find(dir / "file/board/"), std::string::npos) << error;
}

TEST(BenchBoard, EveryStepWorksOnASmallBoard) {
  ts::TempDir dir;
  BenchBoardSize size;
  std::string error;
  ASSERT_TRUE(WriteBenchmarkBoard(dir / "board/", 2 + BenchChannelParts() + 20, &size, error)) << error;
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {dir / "board/board.prj"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("all 18 steps done"), std::string::npos) << r.out;
  const std::string backup = dir / "board/backup/";

  // Every pin of every IC is named by the device databases or the built-in
  // pin lists, and each FPGA has all 144 pins of its package, the ones off
  // the nets added as unconnected; none of those is a supply or ground pin.
  cUnitList* ua = cUL2File::Load(backup + "dastrel_UnitList.txt");
  std::map<std::string, int> fpga_pins;
  int ic_pins = 0, added = 0;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    const cUnit* u = p->unit;
    if (!u->Is(TYPE, Pin) || !u->Is(RTYPE, RT_IC)) continue;
    ++ic_pins;
    EXPECT_NE(u->GetData(NAME), NotHit) << u->GetData(KEY);
    added += u->Is(R_TERMS, NonConnect);
    const std::string model = u->GetData(MODEL);
    if (model != "EP3C16E144C8N" && model != "XC6SLX4-2TQG144C") continue;
    ++fpga_pins[u->GetData(DEVKEY)];
    EXPECT_FALSE(u->Is(SIG, POW) && u->Is(R_TERMS, NonConnect)) << u->GetData(KEY);
  }
  EXPECT_GT(ic_pins, 400);
  EXPECT_GT(added, 50);
  ASSERT_EQ(fpga_pins.size(), 2u);
  for (const auto& [part, pins] : fpga_pins) EXPECT_EQ(pins, 144) << part;

  // The power search finds paths from the input and the regulators it
  // switched on, the signal search adds the signals' (a path a line).
  auto paths = [&](const std::string& step) {
    const std::string text = ts::ReadText(backup + step + "_PathList.txt");
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  };
  EXPECT_GT(paths("fennick"), 100);
  EXPECT_GT(paths("grallow"), paths("fennick") + 100);

  // Every family is judged, and the five whole-design checks are there.
  std::map<std::string, int> records;
  cUnitList* all = cUL2File::Load(backup + "corvish_AllResultList.txt");
  for (cULPart* p = all->first->next; p; p = p->next) ++records[p->unit->GetData(R_CATEGORY)];
  for (const char* family : {"TOREX", "MEM", "ACycIII", "XSprtnVI", "CL", "CLCN"})
    EXPECT_GT(records[family], 0) << family;
  EXPECT_EQ(records[ALL], 5);

  // A page for every part, pin and net.
  EXPECT_TRUE(ts::Exists(dir / "board/result/HTML/Result.html"));
  for (const char* key : {"BB.IC4", "BB.IC4.70", "BB.GND", "BB.CH1_TX_D27"})
    EXPECT_TRUE(ts::Exists(dir / ("board/result/HTML/DATA/EachDevice_" + std::string(key) + ".html"))) << key;
}

}  // namespace
