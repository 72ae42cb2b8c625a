// The trellick program run on the fixture board.
#include <gtest/gtest.h>

#include "steps/setup/fixtures/board.h"

namespace {

// Runs the built trellick program as a separate process on a fresh copy of the fixture board, then
// judges it by its exit code, its messages and the list files it leaves in backup/. The run reads
// the stage named "in" and saves one named "out", so the checks on out_ files hold only after a
// run that returned 0.
const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/trellick";

class TrellickRun : public testing::Test {
 protected:
  ts::TempDir dir;
  void SetUp() override { fixture::CopyBoard(dir.path()); }
  // Reads the saved unit list anew at each call, so call it after the run. The key is given in
  // UTF-8 and converted, because the list file holds CP932 text.
  std::string Unit(const std::string& key) {
    return fixture::UnitEntries(ts::ReadText(dir / "backup/out_UnitList.txt"), ts::Cp932(key));
  }
};

TEST_F(TrellickRun, SavesSimplifiedPathsWithPartsAndLinksEveryUnit) {
  ts::RunResult r = ts::Run(kProgram, {dir.path(), "backup/", "in", "out"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  // The first path lies inside the second; the third, pins of U1 only,
  // becomes U1 U1.2 U1 U1.14 and leaves and re-enters U1.
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/out_PathList.txt")),
            ts::Cp932(u8"PLKEY:U1,PLKEY:U1.1,PLKEY:N1,PLKEY:R1.1,PLKEY:R1,PLKEY:R1.2,PLKEY:N2,;\n"
                      u8"PLKEY:電源,PLKEY:U1.14,PLKEY:U1,PLKEY:C1,PLKEY:C1.1,PLKEY:N1,;\n\n"));
  EXPECT_NE(Unit("R1").find("Linked=($DATA_DIR)EachDevice_R1.html;"
                            "SymbolFile=($DATA_DIR)($IMAGE_DIR)A_res_yoko_40x25.bmp;SymbolWidth=40;"),
            std::string::npos) << Unit("R1");
  EXPECT_NE(Unit("U1.14").find("SymbolFile=($DATA_DIR)($IMAGE_DIR)A_tansi_yoko_migihidari_20x25.bmp;"
                               "SymbolWidth=20;"),
            std::string::npos);
  // Page names escape the CP932 bytes of a key: "/" is byte 2F and gives ~2F, and 電源 is 93 64 8C
  // B9, where even 64, alone the letter d, is escaped.
  EXPECT_NE(Unit("/RESET").find("Linked=($DATA_DIR)EachDevice_~2FRESET.html;"), std::string::npos);
  EXPECT_NE(Unit(u8"電源").find("Linked=($DATA_DIR)EachDevice_~93~64~8C~B9.html;"
                                "SymbolFile=($DATA_DIR)($IMAGE_DIR)A_net_hidari_migi_40x25.bmp;"),
            std::string::npos);
  EXPECT_EQ(ts::ReadText(dir / "backup/out_PrjParam.txt").find("PSD_"), std::string::npos);
}

TEST_F(TrellickRun, MissingPathListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_PATHLIST);
}

}  // namespace
