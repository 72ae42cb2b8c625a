// The sample board project through the runner up to the device judging: the
// FPGA configuration pull-ups and the bank supplies of the sample are judged
// as the board is drawn, and the pins of the passive parts carry end words.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

TEST(SampleRun, DeviceJudgingFindsTheSamplesPullUpsAndBankSupplies) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "velmora", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err.find("Error"), std::string::npos) << r.err;

  cUnitList* results = cUL2File::Load(dir / "sample/backup/velmora_AllResultList.txt");
  std::set<std::string> verdicts;
  for (cULPart* p = results->first->next; p; p = p->next)
    verdicts.insert(p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_JUDGE) + ":" +
                    p->unit->GetData(R_TARGET));
  for (const char* want : {
           "CEのIC接続:OK:B1.IC2.3[CE]",  // tied to the 3.3 V rail
           "Config：nCONFIGのPullUp:OK:B1.IC4.14[nCONFIG/nCONFIG]",
           "Config：nSTATUSのPullUp:OK:B1.IC4.9[nSTATUS/nSTATUS]",
           "Config：CONF_DONEのPullUp:OK:B1.IC4.92[CONF_DONE/CONF_DONE]",
           "JTAG：TDIのPullUp接続:OK:B1.IC4.15[TDI/TDI]",
           "AS：ASDO接続:OK:B1.IC4.6[DATA1[COMMA] ASDO/DATA1[COMMA] ASDO]",  // straight to the flash's SI
           "BANK1電圧判定:OK:BANK1",
           "BANK8電圧判定:OK:BANK8",
           "コンフィグモード:Warning:B1.IC6",
           "PROGRAM_BのPU接続:OK:B1.IC6.37[PROGRAM_B_2]",
           "INIT_BのPU接続:OK:B1.IC6.39[IO_L65P_INIT_B_2]",
           "DONEのPU接続:OK:B1.IC6.71[DONE_2]",  // a 330 ohm pull-up
           "BANK4電圧判定:OK:BANK3",
       })
    EXPECT_EQ(verdicts.count(want), 1u) << want;
  EXPECT_EQ(results->first->next->unit->GetData(R_CATEGORY), "TOREX");

  cUnitList* ua = cUL2File::Load(dir / "sample/backup/velmora_UnitList.txt");
  EXPECT_EQ(ua->SearchUnit(KEY, "B1.IC4")->GetData(stBANKVOLT),
            "BANK1:[3.3V] BANK2:[3.3V] BANK3:[3.3V] BANK4:[3.3V] BANK5:[3.3V] BANK6:[3.3V] BANK7:[3.3V] "
            "BANK8:[3.3V] ");
  for (cULPart* p = ua->first->next; p; p = p->next) {
    // Passive parts have no device data: the final pass analyses them.
    if (p->unit->Is(TYPE, Pin) && (p->unit->Is(RTYPE, RT_R) || p->unit->Is(RTYPE, RT_C))) {
      EXPECT_NE(p->unit->GetData(PATH_TERMS), NotHit) << p->unit->GetData(KEY);
    }
  }
}

}  // namespace
