// Copies of the sample board, each with one wiring or naming changed, through
// the runner up to the device judging: the configuration lines by the roles
// of the pins they join, a line looped back to its own FPGA, parts named U,
// parts not fitted, and an FPGA whose package no database knows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

namespace {

using Verdicts = std::map<std::string, std::string>;  // title and target -> judge

struct SampleRun {
  Verdicts verdicts;
  std::map<std::string, std::string> details;  // title and target -> R_JOTAI_SHOSAI
  std::map<std::string, int> per_family;       // R_CATEGORY -> records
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
  for (cULPart* p = results->first->next; p; p = p->next) {
    const std::string record = p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_TARGET);
    run.verdicts[record] = p->unit->GetData(R_JUDGE);
    run.details[record] = p->unit->GetData(R_JOTAI_SHOSAI);
    ++run.per_family[p->unit->GetData(R_CATEGORY)];
  }
  return run;
}

using SampleEdit = std::function<void(const std::string&)>;

// Adds a part to the netlist's packages and to the bill of materials.
void AddPart(const std::string& s, const std::string& package_line, const std::string& bom_row) {
  ts::Edit(s + "board.net", "R1005!RK73H1ETTP1000F; R15\n", "R1005!RK73H1ETTP1000F; R15\n" + package_line + "\n");
  ts::Edit(s + "board_bom.csv", "R4,25,RK73H1ETTP25R0F,KOA,1\n", "R4,25,RK73H1ETTP25R0F,KOA,1\n" + bom_row + "\n");
}

// Sets the IMP of a part of the bill of materials.
void Fitted(const std::string& s, const std::string& row_without_imp, const char* imp) {
  ts::Edit(s + "board_bom.csv", row_without_imp + ",1\n", row_without_imp + "," + imp + "\n");
}

// Edits run one after another.
SampleEdit Both(SampleEdit a, SampleEdit b) {
  return [=](const std::string& s) {
    a(s);
    b(s);
  };
}

const char kASDO[] = "AS：ASDO接続:B1.IC4.6[DATA1[COMMA] ASDO/DATA1[COMMA] ASDO]";
const char kDATA0[] = "AS：DATA[0]接続:B1.IC4.13[DATA0/DATA0]";
const char kDCLK[] = "AS：DCLK接続:B1.IC4.12[DCLK/DCLK]";
const char kNCSO[] = "AS：nCSO接続:B1.IC4.8[FLASH_nCE[COMMA] nCSO/FLASH_nCE[COMMA] nCSO]";
const char kMOSI[] = "MSerial：MOSIのIC接続:B1.IC6.64[IO_L3N_MOSI_CSI_B_MISO0_2]";
const char kDIN[] = "MSerial：DINのIC接続:B1.IC6.65[IO_L3P_D0_DIN_MISO_MISO1_2]";
// The two flashes' own clock and select records.
const char kSCLK5[] = "SCLKのIC接続:B1.IC5.6[SCLK]";
const char kNCS5[] = "nCSのIC接続:B1.IC5.1[nCS]";
const char kSCLK7[] = "SCLKのIC接続:B1.IC7.6[SCLK]";
const char kNCS7[] = "nCSのIC接続:B1.IC7.1[nCS]";
const char kSI5[] = "SIのIC接続:B1.IC5.5[SI]";
const char kSO5[] = "SOのIC接続:B1.IC5.2[SO]";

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
      {"as drawn", [](const std::string&) {},
       {{kASDO, OK}, {kDATA0, OK}, {kDCLK, OK}, {kNCSO, OK}, {kSCLK5, OK}, {kNCS5, OK}, {kSCLK7, OK},
        {kNCS7, OK}}},
      {"DCLK on nCS, nCSO on SCLK",
       [](const std::string& s) {
         ts::Edit(s + "board.net", "DCLK_A; IC4.12 IC5.6\n", "DCLK_A; IC4.12 IC5.1\n");
         ts::Edit(s + "board.net", "nCSO_A; IC4.8 IC5.1\n", "nCSO_A; IC4.8 IC5.6\n");
       },
       {{kDCLK, NG}, {kNCSO, NG}, {kSCLK5, NG}, {kNCS5, NG}}},
      // The Spartan-6 has no rule of its own for its clock and select: only
      // the flash's records see them swapped.
      {"CCLK on nCS, CSO_B on SCLK",
       [](const std::string& s) {
         ts::Edit(s + "board.net", "CCLK_B; IC6.70 IC7.6\n", "CCLK_B; IC6.70 IC7.1\n");
         ts::Edit(s + "board.net", "CSO_B; IC6.38 IC7.1\n", "CSO_B; IC6.38 IC7.6\n");
       },
       {{kSCLK7, NG}, {kNCS7, NG}}},
      {"ASDO on SO, DATA0 from SI",
       [](const std::string& s) {
         ts::Edit(s + "board.net", "FLASH_SO_A; R4.2 IC5.2\nnCSO_A; IC4.8 IC5.1\nASDO_A; IC4.6 IC5.5\n",
                  "FLASH_SO_A; R4.2 IC5.5\nnCSO_A; IC4.8 IC5.1\nASDO_A; IC4.6 IC5.2\n");
       },
       {{kASDO, NG}, {kDATA0, NG}, {kSI5, NG}, {kSO5, NG}}},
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

