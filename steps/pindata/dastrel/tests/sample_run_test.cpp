// The sample board project through the runner up to the pin assignment: the
// device databases built from the repository agree with the sample netlist's
// FPGA pin numbers, and the built-in families name the other devices.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

TEST(SampleRun, PinAssignmentNamesEveryPinOfTheSampleDevices) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "dastrel", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find(u8"エラーメッセージ"), std::string::npos) << r.out;

  cUnitList* ua = cUL2File::Load(dir / "sample/backup/dastrel_UnitList.txt");
  // The pin functions the sample relies on (examples/README.md).
  struct Want {
    const char *key, *cat, *val;
  } wants[] = {
      {"B1.IC4.6", NAME, "DATA1[COMMA] ASDO"},  {"B1.IC4.8", NAME, "FLASH_nCE[COMMA] nCSO"},
      {"B1.IC4.12", NAME, "DCLK"},              {"B1.IC4.13", CFG_FUNC, "DATA0"},
      {"B1.IC4.14", NAME, "nCONFIG"},           {"B1.IC4.15", NAME, "TDI"},
      {"B1.IC4.16", NAME, "TCK"},               {"B1.IC4.18", NAME, "TMS"},
      {"B1.IC4.21", NAME, "nCE"},               {"B1.IC4.9", NAME, "nSTATUS"},
      {"B1.IC4.92", NAME, "CONF_DONE"},         {"B1.IC4.96", NAME, "MSEL1"},
      {"B1.IC4.139", BANK, "B8"},               {"B1.IC4.37", NAME, "VCCD_PLL1"},
      {"B1.IC6.37", NAME, "PROGRAM_B_2"},       {"B1.IC6.38", NAME, "IO_L65N_CSO_B_2"},
      {"B1.IC6.39", NAME, "IO_L65P_INIT_B_2"},  {"B1.IC6.60", NAME, "IO_L13P_M1_2"},
      {"B1.IC6.69", NAME, "IO_L1N_M0_CMPMISO_2"}, {"B1.IC6.64", NAME, "IO_L3N_MOSI_CSI_B_MISO0_2"},
      {"B1.IC6.65", NAME, "IO_L3P_D0_DIN_MISO_MISO1_2"}, {"B1.IC6.70", NAME, "IO_L1P_CCLK_2"},
      {"B1.IC6.71", NAME, "DONE_2"},            {"B1.IC6.107", NAME, "TMS"},
      {"B1.IC6.110", NAME, "TDI"},              {"B1.IC6.4", BANK, "3"},
      {"B1.IC1.5", NAME, "VOUT"},               {"B1.IC5", PACKAGE, "M25_M95_BR25_SO8"},
      {"B1.IC7", PACKAGE, "N25Q_SCSE"},         {"B1.IC8", PACKAGE, "TSSOP56"},
      {"B1.CN1", PACKAGE, "CL_connector"},      {"B1.CN3.2", NAME, "X0-"},
  };
  for (const auto& w : wants)
    EXPECT_EQ(ua->SearchUnit(KEY, w.key)->GetData(w.cat), w.val) << w.key << " " << w.cat;

  // Every pin of the two FPGAs, from the netlist or added, has its database
  // row, and the board ties every supply and ground pin.
  int pins = 0, added = 0;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (!u->Is(TYPE, Pin) || !(u->Is(DEVKEY, "B1.IC4") || u->Is(DEVKEY, "B1.IC6"))) continue;
    ++pins;
    added += u->Is(R_TERMS, NonConnect);
    EXPECT_NE(u->GetData(NAME), NotHit) << u->GetData(KEY);
    EXPECT_FALSE(u->Is(SIG, POW) && u->Is(R_TERMS, NonConnect)) << u->GetData(KEY);
  }
  EXPECT_EQ(pins, 144 + 144);
  EXPECT_EQ(added, 76 + 86);  // the pins the board leaves open
  const std::string prm = ts::ReadText(dir / "sample/backup/dastrel_PrjParam.txt");
  EXPECT_NE(prm.find("CAT:PSD_cHyokaACycIII,VAL:PASSED,;"), std::string::npos);
}

}  // namespace
