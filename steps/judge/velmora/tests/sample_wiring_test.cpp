// Copies of the sample board, each with one wiring or naming changed, through
// the runner up to the device judging: the configuration data lines by the
// flash's pin roles, a line looped back to its own FPGA, and parts named U.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

using Verdicts = std::map<std::string, std::string>;  // title and target -> judge

struct SampleRun {
  Verdicts verdicts;
  std::string err;
};

// Runs the copy after `edit` has changed it; the verdicts by title and target.
SampleRun RunEditedSample(const std::function<void(const std::string&)>& edit) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  edit(dir / "sample/");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "velmora", "sample/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  SampleRun run;
  run.err = r.err;
  cUnitList* results = cUL2File::Load(dir / "sample/backup/velmora_AllResultList.txt");
  for (cULPart* p = results->first->next; p; p = p->next)
    run.verdicts[p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_TARGET)] = p->unit->GetData(R_JUDGE);
  return run;
}

const char kASDO[] = "AS：ASDO接続:B1.IC4.6[DATA1[COMMA] ASDO/DATA1[COMMA] ASDO]";
const char kDATA0[] = "AS：DATA[0]接続:B1.IC4.13[DATA0/DATA0]";
const char kDCLK[] = "AS：DCLK接続:B1.IC4.12[DCLK/DCLK]";
const char kNCSO[] = "AS：nCSO接続:B1.IC4.8[FLASH_nCE[COMMA] nCSO/FLASH_nCE[COMMA] nCSO]";
const char kMOSI[] = "MSerial：MOSIのIC接続:B1.IC6.64[IO_L3N_MOSI_CSI_B_MISO0_2]";
const char kDIN[] = "MSerial：DINのIC接続:B1.IC6.65[IO_L3P_D0_DIN_MISO_MISO1_2]";

// The Spartan-6's MOSI and DIN through 33 ohm each, MOSI to the flash pin
// `into` and DIN from `out_of`.
std::function<void(const std::string&)> SpartanThroughResistors(const std::string& into,
                                                                const std::string& out_of) {
  return [=](const std::string& s) {
    ts::Edit(s + "board.net", "R1005!RK73H1ETTP25R0F; R4\n",
             "R1005!RK73H1ETTP25R0F; R4\nR1005!RK73H1ETTP33R0F; R90\nR1005!RK73H1ETTP33R0F; R91\n");
    ts::Edit(s + "board.net", "MOSI_B; IC6.64 IC7.5\nDIN_B; IC6.65 IC7.2\n",
             "MOSI_B; IC6.64 R90.1\nMOSI_F; R90.2 " + into + "\nDIN_B; IC6.65 R91.1\nDIN_F; R91.2 " + out_of +
                 "\n");
    ts::Edit(s + "board_bom.csv", "R4,25,RK73H1ETTP25R0F,KOA,1\n",
             "R4,25,RK73H1ETTP25R0F,KOA,1\nR90,33,RK73H1ETTP33R0F,KOA,1\nR91,33,RK73H1ETTP33R0F,KOA,1\n");
  };
}