// Without its configuration a cable connector's pins are all LVDS+ and
// LVDS-, which no connector rule names: its records go, and a word says why.
TEST(SampleWiring, ACableConnectorWithoutItsConfigurationIsNamed) {
  struct Case {
    const char* written;  // CN1's CLTYPE line, "" for none
    const char* warning;  // "" for none
  } cases[] = {
      {"CLTYPE:TX_BASE", ""},
      {"", "Warning: [dastrel] cable connectors with no CLTYPE (B1.CN1)"},
      {"CLTYPE:TX_Base", "Warning: [dastrel] cable connectors with the CLTYPE \"TX_Base\" (B1.CN1)"},
  };
  for (const Case& c : cases) {
    const SampleRun run = RunEditedSample([&](const std::string& s) {
      const std::string line = "[>][sFilter]TYPE:Ref,MODEL:HDR-EC26*,;[sAddTo]CLTYPE:TX_BASE,;\n";
      ts::Edit(s + "lib/board_lib.txt", line,
               *c.written ? "[>][sFilter]TYPE:Ref,MODEL:HDR-EC26*,;[sAddTo]" + std::string(c.written) + ",;\n"
                          : std::string());
    });
    int cn1_records = 0;
    for (const auto& [record, judge] : run.verdicts) cn1_records += record.find(":B1.CN1.") != std::string::npos;
    EXPECT_EQ(cn1_records > 0, !*c.warning) << c.written;
    if (*c.warning)
      EXPECT_NE(run.err.find(c.warning), std::string::npos) << c.written << "\n" << run.err;
    else
      EXPECT_EQ(run.err.find("cable connectors with"), std::string::npos) << run.err;
  }
}

// A second footprint `twin` of the flash on the same four lines, a common
// second source, each net line of `nets` getting the twin's pin at its end:
// `imp` "0" leaves it unfitted.
SampleEdit FlashTwin(const std::string& twin, const std::string& package, const std::string& bom_row,
                     const std::vector<std::pair<std::string, std::string>>& nets, const char* imp) {
  return [=](const std::string& s) {
    AddPart(s, package + "; " + twin, bom_row + "," + imp);
    for (const auto& [net, pin] : nets) ts::Edit(s + "board.net", net + "\n", net + " " + twin + "." + pin + "\n");
  };
}

// The four lines of each FPGA's flash, and the flash pin each ends at.
const std::vector<std::pair<std::string, std::string>> kCycloneFlashNets = {
    {"DCLK_A; IC4.12 IC5.6", "6"}, {"FLASH_SO_A; R4.2 IC5.2", "2"}, {"nCSO_A; IC4.8 IC5.1", "1"},
    {"ASDO_A; IC4.6 IC5.5", "5"}};
const std::vector<std::pair<std::string, std::string>> kSpartanFlashNets = {
    {"CCLK_B; IC6.70 IC7.6", "6"}, {"CSO_B; IC6.38 IC7.1", "1"}, {"MOSI_F; R90.2 IC7.5", "5"},
    {"DIN_F; R91.2 IC7.2", "2"}};

SampleEdit CycloneFlashTwin(const char* imp) {
  return FlashTwin("IC10", "SO8!M25P16-VMN6TP", "IC10,16Mbit,M25P16-VMN6TP,MICRON", kCycloneFlashNets, imp);
}

