// The sample board project through the runner up to the device judging: the
// FPGA configuration pull-ups and the bank supplies of the sample are judged
// as the board is drawn, and the pins of the passive parts carry end words.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "platform/platform.h"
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

// A configuration mode the judge does not know leaves the FPGA's
// configuration pins unjudged, which the pages do not show: the step says so
// on standard error, for either family. The records stay as they are.
TEST(SampleRun, ConfigurationModeMissingOrMiswrittenIsNamed) {
  const std::string cyclone_line = "[>][sFilter]TYPE:Ref,MODEL:EP3C10E144C8N,";
  const std::string spartan_line = "[>][sFilter]TYPE:Ref,MODEL:XC6SLX9-2TQG144C,";
  const std::string cyclone = "Warning: [velmora] B1.IC4 (MODEL EP3C10E144C8N): ";
  const std::string cyclone_words =
      ", so its configuration pins are not judged; the mode is one of AS, PS, AP, written exactly so\n";
  const std::string spartan = "Warning: [velmora] B1.IC6 (MODEL XC6SLX9-2TQG144C): ";
  const std::string spartan_words =
      ", so its configuration pins are not judged; the mode is one of MasterSerial, MasterSelectMAP, SlaveSerial, "
      "SlaveSelectMAP, written exactly so\n";
  struct Case {
    const char* what;
    std::string from, to, err;
    bool cyclone_as_records;
  };
  const Case cases[] = {
      {"as shipped", "", "", "", true},
      {"Cyclone III without a mode", cyclone_line, "[#]" + cyclone_line.substr(3),
       cyclone + "no configuration mode (ACycIII_ConfigMode) is set" + cyclone_words, false},
      {"Cyclone III mode written empty", "ACycIII_ConfigMode:AS,", "ACycIII_ConfigMode:,",
       cyclone + "no configuration mode (ACycIII_ConfigMode) is set" + cyclone_words, false},
      {"Cyclone III mode As", "ACycIII_ConfigMode:AS,", "ACycIII_ConfigMode:As,",
       cyclone + "the configuration mode (ACycIII_ConfigMode) \"As\" is none of its mode words" + cyclone_words,
       false},
      {"Spartan-6 without a mode", spartan_line, "[#]" + spartan_line.substr(3),
       spartan + "no configuration mode (XSprtnVI_ConfigMode) is set" + spartan_words, true},
      {"Spartan-6 mode Masterserial", "XSprtnVI_ConfigMode:MasterSerial,", "XSprtnVI_ConfigMode:Masterserial,",
       spartan + "the configuration mode (XSprtnVI_ConfigMode) \"Masterserial\" is none of its mode words" +
           spartan_words,
       true},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    if (!c.from.empty()) ts::Edit(dir / "sample/lib/board_lib.txt", c.from, c.to);
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                              {"--stop-after", "velmora", "sample/board.prj"}, dir.path());
    ASSERT_EQ(r.code, 0) << c.what << r.out << r.err;
    EXPECT_EQ(r.err, c.err) << c.what;

    std::vector<std::string> verdicts;
    cUnitList* results = cUL2File::Load(dir / "sample/backup/velmora_AllResultList.txt");
    for (cULPart* p = results->first->next; p; p = p->next)
      verdicts.push_back(p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_JUDGE) + ":" +
                         p->unit->GetData(R_TARGET));
    auto has = [&](const std::string& v) { return std::find(verdicts.begin(), verdicts.end(), v) != verdicts.end(); };
    EXPECT_EQ(has(std::string(ACycIII::TITLE_AS_DCLK) + ":OK:B1.IC4.12[DCLK/DCLK]"), c.cyclone_as_records) << c.what;
    // The Spartan-6 keeps its mode record whatever the mode; the Cyclone III
    // has none.
    EXPECT_TRUE(has(std::string(XSprtnVI::TITLE_CONFIG_MODE) + ":Warning:B1.IC6")) << c.what;
    EXPECT_FALSE(has(std::string(ACycIII::TITLE_CONFIG_MODE) + ":Warning:B1.IC4")) << c.what;
  }
}

// Every record of the device judging as title, target, verdict and words.
std::vector<std::string> JudgedRecords(const std::string& backup) {
  std::vector<std::string> records;
  cUnitList* results = cUL2File::Load(backup + "velmora_AllResultList.txt");
  for (cULPart* p = results->first->next; p; p = p->next)
    records.push_back(p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_TARGET) + ":" +
                      p->unit->GetData(R_JUDGE) + ":" + p->unit->GetData(R_JOTAI_SHOSAI));
  return records;
}