TEST(SampleWiring, ConfigurationLinesAreJudgedByTheFlashPinsRoles) {
  // The sample's Cyclone III sends ASDO to its M25P16's SI (pin 5), DCLK to
  // its SCLK (6) and nCSO to its nCS (1), and takes DATA0 through R4 from its
  // SO (2); its Spartan-6 wires MOSI and DIN to the N25Q's SI (5) and SO (2)
  // without the series resistors its rules ask for.
  struct Case {
    const char* wiring;
    std::function<void(const std::string&)> edit;
    std::map<std::string, std::string> want;
  } cases[] = {
      {"as drawn", [](const std::string&) {}, {{kASDO, OK}, {kDATA0, OK}, {kDCLK, OK}, {kNCSO, OK}}},
      {"DCLK on nCS, nCSO on SCLK",
       [](const std::string& s) {
         ts::Edit(s + "board.net", "DCLK_A; IC4.12 IC5.6\n", "DCLK_A; IC4.12 IC5.1\n");
         ts::Edit(s + "board.net", "nCSO_A; IC4.8 IC5.1\n", "nCSO_A; IC4.8 IC5.6\n");
       },
       {{kDCLK, NG}, {kNCSO, NG}}},
      {"ASDO on SO, DATA0 from SI",
       [](const std::string& s) {
         ts::Edit(s + "board.net", "FLASH_SO_A; R4.2 IC5.2\nnCSO_A; IC4.8 IC5.1\nASDO_A; IC4.6 IC5.5\n",
                  "FLASH_SO_A; R4.2 IC5.5\nnCSO_A; IC4.8 IC5.1\nASDO_A; IC4.6 IC5.2\n");
       },
       {{kASDO, NG}, {kDATA0, NG}}},
      {"ASDO on SI and SO",
       [](const std::string& s) {
         ts::Edit(s + "board.net", "FLASH_SO_A; R4.2 IC5.2\n", "FLASH_SO_A; R4.2\n");
         ts::Edit(s + "board.net", "ASDO_A; IC4.6 IC5.5\n", "ASDO_A; IC4.6 IC5.5 IC5.2\n");
       },
       {{kASDO, NG}}},
      {"MOSI through 33 ohm to SI, DIN through 33 ohm from SO", SpartanThroughResistors("IC7.5", "IC7.2"),
       {{kMOSI, OK}, {kDIN, OK}}},
      {"MOSI through 33 ohm to SO, DIN through 33 ohm from SI", SpartanThroughResistors("IC7.2", "IC7.5"),
       {{kMOSI, NG}, {kDIN, NG}}},
  };
  for (const Case& c : cases) {
    SampleRun run = RunEditedSample(c.edit);
    for (const auto& [record, judge] : c.want) {
      ASSERT_EQ(run.verdicts.count(record), 1u) << c.wiring << ": " << record;
      EXPECT_EQ(run.verdicts[record], judge) << c.wiring << ": " << record;
    }
  }
}

TEST(SampleWiring, ALineLoopedBackToItsOwnFpgaReachesNoDevice) {
  // ASDO moved onto the net of R4, the DATA0 series resistor, and the flash
  // cut off from both: each of the two pins meets only the other.
  SampleRun run = RunEditedSample([](const std::string& s) {
    ts::Edit(s + "board.net", "FLASH_SO_A; R4.2 IC5.2\n", "FLASH_SO_A; R4.2 IC4.6\n");
    ts::Edit(s + "board.net", "ASDO_A; IC4.6 IC5.5\n", "ASDO_A; IC5.5\n");
  });
  EXPECT_EQ(run.verdicts[kASDO], NG);
  EXPECT_EQ(run.verdicts[kDATA0], NG);
}

TEST(SampleWiring, PartsNamedUAreJudgedAsPartsNamedIC) {
  const SampleRun ic = RunEditedSample([](const std::string&) {});
  const SampleRun u = RunEditedSample([](const std::string& s) {
    for (const char* file : {"board.net", "board_bom.csv"}) {
      ts::Edit(s + file, "IC4", "U4");
      ts::Edit(s + file, "IC5", "U5");
    }
  });
  ASSERT_EQ(u.verdicts.size(), ic.verdicts.size());
  int renamed = 0;
  for (const auto& [record, judge] : ic.verdicts) {
    std::string as_u = record;
    for (const char* from : {"B1.IC4.", "B1.IC5."}) {
      const size_t at = as_u.find(from);
      if (at == std::string::npos) continue;
      as_u.replace(at, 6, std::string("B1.U") + from[5]);
      ++renamed;
    }
    ASSERT_EQ(u.verdicts.count(as_u), 1u) << as_u;
    EXPECT_EQ(u.verdicts.at(as_u), judge) << as_u;
  }
  EXPECT_GT(renamed, 8);
  EXPECT_EQ(u.err.find("Warning: [dastrel]"), std::string::npos) << u.err;
}

TEST(SampleWiring, AKnownModelUnderLettersItsTableDoesNotTakeIsNamed) {
  const SampleRun run = RunEditedSample([](const std::string& s) {
    for (const char* file : {"board.net", "board_bom.csv", "cable.txt"}) ts::Edit(s + file, "CN1", "J1");
  });
  EXPECT_NE(run.err.find("Warning: [dastrel] parts named J (B1.J1) have models of the built-in table of 26-pin "
                         "LVDS cable connectors, which the device rules find at a path's far end only when "
                         "their letters are CN\n"),
            std::string::npos)
      << run.err;
}

}  // namespace