SampleEdit SpartanFlashTwin(const char* imp) {
  return FlashTwin("IC11", "SO8!N25Q032A13ESE40F", "IC11,32Mbit,N25Q032A13ESE40F,MICRON", kSpartanFlashNets, imp);
}

// Every line between the FPGA and its flash has the verdict `judge`.
void ExpectFlashLines(SampleRun& run, bool cyclone, const char* board, const char* judge) {
  const std::vector<const char*> lines = cyclone ? std::vector<const char*>{kASDO, kDATA0, kDCLK, kNCSO}
                                                 : std::vector<const char*>{kMOSI, kDIN};
  for (const char* line : lines) {
    ASSERT_EQ(run.verdicts.count(line), 1u) << board << ": " << line;
    EXPECT_EQ(run.verdicts[line], judge) << board << ": " << line << " " << run.details[line];
  }
}

TEST(SampleWiring, AFlashFootprintNotFittedTurnsNoVerdict) {
  // The Spartan-6 gets the series resistors its rules ask for, so that its
  // lines are OK as drawn.
  const SampleEdit spartan = SpartanThroughResistors("IC7.5", "IC7.2");
  struct Case {
    const char* board;
    SampleEdit edit;
    const char* judge;  // of every line of the FPGA's flash
    bool unfitted_named;
  } cases[] = {
      {"Cyclone III as drawn", [](const std::string&) {}, OK, false},
      {"Cyclone III, twin not fitted", CycloneFlashTwin("0"), OK, true},
      {"Cyclone III, twin fitted", CycloneFlashTwin("1"), NG, false},
      {"Spartan-6 as drawn", spartan, OK, false},
      {"Spartan-6, twin not fitted", Both(spartan, SpartanFlashTwin("0")), OK, true},
      {"Spartan-6, twin fitted", Both(spartan, SpartanFlashTwin("1")), NG, false},
  };
  for (const Case& c : cases) {
    SampleRun run = RunEditedSample(c.edit);
    const bool cyclone = std::string(c.board).find("Cyclone") == 0;
    ExpectFlashLines(run, cyclone, c.board, c.judge);
    // The twin not fitted is judged by nothing and named once; the flash
    // beside it keeps the records of the board drawn with one flash.
    const std::string twin = cyclone ? "B1.IC10" : "B1.IC11";
    bool twin_judged = false;
    for (const auto& [record, judge] : run.verdicts) twin_judged |= record.find(twin + ".") != std::string::npos;
    EXPECT_EQ(twin_judged, std::string(c.board).find("fitted") != std::string::npos && !c.unfitted_named)
        << c.board;
    const std::string named = "Warning: [velmora] SPI serial flashes not fitted (" + twin + ") are not judged";
    EXPECT_EQ(run.err.find(named) != std::string::npos, c.unfitted_named) << c.board << "\n" << run.err;
    if (c.unfitted_named) {
      EXPECT_EQ(run.details[cyclone ? kASDO : kMOSI], cyclone ? "io-ICパス１本あり。正常。" : "_R_io-ICパス１本あり。正常。")
          << c.board;
    }
  }
}

// A flash of a model that no table knows and the user database describes,
// its pins given directions as the tables give an SPI flash's: a footprint
// the bill of materials leaves unfitted keeps them.
const char kUserFlashSql[] = R"(
INSERT INTO lib_u2c VALUES ('ZZ25Q16', 'ZZ25Q16');
INSERT INTO lib_ic VALUES ('ZZ25Q16', 'ZZ', '8', 'SO8', 'SPI flash');
INSERT INTO lib_pin_assign VALUES ('ZZ25Q16', '1', 'CS');
INSERT INTO lib_pin_assign VALUES ('ZZ25Q16', '2', 'DO');
INSERT INTO lib_pin_assign VALUES ('ZZ25Q16', '5', 'DI');
INSERT INTO lib_pin_assign VALUES ('ZZ25Q16', '6', 'CLK');
INSERT INTO lib_ic_pin VALUES ('ZZ25Q16', 'CS', 'In', 'SIG', '', 'Chip select.');
INSERT INTO lib_ic_pin VALUES ('ZZ25Q16', 'DO', 'IO', 'SIG', '', 'Serial data.');
INSERT INTO lib_ic_pin VALUES ('ZZ25Q16', 'DI', 'IO', 'SIG', '', 'Serial data.');
INSERT INTO lib_ic_pin VALUES ('ZZ25Q16', 'CLK', 'In', 'SIG', '', 'Clock.');
)";