// The records that differ from those wanted, one "wanted -> got" line each,
// readable on a console.
std::string Changed(const std::vector<std::string>& got, const std::vector<std::string>& wanted) {
  if (got.size() != wanted.size())
    return std::to_string(got.size()) + " records where " + std::to_string(wanted.size()) + " were wanted";
  std::string changed;
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != wanted[i]) changed += platform::ForDisplay(wanted[i] + " -> " + got[i]) + "\n";
  return changed;
}

TEST(SampleRun, SupplyVoltagesAreReadAsTheNumbersTheyAreWritten) {
  // The sample with the Cyclone III's bank 1 and bank 3 supplies (VCCIO1 on
  // pin 17, VCCIO3 on pins 40 and 47) and the Spartan-6's bank 2 supply
  // (VCCO_2 on pins 42 and 63) moved to a 3.3 V rail of their own, which a
  // second jack CN9 brings and the board library declares with the voltage
  // written as the case says. An I/O pin of Cyclone III bank 1 (pin 1) and
  // of Spartan-6 bank 2 (pin 43) is tied to the regulator's 3.3V rail, so
  // those banks have a supply and a signal written apart, and each bank two
  // or more supply pins written alike. VCCIO1 is given the device data's
  // voltage 3.3V, so the power-input text compares it too.
  struct Case {
    const char* volt;
    bool is_3v3;
  } cases[] = {
      {"3.3V", true},  // the sample's own way: the board the others must match
      {"3V3", true},  {"+3V3", true},  {"3.3v", true},    {"3.30 V", true},
      {"1V8", false}, {"3V3V", false}, {"3.3 0V", false},
  };
  std::vector<std::string> reference;
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string folder = dir / "sample/";
    ts::Edit(folder + "board.net", "DCJACK!PJ-102A; CN2\n", "DCJACK!PJ-102A; CN2\nDCJACK!PJ-102A; CN9\n");
    ts::Edit(folder + "board.net", " IC4.17 IC4.26 IC4.40 IC4.47 ", " IC4.1 IC4.26 ");
    ts::Edit(folder + "board.net", " IC6.42 IC6.63 ", " IC6.43 ");
    ts::Edit(folder + "board.net", "$END", "+3V3_IO; CN9.1 IC4.17 IC4.40 IC4.47 IC6.42 IC6.63\n$END");
    ts::WriteText(folder + "board_bom.csv", ts::ReadText(folder + "board_bom.csv") + "CN9,3.3V IN,PJ-102A,CUI,1\n");
    ts::WriteText(folder + "lib/board_lib.txt",
                  ts::ReadText(folder + "lib/board_lib.txt") + "[>][sFilter]KEY:B1.CN9.1,;[sAddTo]jIO:Out,jSIG:POW," +
                      "jLOGIC:H,jVOLT:" + c.volt + ",;\n[>][sFilter]KEY:B1.IC4.17,;[sAddTo]VOLT:3.3V,;\n");
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                              {"--stop-after", "velmora", "sample/board.prj"}, dir.path());
    ASSERT_EQ(r.code, 0) << c.volt << r.out << r.err;

    std::vector<std::string> records = JudgedRecords(folder + "backup/");
    cUnitList* ua = cUL2File::Load(folder + "backup/velmora_UnitList.txt");
    const std::string power_text = ua->SearchUnit(KEY, "B1.IC4.17")->GetData(stPOWLOGIC);
    const std::string written = std::string("(C:3.3V/J:") + c.volt + ")";
    if (reference.empty()) {
      reference = records;
      for (const char* bank : {"BANK1電圧判定:BANK1:OK:異常なし。", "BANK3電圧判定:BANK2:OK:正常"})
        EXPECT_NE(std::find(reference.begin(), reference.end(), bank), reference.end()) << bank;
    }
    if (c.is_3v3) {
      EXPECT_EQ(Changed(records, reference), "") << c.volt;
      EXPECT_EQ(power_text, "[LOGIC]:OK [VOLT]:OK " + written) << c.volt;
      continue;
    }
    // Another voltage, or a word that reads as no number and is compared
    // whole: the tied signals are of another voltage, and nothing else
    // moves. Two supply pins stay one supply word however it is written.
    std::vector<std::string> expected = reference;
    std::replace(expected.begin(), expected.end(), std::string("BANK1電圧判定:BANK1:OK:異常なし。"),
                 std::string("BANK1電圧判定:BANK1:NG:BANK1に属するIO端子に電圧の違う信号あり。"));
    std::replace(expected.begin(), expected.end(), std::string("BANK3電圧判定:BANK2:OK:正常"),
                 std::string("BANK3電圧判定:BANK2:NG:BANK2に属するIO端子などで別の電圧の信号が入っています。異常！"));
    EXPECT_EQ(Changed(records, expected), "") << c.volt;
    EXPECT_EQ(power_text, "[LOGIC]:OK [VOLT]:x " + written) << c.volt;
  }
}

}  // namespace
