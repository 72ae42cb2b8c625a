// The mabrick program run on the fixture board.
#include <gtest/gtest.h>

#include "steps/setup/fixtures/board.h"

namespace {

// The directory of the built programs comes in as a macro from the build, so the test starts the
// real executable.
const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/mabrick";

class MabrickRun : public testing::Test {
 protected:
  ts::TempDir dir;
  // Each test gets its own temporary copy of the board, so files saved by one run cannot reach
  // another test.
  void SetUp() override { fixture::CopyBoard(dir.path()); }
  std::string Unit(const std::string& prefix, const std::string& key) {
    // The key is converted because the list files hold CP932 text; a UTF-8 key such as 電源 would
    // not be found.
    return fixture::UnitEntries(ts::ReadText(dir / "backup/" + prefix + FN_UNITLIST), ts::Cp932(key));
  }
};

TEST_F(MabrickRun, AddsPinCountsColumnsAndNoConnectMarks) {
  ts::RunResult r = ts::Run(kProgram, {dir.path(), "backup/", "in", "out"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string u1 = Unit("out", "U1");
  // Three pins with a highest number of 14 show that the count and the maximum are independent.
  // The unbroken match also fixes the order in which the entries are appended: counts first, then
  // the column specs.
  EXPECT_NE(u1.find("PinCount=3;MaxPinNum=14;CF_OB_STATUS=PowStatus Status stPOWLOGIC ;"),
            std::string::npos) << u1;
  EXPECT_NE(Unit("out", "R1").find("PinCount=2;MaxPinNum=2;"), std::string::npos);
  EXPECT_NE(Unit("out", "R1.1").find("CF_PIN_DETAIL=KEY MODEL NAME"), std::string::npos);
  // N2, /RESET have one connection each; N1 and the Japanese net have two.
  EXPECT_NE(Unit("out", "N2").find("R_TERMS=NonConnect;"), std::string::npos);
  // R1.2 is a far end, so it carries both marks, side by side in the order MarkNonConnectNets sets
  // them.
  EXPECT_NE(Unit("out", "R1.2").find("NC_ENABLE=TRUE;R_TERMS=NonConnect;"), std::string::npos);
  EXPECT_NE(Unit("out", "/RESET").find("R_TERMS=NonConnect;"), std::string::npos);
  EXPECT_NE(Unit("out", "U1.2").find("NC_ENABLE=TRUE;"), std::string::npos);
  for (const char* key : {"N1", u8"電源", "U1.1", "C1.1"})
    EXPECT_EQ(Unit("out", key).find("NonConnect"), std::string::npos) << key;
  // The model passes on unchanged otherwise; no completion mark.
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/out_PathList.txt")), ts::Unsealed(ts::ReadText(dir / "backup/in_PathList.txt")));
  EXPECT_EQ(ts::ReadText(dir / "backup/out_PrjParam.txt").find("PSD_"), std::string::npos);

  // A second run over its own output changes nothing.
  r = ts::Run(kProgram, {dir.path(), "backup/", "out", "again"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  // The seal line names the file's own prefix, so it differs between out and again; only the text
  // without it can be equal.
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/again_UnitList.txt")), ts::Unsealed(ts::ReadText(dir / "backup/out_UnitList.txt")));
}

TEST_F(MabrickRun, MissingUnitListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_UNITLIST);
}

}  // namespace