// A twin of that model beside either FPGA's flash.
SampleEdit UserDatabaseTwin(bool cyclone, const char* imp) {
  const std::string twin = cyclone ? "IC10" : "IC11";
  const SampleEdit add = FlashTwin(twin, "SO8!ZZ25Q16", twin + ",16Mbit,ZZ25Q16,ZZ",
                                   cyclone ? kCycloneFlashNets : kSpartanFlashNets, imp);
  return [=](const std::string& s) {
    const std::string sql = ts::ReadText(s + "user_device.sql") + kUserFlashSql;
    std::string error;
    ASSERT_TRUE(BuildSqliteDb(s + "user_device.db", sql, error)) << error;
    add(s);
  };
}

TEST(SampleWiring, AFootprintNotFittedIsNoDeviceWhateverDataTheUserDatabaseGivesIt) {
  const SampleEdit spartan = SpartanThroughResistors("IC7.5", "IC7.2");
  struct Case {
    const char* board;
    SampleEdit edit;
    const char* judge;
  } cases[] = {
      {"Cyclone III, twin not fitted", UserDatabaseTwin(true, "0"), OK},
      {"Cyclone III, twin fitted", UserDatabaseTwin(true, "1"), NG},
      {"Spartan-6, twin not fitted", Both(spartan, UserDatabaseTwin(false, "0")), OK},
      {"Spartan-6, twin fitted", Both(spartan, UserDatabaseTwin(false, "1")), NG},
  };
  for (const Case& c : cases) {
    SampleRun run = RunEditedSample(c.edit);
    ExpectFlashLines(run, std::string(c.board).find("Cyclone") == 0, c.board, c.judge);
  }
}

TEST(SampleWiring, ADeviceNotFittedGetsNoRecordsOfItsFamily) {
  struct Case {
    const char* part;
    std::string bom_row;  // without its IMP
    const char* family;
    const char* family_name;
  } cases[] = {
      {"B1.IC4", "IC4,,EP3C10E144C8N,ALTERA", "ACycIII", "Cyclone III FPGAs"},
      {"B1.IC6", "IC6,,XC6SLX9-2TQG144C,XILINX", "XSprtnVI", "Spartan-6 FPGAs"},
      {"B1.IC7", "IC7,32Mbit,N25Q032A13ESE40F,MICRON", "MEM", "SPI serial flashes"},
      {"B1.IC1", "IC1,3.3V,XC6220B331MR,TOREX", "TOREX", "voltage regulators"},
      {"B1.IC8", "IC8,,DS90CR285MTD,TI", "CL", "LVDS serializers and deserializers"},
      {"B1.CN1", "CN1,,HDR-EC26LFDT-SL,HIROSE", "CLCN", "26-pin LVDS cable connectors"},
  };
  const SampleRun drawn = RunEditedSample([](const std::string&) {});
  EXPECT_EQ(drawn.err.find("not fitted"), std::string::npos) << drawn.err;
  for (const Case& c : cases) {
    SampleRun run = RunEditedSample([&](const std::string& s) { Fitted(s, c.bom_row, "0"); });
    int of_part = 0, of_part_drawn = 0;
    for (const auto& [record, judge] : run.verdicts) of_part += record.find(std::string(c.part) + ".") != std::string::npos;
    for (const auto& [record, judge] : drawn.verdicts)
      of_part_drawn += record.find(std::string(c.part) + ".") != std::string::npos;
    EXPECT_EQ(of_part, 0) << c.part;
    EXPECT_GT(of_part_drawn, 0) << c.part;
    EXPECT_LT(run.per_family[c.family], drawn.per_family.at(c.family)) << c.part;
    EXPECT_NE(run.err.find(std::string("Warning: [velmora] ") + c.family_name + " not fitted (" + c.part +
                           ") are not judged"),
              std::string::npos)
        << c.part << "\n" << run.err;
  }
}

TEST(SampleWiring, ALineToAnFpgaNotFittedIsOfUnknownRole) {
  // The Cyclone III not fitted has no pin names: its flash's lines reach
  // pins of unknown role and no device that takes or drives them.
  SampleRun run = RunEditedSample([](const std::string& s) { Fitted(s, "IC4,,EP3C10E144C8N,ALTERA", "0"); });
  EXPECT_EQ(run.per_family.count("ACycIII"), 0u);
  EXPECT_EQ(run.verdicts[kSCLK5], NG);
  EXPECT_EQ(run.details[kSCLK5], "o-IC|io-IC異常！接続先の端子の役割は不明です(B1.IC4.12)。");
}

// The sample's Cyclone III switched to active parallel, its DCLK and
// FLASH_nCE moved to a parallel flash IC12 (CLK is pin 17, nCE pin 29) and,
// with `twin_imp`, to a second one IC13 as well.
SampleEdit ActiveParallel(bool parallel_flash, const char* twin_imp) {
  return [=](const std::string& s) {
    ts::Edit(s + "lib/board_lib.txt", "ACycIII_ConfigMode:AS,", "ACycIII_ConfigMode:AP,");
    if (!parallel_flash) return;
    AddPart(s, "TSOP56!PC28F256P30BFE; IC12", "IC12,256Mbit,PC28F256P30BFE,MICRON,1");
    std::string dclk = "DCLK_A; IC4.12 IC12.17", nce = "nCSO_A; IC4.8 IC12.29";
    if (twin_imp) {
      AddPart(s, "TSOP56!PC28F256P30BFE; IC13", std::string("IC13,256Mbit,PC28F256P30BFE,MICRON,") + twin_imp);
      dclk += " IC13.17";
      nce += " IC13.29";
    }
    ts::Edit(s + "board.net", "DCLK_A; IC4.12 IC5.6\n", dclk + "\nSCLK_5; IC5.6\n");
    ts::Edit(s + "board.net", "nCSO_A; IC4.8 IC5.1\n", nce + "\nNCS_5; IC5.1\n");
  };
}

TEST(SampleWiring, ActiveParallelLinesTakeOnlyAParallelFlash) {
  const char kAPDCLK[] = "AP：DCLK接続:B1.IC4.12[DCLK/DCLK]";
  const char kAPnCE[] = "AP：FLASH_nCE接続:B1.IC4.8[FLASH_nCE[COMMA] nCSO/FLASH_nCE[COMMA] nCSO]";
  struct Case {
    const char* board;
    SampleEdit edit;
    const char* judge;
    const char* dclk_details;
  } cases[] = {
      {"on the SPI flash", ActiveParallel(false, nullptr), NG,
       "i-ICパスの接続先が役割の違う端子です(B1.IC5.6[SCLK])。異常！"},
      {"on a parallel flash", ActiveParallel(true, nullptr), OK, "i-ICパス１本あり。正常。"},
      {"on a parallel flash and its twin not fitted", ActiveParallel(true, "0"), OK, "i-ICパス１本あり。正常。"},
      {"on a parallel flash and its twin fitted", ActiveParallel(true, "1"), NG, "i-ICパス複数あり。異常！"},
  };
  for (const Case& c : cases) {
    SampleRun run = RunEditedSample(c.edit);
    for (const char* line : {kAPDCLK, kAPnCE}) {
      ASSERT_EQ(run.verdicts.count(line), 1u) << c.board << ": " << line;
      EXPECT_EQ(run.verdicts[line], c.judge) << c.board << ": " << line;
    }
    EXPECT_EQ(run.details[kAPDCLK], c.dclk_details) << c.board;
  }
}

TEST(SampleWiring, AnFpgaWhosePinsNoDatabaseNamesGetsNoPinRecords) {
  struct Case {
    const char* part;
    const char* drawn_model;
    const char* model;
    const char* family;
    bool known;
  } cases[] = {
      {"B1.IC6", "XC6SLX9-2TQG144C", "XC6SLX9-2TQG144C", "XSprtnVI", true},
      {"B1.IC6", "XC6SLX9-2TQG144C", "XC6SLX9-TQ144", "XSprtnVI", false},
      {"B1.IC6", "XC6SLX9-2TQG144C", "XC6SLX-TQ144", "XSprtnVI", false},
      {"B1.IC4", "EP3C10E144C8N", "EP3C10E144C8N", "ACycIII", true},
      {"B1.IC4", "EP3C10E144C8N", "EP3C10-E144", "ACycIII", false},
  };
  for (const Case& c : cases) {
    SampleRun run = RunEditedSample([&](const std::string& s) {
      for (const char* file : {"board.net", "board_bom.csv", "lib/board_lib.txt"})
        ts::Edit(s + file, c.drawn_model, c.model);
    });
    // The Spartan-6 mode record rests on the part's attributes, every other
    // record on pins.
    const int mode_records = c.family == std::string("XSprtnVI") ? 1 : 0;
    EXPECT_EQ(run.per_family[c.family] > mode_records, c.known) << c.model;
    EXPECT_EQ(run.verdicts.count(std::string("コンフィグモード:") + c.part), size_t(mode_records)) << c.model;
    const std::string warning = std::string("Warning: [velmora] ") + c.part + " (MODEL " + c.model +
                                "): no device database names the pins of this model";
    EXPECT_EQ(run.err.find(warning) != std::string::npos, !c.known) << c.model << "\n" << run.err;
  }
}

// A model written in other letters, cut short, or of a size the database
// does not list, is the device all the same to a reader of the board: the
// family takes it with every pin, or the pin assignment says what it could
// not take. A part not fitted is judged by
// nothing, however its model is written: no word for it.
TEST(SampleWiring, AnFpgaModelWrittenAnotherWayIsTakenWholeOrNamed) {
  const char kCase[] = "is taken by a built-in family only when written in capitals";
  const char kContained[] = "contains it, so the connected pins take that model's data while the unconnected pins "
                            "are not added";
  const char kFamily[] = "lists no pins of this model, but the connected pins take the data it lists for the family "
                         "PC28F, while the unconnected pins are not added";
  struct Case {
    const char* drawn_model;
    const char* model;
    const char* family;   // whose records stay as drawn; none to compare
    const char* warning;  // none: every record of the part as drawn
    bool fitted;
  } cases[] = {
      {"XC6SLX9-2TQG144C", "XC6SLX9-2TQG144C", "XSprtnVI", nullptr, true},
      {"XC6SLX9-2TQG144C", "XC6SLX9-2tqg144c", "XSprtnVI", nullptr, true},
      {"XC6SLX9-2TQG144C", "xc6slx9-2tqg144c", "XSprtnVI", kCase, true},
      {"XC6SLX9-2TQG144C", "xc6slx9-2tqg144c", nullptr, nullptr, false},
      {"XC6SLX9-2TQG144C", "XC6SLX9-2TQG144", "XSprtnVI", kContained, true},
      {"XC6SLX9-2TQG144C", "XC6SLX9-2TQG144", nullptr, nullptr, false},
      {"EP3C10E144C8N", "EP3C10e144c8n", "ACycIII", nullptr, true},
      {"EP3C10E144C8N", "ep3c10e144c8n", "ACycIII", kCase, true},
      {"EP3C10E144C8N", "EP3C10E144C8", "ACycIII", kContained, true},
      // A parallel flash in the place of the quad flash: its open pins come
      // from its own model's rows, as an FPGA's do.
      {"N25Q032A13ESE40F", "PC28F256P30BFE", nullptr, nullptr, true},
      {"N25Q032A13ESE40F", "PC28F256P30B", nullptr, kContained, true},
      // Another size of the family, which the database does not list: its
      // connected pins are named by the family's rows all the same.
      {"N25Q032A13ESE40F", "PC28F640P30B85", nullptr, kFamily, true},
      {"N25Q032A13ESE40F", "PC28F640P30B85", nullptr, nullptr, false},
  };
  std::map<std::string, int> as_drawn;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + (c.fitted ? "" : ", not fitted"));
    SampleRun run = RunEditedSample([&](const std::string& s) {
      for (const char* file : {"board.net", "board_bom.csv", "lib/board_lib.txt"})
        if (ts::ReadText(s + file).find(c.drawn_model) != std::string::npos) ts::Edit(s + file, c.drawn_model, c.model);
      if (!c.fitted) {
        std::string bom = ts::ReadText(s + "board_bom.csv");
        const size_t row_end = bom.find('\n', bom.find(std::string(",") + c.model + ","));
        ASSERT_EQ(bom.compare(row_end - 2, 2, ",1"), 0);
        bom[row_end - 1] = '0';
        ts::WriteText(s + "board_bom.csv", bom);
      }
    });
    if (as_drawn.empty()) as_drawn = run.per_family;
    const std::string warning = std::string("Warning: [dastrel] MODEL \"") + c.model + "\"";
    EXPECT_EQ(run.err.find(warning) != std::string::npos, c.warning != nullptr) << run.err;
    if (c.warning) {
      EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
    } else if (c.family) {
      EXPECT_EQ(run.per_family[c.family], as_drawn[c.family]);
    }
  }
}

}  // namespace
