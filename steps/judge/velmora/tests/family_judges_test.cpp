// The six family judges on small boards: which pins get records, under which
// titles and with which verdicts, and what the final pass does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/keys.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "steps/judge/velmora/family_judges.h"
#include "steps/judge/velmora/tests/judge_board.h"
#include "steps/judge/velmora/velmora.h"

namespace {

using jb::Board;
using jb::Record;
using jb::Verdicts;
using V = std::vector<std::string>;

// Wiring helpers: each adds one path from the pin.
void TieHigh(Board& b, cUnit* pin) { b.Path({b.Unit(pin->GetData(DEVKEY)), pin, b.High("VH_" + pin->GetData(KEY))}); }
// The path starts at the pin's own part and then the pin, the same order used wherever these tests
// spell out a path by hand. The rail key is built from the pin key, so U1.3 ends on "VL_U1.3" and
// two tied pins on one board do not share a rail.
void TieLow(Board& b, cUnit* pin) { b.Path({b.Unit(pin->GetData(DEVKEY)), pin, b.Low("VL_" + pin->GetData(KEY))}); }
// The rail is named after the resistor, so R1 and R2 on one pin lead to VP_R1 and VP_R2 and count
// as two separate pull-ups. Give each resistor on a board its own name.
void PullUp(Board& b, cUnit* pin, const std::string& r) { b.Through(pin, r, b.High("VP_" + r)); }
void PullDown(Board& b, cUnit* pin, const std::string& r) { b.Through(pin, r, b.Low("VG_" + r)); }
// `io` is the direction of the far pin, not of the pin under test: Out makes the far part drive
// the line, In makes it listen. The far part needs no Part call beforehand; several tests name U6
// or U99 only here.
void DrivenBy(Board& b, cUnit* pin, const std::string& io, const std::string& far_key = "U99") {
  // The counter is shared by all tests in the process and never reset. Each call therefore gets a
  // new net and a new far pin, so two lines to the same far part stay apart, but the generated
  // names depend on which tests ran before. No expectation should quote them.
  static int n = 0;
  const std::string k = std::to_string(++n);
  b.Direct(pin, b.Net("S" + k), b.Pin(far_key, k, "P" + k, {{IO, io}}));
}

// `results` is the board's own list, not a copy, so it can be read only while the Board is alive.
// `verdicts` holds the same records as strings of the form title:judge:target, in list order, so
// an index into one fits the other.
struct Outcome {
  cUnitList* results;
  V verdicts;
};

Outcome JudgeWith(Board& b, void (*judge)(cObjectList*, const cPathIndex&, cUnitList*)) {
  // Objects() is a statement of its own so that it has finished before Index() runs. As arguments
  // of one call, the two would be evaluated in no specified order.
  cObjectList* objects = b.Objects();
  judge(objects, b.Index(), b.m.AllResultList);
  return {b.m.AllResultList, Verdicts(b.m.AllResultList)};
}

// ---- regulators

TEST(RegulatorJudge, ChipEnableVerdicts) {
  // The rule wants one path of an accepted kind. Two pull-ups fail, while a driver together with
  // one pull-up passes, and the details then name the pull-up. A low level or an open pin matches
  // none of the accepted words, and the failure text lists them all.
  struct Case {
    const char* what;
    std::function<void(Board&, cUnit*)> wire;
    std::string judge, details;
  } cases[] = {
      {"tied high", TieHigh, "OK", "DirectHパス１本あり。正常。"},
      {"pulled up once", [](Board& b, cUnit* p) { PullUp(b, p, "R1"); }, "OK", "PUパス１本あり。正常。"},
      {"pulled up twice", [](Board& b, cUnit* p) { PullUp(b, p, "R1"); PullUp(b, p, "R2"); }, "NG",
       "o-IC|io-IC|PU|DirectH異常！"},
      {"driven by an IO pin", [](Board& b, cUnit* p) { DrivenBy(b, p, IO); }, "OK", "io-ICパス１本あり。正常。"},
      {"driven and pulled up", [](Board& b, cUnit* p) { DrivenBy(b, p, Out); PullUp(b, p, "R1"); }, "OK",
       "PUパス１本あり。正常。"},
      {"pulled down", [](Board& b, cUnit* p) { PullDown(b, p, "R1"); }, "NG", "o-IC|io-IC|PU|DirectH異常！"},
      {"tied low", TieLow, "NG", "o-IC|io-IC|PU|DirectH異常！"},
      {"left open", [](Board&, cUnit*) {}, "NG", "o-IC|io-IC|PU|DirectH異常！"},
  };
  // Each case gets a new Board, because results and pin data pile up on the board and would leak
  // into the next case.
  for (const Case& c : cases) {
    Board b;
    b.Part("U1", {{MODEL, "XC6220B331MR"}});
    // VIN is left unwired and has no rule. It is there to show that a pin without a record is
    // still analysed.
    b.Pin("U1", "1", "VIN");
    cUnit* ce = b.Pin("U1", "3", "CE");
    c.wire(b, ce);
    Outcome o = JudgeWith(b, Judge_TOREX);
    // Comparing the whole list also proves that VIN got no record. The assertion is fatal because
    // the next lines read record 0.
    ASSERT_EQ(o.verdicts, V{"CEのIC接続:" + c.judge + ":U1.3[CE]"}) << c.what;
    EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI_SHOSAI), c.details) << c.what;
    EXPECT_EQ(Record(o.results, 0)->GetData(R_CATEGORY), "TOREX");
    EXPECT_EQ(b.Unit("U1")->GetData(stDBHIT), OK);
    // An open pin that was analysed holds "NotHit " with a trailing space, while an untouched one
    // returns plain NotHit. The inequality therefore tells the two apart even though VIN has no
    // path.
    EXPECT_NE(b.Unit("U1.1")->GetData(PATH_TERMS), NotHit) << "every pin is analysed";
  }
}

TEST(RegulatorJudge, OpenOrUnconnectedEnableShowsItsState) {
  Board b;
  b.Part("U1", {{MODEL, "XC6220B331MR"}});
  b.Pin("U1", "3", "CE");
  b.Part("U2", {{MODEL, "XC6220B121MR"}});
  // NonConnect is put into R_TERMS before the judge runs, which marks the pin as deliberately
  // unconnected. It is still judged NG; only the state shown differs from that of the open pin on
  // U1.
  b.Pin("U2", "3", "CE/MODE", {{R_TERMS, NonConnect}});
  Outcome o = JudgeWith(b, Judge_TOREX);
  // The title is made from the pin name without its slash, so CE/MODE becomes CEMODE, while the
  // target keeps the name as written.
  EXPECT_EQ(o.verdicts, (V{"CEのIC接続:NG:U1.3[CE]", "CEMODEのIC接続:NG:U2.3[CE/MODE]"}));
  EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI), "NotHit ");
  EXPECT_NE(Record(o.results, 1)->GetData(R_JOTAI).find("NonConnect.bmp"), std::string::npos);
}

TEST(RegulatorJudge, OnlyMatchedModelsAreTouched) {
  Board b;
  b.Part("U1", {{MODEL, "LM317"}});
  // The pin has a name that the rule would accept, so only the model keeps U1 from being judged.
  cUnit* ce = b.Pin("U1", "3", "CE");
  b.Part("U2", {{MODEL, "XC6220B331MR"}});
  b.Pin("U2", "1", "VIN");
  Outcome o = JudgeWith(b, Judge_TOREX);
  EXPECT_TRUE(o.verdicts.empty());
  EXPECT_EQ(b.Unit("U1")->GetData(stDBHIT), NotHit);
  EXPECT_EQ(ce->GetData(PATH_TERMS), NotHit);
  // stDBHIT records that the part's model was recognised. U2 gets it although its single pin VIN
  // produces no record.
  EXPECT_EQ(b.Unit("U2")->GetData(stDBHIT), OK);
}

// ---- serial flash

TEST(FlashJudge, FullRuleSetOfAnSO8Flash) {
  Board b;
  b.Part("U5", {{MODEL, "M25P16-VMN6TP"}});
  cUnit* ncs = b.Pin("U5", "1", "nCS");
  cUnit* so = b.Pin("U5", "2", "SO");
  cUnit* nwp = b.Pin("U5", "3", "nWP");
  b.Pin("U5", "4", "VSS");
  cUnit* si = b.Pin("U5", "5", "SI");
  cUnit* sclk = b.Pin("U5", "6", "SCLK");
  cUnit* nhold = b.Pin("U5", "7", "nHOLD");
  // nCS is held to two separate rules, a driver and a pull-up, and needs both connections to get
  // two OK records.
  DrivenBy(b, ncs, Out, "U6");
  PullUp(b, ncs, "R1");
  // SO is the flash's output, so the far pin has to be an input; the other driven lines use Out.
  DrivenBy(b, so, In, "U6");
  PullDown(b, nwp, "R2");  // a pull-down alone: no IC drives it
  DrivenBy(b, si, Out, "U6");
  DrivenBy(b, sclk, Out, "U6");
  // nHOLD gets two good levels but only one record. The direct tie is the one named in the
  // details, while R_TERMS keeps both words in the order they were wired.
  TieHigh(b, nhold);
  PullUp(b, nhold, "R3");
  Outcome o = JudgeWith(b, Judge_MEM);
  // Records follow the order of the pins, and within a pin the order of its rules. VSS has no rule
  // and so leaves no gap in the list.
  EXPECT_EQ(o.verdicts, (V{"nCSのIC接続:OK:U5.1[nCS]", "nCSのPullUp接続:OK:U5.1[nCS]", "SOのIC接続:OK:U5.2[SO]",
                           "nWPのIC接続:NG:U5.3[nWP]", "nWPのPullDown接続:OK:U5.3[nWP]",
                           "SIのIC接続:OK:U5.5[SI]", "SCLKのIC接続:OK:U5.6[SCLK]",
                           "nHOLDのIC接続:OK:U5.7[nHOLD]"}));
  EXPECT_EQ(Record(o.results, 7)->GetData(R_JOTAI_SHOSAI), "DirectHパス１本あり。正常。");
  EXPECT_EQ(nhold->GetData(R_TERMS), "DirectH PU");
  // The trailing space shows that VSS was analysed and found open, not passed over.
  EXPECT_EQ(b.Unit("U5.4")->GetData(PATH_TERMS), "NotHit ");
}

TEST(FlashJudge, FourPinSetAndExactNames) {
  Board b;
  b.Part("U7", {{MODEL, "EPCS16SI8N"}});
  // The name also serves as the pin number, giving keys such as U7.nCS. The last two names check
  // the match: NCS differs only in case and DQ2_nWP merely contains a rule name, and neither may
  // get a record.
  for (const char* n : {"nCS", "SCLK", "SI", "SO", "nHOLD", "nWP", "NCS", "DQ2_nWP"}) b.Pin("U7", n, n);
  b.Part("U8", {{MODEL, "W25Q16"}});
  b.Pin("U8", "1", "nCS");
  Outcome o = JudgeWith(b, Judge_MEM);
  // This model has four rules, one per line. Unlike the M25P16 boards, its nCS gets no pull-up
  // record, and nHOLD and nWP are not judged.
  EXPECT_EQ(o.verdicts, (V{"nCSのIC接続:NG:U7.nCS[nCS]", "SCLKのIC接続:NG:U7.SCLK[SCLK]",
                           "SIのIC接続:NG:U7.SI[SI]", "SOのIC接続:NG:U7.SO[SO]"}));
  EXPECT_EQ(b.Unit("U7.nHOLD")->GetData(PATH_TERMS), "NotHit ");  // analysed all the same
  // Plain NotHit, without the space: W25Q16 is not a model this judge takes, so its pin was never
  // analysed.
  EXPECT_EQ(b.Unit("U8.1")->GetData(PATH_TERMS), NotHit);
}

TEST(FlashJudge, TheFarPartCountsByItsLettersUAsICAndNeverAsItself) {
  // The far end of SI: a driver of some letters, or the flash's own SO.
  struct Case {
    // Shown only when an expectation fails, to tell which row it was.
    const char* wiring;
    const char* far_letters;  // null: the flash's own SO
    const char* verdict;
    const char* details;
    // The expected end words. In the last row the word is a normal io-IC, yet the verdict is NG:
    // the path ends on the flash itself, so it is shown but not counted.
    const char* terms;
  } cases[] = {
      {"driven by an IC", RT_IC, "SIのIC接続:OK:U5.5[SI]", "o-ICパス１本あり。正常。", "o-IC|X6.9[MOSI]"},
      {"driven by a U part", RT_U, "SIのIC接続:OK:U5.5[SI]", "o-ICパス１本あり。正常。", "o-U|X6.9[MOSI]"},
      {"driven by a part of other letters", "FPGA", "SIのIC接続:NG:U5.5[SI]", "o-IC|io-IC異常！", "NM"},
      {"wired to its own SO", nullptr, "SIのIC接続:NG:U5.5[SI]", "o-IC|io-IC異常！", "io-IC|U5.2[SO]"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* flash = b.Part("U5", {{MODEL, "M25P16-VMN6TP"}});
    // SI is bidirectional here, as is SO in the loop case, so direction alone could not rule out
    // the flash's own pin.
    cUnit* si = b.Pin("U5", "5", "SI", {{IO, IO}});
    if (c.far_letters) {
      b.Part("X6", {{RTYPE, c.far_letters}});
      b.Direct(si, b.Net("MOSI"), b.Pin("X6", "9", "MOSI", {{IO, Out}}));
    } else {
      // The path leaves the flash by SI and comes back to it by SO. SO is created after SI, which
      // keeps the SI record at index 0; its own record follows, so the number of verdicts differs
      // between the cases.
      b.Path({flash, si, b.Net("LOOP"), b.Pin("U5", "2", "SO", {{IO, IO}}), flash});
    }
    Outcome o = JudgeWith(b, Judge_MEM);
    ASSERT_FALSE(o.verdicts.empty()) << c.wiring;
    EXPECT_EQ(o.verdicts[0], c.verdict) << c.wiring;  // SI is the first pin
    EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI_SHOSAI), c.details) << c.wiring;
    // The pages show every end as it is written.
    EXPECT_EQ(si->GetData(R_TERMS), c.terms) << c.wiring;
  }
}

TEST(FlashJudge, AFarPinsNameHoldsNoEndWord) {
  // The far pin's KEY and NAME stand in its end word after "|"; "CPU_CS",
  // "INPUT3" and "PUSH" hold the letters PU, and are no pull-up.
  struct Case {
    const char* pin;
    const char* far_name;
    // Adds a real pull-up beside the misleading name, to show that the rule can still pass with
    // such a name on the line.
    bool pulled_up;
    // One of the verdicts expected for the pin, not all of them. The two nWP rows have the same
    // wiring because each checks a different record of it.
    const char* verdict;
  } cases[] = {
      {"nCS", "CPU_CS", false, "nCSのPullUp接続:NG:U5.1[nCS]"},
      {"nCS", "INPUT3", false, "nCSのPullUp接続:NG:U5.1[nCS]"},
      {"nCS", "CPU_CS", true, "nCSのPullUp接続:OK:U5.1[nCS]"},
      // Not taken for pulled up, nWP is judged as driven by the IC instead.
      {"nWP", "PUSH", false, "nWPのIC接続:OK:U5.1[nWP]"},
      {"nWP", "PUSH", false, "nWPのPullDown接続:NG:U5.1[nWP]"},
  };
  for (const Case& c : cases) {
    Board b;
    b.Part("U5", {{MODEL, "M25P16-VMN6TP"}});
    cUnit* pin = b.Pin("U5", "1", c.pin);
    // The resulting end word looks like o-IC|IC6.9[CPU_CS]. A search for "PU" through the whole
    // word would hit inside the name, so only the part before "|" may decide.
    b.Direct(pin, b.Net("S1"), b.Pin("IC6", "9", c.far_name, {{IO, Out}}));
    if (c.pulled_up) b.Through(pin, "R1", b.High("+3V3"));
    Outcome o = JudgeWith(b, Judge_MEM);
    // A pin gives more than one record, so the expected verdict is searched for and not read at a
    // fixed index.
    bool found = false;
    for (const std::string& v : o.verdicts) found = found || v == c.verdict;
    EXPECT_TRUE(found) << c.verdict << " for " << c.far_name << (c.pulled_up ? " with a pull-up" : "");
  }
}

TEST(FlashJudge, BusLinesCountAnFpgaEndOnlyAtThePartnerFunction) {
  // The flash's SCLK, from the FPGA pin `fpga_pin` of a part of `model`.
  // The FPGAs' clock and select pins are both IO pins.
  struct Case {
    const char* wiring;
    // Decides whether the role of the far pin can be looked up at all. For XYZ123 it cannot, so a
    // pin named CSO passes on its io-IC word alone.
    const char* model;
    const char* fpga_pin;  // "" leaves the pin unnamed
    const char* cfg_func;  // "" none
    // The value for IMP: "1" is a fitted part, "0" one that is not fitted.
    const char* imp;
    const char* judge;
    // Three kinds of text are told apart: a normal path, a path to a pin of the wrong role, which
    // is named, and a path whose far role is unknown, which adds a note without changing the
    // verdict.
    const char* details;
  } cases[] = {
      {"Spartan-6 CCLK", "XC6SLX9-2TQG144C", XSprtnVI::PIN_CCLK, "", "1", OK, "io-ICパス１本あり。正常。"},
      {"Cyclone III DCLK named but without its function", "EP3C10E144C8N", "DCLK", "", "1", OK,
       "io-ICパス１本あり。正常。"},
      {"Spartan-6 CSO_B", "XC6SLX9-2TQG144C", XSprtnVI::PIN_CSO_B, "", "1", NG,
       "o-IC|io-ICパスの接続先が役割の違う端子です(U6.9[IO_L65N_CSO_B_2])。異常！"},
      {"a Spartan-6 user I/O", "XC6SLX9-2TQG144C", "IO_L83P_3", "", "1", NG,
       "o-IC|io-ICパスの接続先が役割の違う端子です(U6.9[IO_L83P_3])。異常！"},
      {"Cyclone III DCLK", "EP3C10E144C8N", "DCLK", ACycIII::CFG_DCLK, "1", OK, "io-ICパス１本あり。正常。"},
      {"Cyclone III nCSO", "EP3C10E144C8N", "FLASH_nCE[COMMA] nCSO", ACycIII::CFG_FLASH_nCE_nCSO, "1", NG,
       "o-IC|io-ICパスの接続先が役割の違う端子です(U6.9[FLASH_nCE[COMMA] nCSO])。異常！"},
      // Left to the words, which count one path: the page says the role is
      // not known.
      {"an unnamed pin of a Spartan-6", "XC6SLX9-2TQG144C", "", "", "1", OK,
       "io-ICパス１本あり。正常。接続先の端子の役割は不明です(U6.9)。"},
      // Whatever data its pin carries, a part not fitted drives nothing.
      {"CCLK of a Spartan-6 not fitted", "XC6SLX9-2TQG144C", XSprtnVI::PIN_CCLK, "", "0", NG,
       "o-IC|io-IC異常！接続先の端子の役割は不明です(U6.9)。"},
      {"a pin named CCLK of a part no FPGA table knows", "XYZ123", "CSO", "", "1", OK, "io-ICパス１本あり。正常。"},
  };
  for (const Case& c : cases) {
    Board b;
    b.Part("U5", {{MODEL, "M25P16-VMN6TP"}});
    cUnit* sclk = b.Pin("U5", "6", "SCLK", {{IO, In}});
    b.Part("U6", {{MODEL, c.model}, {IMP, c.imp}});
    // The far pin is IO in every row, so the end word is the same io-IC each time. A difference
    // between rows for fitted parts comes from the model, the pin name or the function.
    cUnit* far = b.Pin("U6", "9", c.fpga_pin, {{IO, IO}});
    // Without a function the field stays unset, not set to an empty string, which a judge could
    // treat differently.
    if (*c.cfg_func) far->SetData(CFG_FUNC, c.cfg_func);
    b.Direct(sclk, b.Net("CCLK"), far);
    Outcome o = JudgeWith(b, Judge_MEM);
    // SCLK is the flash's only pin on this board and has one rule, so a second record would mean
    // that the far part was judged too.
    ASSERT_EQ(o.verdicts.size(), 1u) << c.wiring;
    EXPECT_EQ(o.verdicts[0], std::string("SCLKのIC接続:") + c.judge + ":U5.6[SCLK]") << c.wiring;
    EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI_SHOSAI), c.details) << c.wiring;
  }
}

// ---- Cyclone III

struct Fpga {
  // Set `part` before the first call of Pin, which reads the part's key through it. The part
  // belongs to the board, and the pointer is good only as long as the board is.
  Board b;
  cUnit* part = nullptr;
  cUnit* Pin(const std::string& n, const std::string& name, const std::string& cfg = "") {
    cUnit* p = b.Pin(part->GetData(KEY), n, name);
    // An empty `cfg` leaves CFG_FUNC unset; the record target then shows it as NotHit, as in
    // U4.21[nCE/NotHit].
    if (!cfg.empty()) p->SetData(CFG_FUNC, cfg);
    return p;
  }
};

TEST(CycloneIIIJudge, ConfigurationPinsInSchemeAS) {
  Fpga f;
  f.part = f.b.Part("U4", {{MODEL, "EP3C10E144C8N"}, {ACycIII_ConfigMode, "AS"}});
  PullUp(f.b, f.Pin("14", "nCONFIG"), "R10");
  // One pin matched twice: by its name for the JTAG rule and by its function for DATA[0]. The
  // pull-up satisfies the first, but no IC drives the pin, so the second is NG.
  cUnit* tdi = f.Pin("15", "TDI", "DATA0");
  PullUp(f.b, tdi, "R11");
  TieLow(f.b, f.Pin("21", "nCE"));
  f.Pin("8", "FLASH_nCE[COMMA] nCSO");
  f.Pin("9", "nOE", "FLASH_nCE[COMMA] nCSO");  // found by NAME in AS: no result
  // DCLK1 must not be taken for DCLK, so it gets no record.
  f.Pin("12", "DCLK1");
  Outcome o = JudgeWith(f.b, Judge_ACycIII);
  // Five pin records and one record for each of the eight banks. The bank records come last, so
  // index 5 is BANK1.
  ASSERT_EQ(o.verdicts.size(), 5u + 8u);
  EXPECT_EQ(V(o.verdicts.begin(), o.verdicts.begin() + 5),
            (V{"Config：nCONFIGのPullUp:OK:U4.14[nCONFIG/NotHit]", "JTAG：TDIのPullUp接続:OK:U4.15[TDI/DATA0]",
               "AS：DATA[0]接続:NG:U4.15[TDI/DATA0]", "Config：nCE接続:OK:U4.21[nCE/NotHit]",
               "AS：nCSO接続:NG:U4.8[FLASH_nCE[COMMA] nCSO/NotHit]"}));
  EXPECT_EQ(o.verdicts[5], "BANK1電圧判定:NG:BANK1");
  EXPECT_EQ(Record(o.results, 3)->GetData(R_JOTAI_SHOSAI), "DirectLパス１本あり。正常。");
  EXPECT_NE(f.part->GetData(stBANKVOLT), NotHit);
}

TEST(CycloneIIIJudge, SchemeRulesDependOnTheExactScheme) {
  struct Case {
    std::string mode;
    // Titles expected ahead of the bank records, in the order in which the pins are added below.
    // Scheme names are matched by case, so "as" gives none, just like an unset scheme.
    V mode_titles;
  } cases[] = {
      {"AS", {"Config：nCE接続", "AS：DATA[0]接続"}},
      {"PS", {"PS：DATA[0]接続"}},
      {"AP", {"AP：DATA[*]接続", "AP：DATA[*]接続", "AP：FLASH_nCE接続", "AP：PADD[*]接続"}},
      {"as", {}},
      {"PP", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Fpga f;
    f.part = f.b.Part("U4", {{MODEL, "EP3C10E144C8N"}});
    // The empty mode stands for a part whose scheme was never set.
    if (!c.mode.empty()) f.part->SetData(ACycIII_ConfigMode, c.mode);
    f.Pin("21", "nCE");
    f.Pin("13", "IO", "DATA0");
    f.Pin("30", "IO", "DATA7");
    // DATA16 and, further down, PADD24 lie just past the ends of the AP buses. DATA7 and PADD23
    // get records, these two do not.
    f.Pin("31", "IO", "DATA16");
    // Here the function carries the signal and the name is only IO. AP finds it by function; AS
    // looks for nCSO by name and so gives no record.
    f.Pin("8", "IO", "FLASH_nCE[COMMA] nCSO");
    f.Pin("40", "IO", "PADD23");
    f.Pin("41", "IO", "PADD24");
    Outcome o = JudgeWith(f.b, Judge_ACycIII);
    V titles;
    // Stops before the eight bank records. Writing i + 8 < size() avoids size() - 8, which would
    // wrap to a huge value for a shorter list. With AS there are 10 records, so i takes 0 and 1.
    for (size_t i = 0; i + 8 < o.verdicts.size(); ++i) titles.push_back(Record(o.results, int(i))->GetData(R_TITLE));
    EXPECT_EQ(titles, c.mode_titles) << c.mode;
    // The bank records are there in every scheme, and also when none is set.
    EXPECT_EQ(o.verdicts.size(), c.mode_titles.size() + 8) << c.mode;
  }
}

// The IO that the pin assignment gives a flash pin from the flash's own table.
std::string FlashIO(const PinDefTable& table, const std::string& name) {
  for (const PinDefRow& row : table)
    if (name == row.name) return row.io;
  // A name that is not in the table yields NotHit, which is then stored as the pin's IO.
  return NotHit;
}

// An FPGA pin of a configuration line to its flash, with what makes it one.
struct FlashLine {
  const char* model;
  const char* mode_key;
  const char* mode;
  const char* number;
  const char* name;
  // "" leaves CFG_FUNC unset. Some lines are found by name and need no function, others are named
  // just IO and are found by function alone.
  const char* cfg_func;
  void (*judge)(cObjectList*, const cPathIndex&, cUnitList*);
  int record;  // the Spartan-6 judge gives its mode record first
  const char* title;
  // The Cyclone III judge writes KEY[NAME/CFG_FUNC], the Spartan-6 judge KEY[NAME].
  const char* target;
};
const FlashLine kASDO = {"EP3C10E144C8N", ACycIII_ConfigMode, "AS", "6", "DATA1[COMMA] ASDO", "", Judge_ACycIII, 0,
                        "AS：ASDO接続", "U4.6[DATA1[COMMA] ASDO/NotHit]"};
const FlashLine kDATA0 = {"EP3C10E144C8N", ACycIII_ConfigMode, "AS", "13", "DATA0", "DATA0", Judge_ACycIII, 0,
                         "AS：DATA[0]接続", "U4.13[DATA0/DATA0]"};
const FlashLine kDCLK = {"EP3C10E144C8N", ACycIII_ConfigMode, "AS", "12", "DCLK", "DCLK", Judge_ACycIII, 0,
                         "AS：DCLK接続", "U4.12[DCLK/DCLK]"};
// In AS this line is found by its name; the AP line on the same pin below is named IO and found by
// its function.
const FlashLine kNCSO = {"EP3C10E144C8N", ACycIII_ConfigMode, "AS", "8", "FLASH_nCE[COMMA] nCSO", "", Judge_ACycIII,
                         0, "AS：nCSO接続", "U4.8[FLASH_nCE[COMMA] nCSO/NotHit]"};
const FlashLine kMOSI = {"XC6SLX9-2TQG144C", XSprtnVI_ConfigMode, "MasterSerial", "64", XSprtnVI::PIN_MOSI, "",
                        Judge_XSprtnVI, 1, "MSerial：MOSIのIC接続", "U4.64[IO_L3N_MOSI_CSI_B_MISO0_2]"};
const FlashLine kDIN = {"XC6SLX9-2TQG144C", XSprtnVI_ConfigMode, "MasterSerial", "65", XSprtnVI::PIN_DIN, "",
                       Judge_XSprtnVI, 1, "MSerial：DINのIC接続", "U4.65[IO_L3P_D0_DIN_MISO_MISO1_2]"};

// The pins of a parallel flash as the configuration flash database names
// them: its clock, enables, reset and address pins are all inputs.
constexpr PinDefRow kParallelFlashRows[] = {
    {"CLK", In, SIG, "", "", ""}, {"nCE", In, SIG, "", "", ""},  {"nOE", In, SIG, "", "", ""},
    {"nADV", In, SIG, "", "", ""}, {"nRST", In, SIG, "", "", ""}, {"A1", In, SIG, "", "", ""},
    {"DQ0", IO, SIG, "", "", ""},
};
constexpr PinDefTable kParallelFlash{kParallelFlashRows};
const FlashLine kAPDCLK = {"EP3C10E144C8N", ACycIII_ConfigMode, "AP", "12", "DCLK", "DCLK", Judge_ACycIII, 0,
                           "AP：DCLK接続", "U4.12[DCLK/DCLK]"};
const FlashLine kAPnCE = {"EP3C10E144C8N", ACycIII_ConfigMode, "AP", "8", "IO", "FLASH_nCE[COMMA] nCSO",
                          Judge_ACycIII, 0, "AP：FLASH_nCE接続", "U4.8[IO/FLASH_nCE[COMMA] nCSO]"};
const FlashLine kAPPADD = {"EP3C10E144C8N", ACycIII_ConfigMode, "AP", "30", "IO", "PADD3", Judge_ACycIII, 0,
                           "AP：PADD[*]接続", "U4.30[IO/PADD3]"};
const FlashLine kAPDATA = {"EP3C10E144C8N", ACycIII_ConfigMode, "AP", "31", "IO", "DATA3", Judge_ACycIII, 0,
                           "AP：DATA[*]接続", "U4.31[IO/DATA3]"};

TEST(FpgaJudges, ConfigurationLinesByTheFlashPinsRoles) {
  // ASDO and MOSI send data into the flash, DATA0 and DIN take it out. The
  // flash tables give SI and SO (DQ0 and DQ1) alike as "IO", and SCLK and
  // nCS alike as inputs: only the pin's role tells the right end from the
  // swapped one, and a line that reaches the right pin and another of the
  // same flash is wrong too. A part that no flash table knows is judged by
  // the words alone.
  struct Case {
    const char* wiring;
    // Chooses the FPGA, its mode, the pin and the judge to run. Each board has only this one FPGA
    // pin, so its record is the first, after the mode record if there is one.
    const FlashLine* line;
    // Supplies only the IO of the flash pins on the board. It may be null when there are no flash
    // pins, since it is read only inside the loop over them.
    const PinDefTable* flash_table;
    // What the judge uses to recognise the flash. XYZ123 with a known table gives the same end
    // words but no roles: one SO passes for ASDO, and SI with SO fails for having two paths,
    // without naming a wrong pin.
    const char* flash_model;
    std::vector<const char*> flash_pins;  // none leaves the FPGA pin open
    // Matters most for MOSI, whose rule asks for a word with _R_: straight to SI is NG although
    // the role is right. DATA0 passes either way.
    bool series_resistor;
    const char* judge;
    // A wrong role names the offending pin and takes precedence over the path count. With SI and
    // SO both on ASDO, the text blames U5.2, the SO, and not the number of paths.
    const char* details;
  } cases[] = {
      {"ASDO to M25P16 SI", &kASDO, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SI}, false,
       OK, "io-ICパス１本あり。正常。"},
      {"ASDO to N25Q DQ0", &kASDO, &MEM::PinDefTable_quad, "N25Q032A13ESE40F", {MEM::PIN_DQ0}, false,
       OK, "io-ICパス１本あり。正常。"},
      {"ASDO to M25P16 SO", &kASDO, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SO}, false,
       NG, "i-IC|io-ICパスの接続先が役割の違う端子です(U5.1[SO])。異常！"},
      {"ASDO to N25Q DQ1", &kASDO, &MEM::PinDefTable_quad, "N25Q032A13ESE40F", {MEM::PIN_DQ1}, false,
       NG, "i-IC|io-ICパスの接続先が役割の違う端子です(U5.1[DQ1])。異常！"},
      {"ASDO to M25P16 SI and SO", &kASDO, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SI, MEM::PIN_SO},
       false, NG, "i-IC|io-ICパスの接続先が役割の違う端子です(U5.2[SO])。異常！"},
      {"ASDO to N25Q DQ0 and DQ1", &kASDO, &MEM::PinDefTable_quad, "N25Q032A13ESE40F",
       {MEM::PIN_DQ0, MEM::PIN_DQ1}, false, NG, "i-IC|io-ICパスの接続先が役割の違う端子です(U5.2[DQ1])。異常！"},
      {"ASDO to M25P16 SI and SCLK", &kASDO, &MEM::PinDefTable_basic, "M25P16-VMN6TP",
       {MEM::PIN_SI, MEM::PIN_SCLK}, false, NG, "i-IC|io-ICパスの接続先が役割の違う端子です(U5.2[SCLK])。異常！"},
      {"ASDO to a pin named SO of a part no flash table knows", &kASDO, &MEM::PinDefTable_basic, "XYZ123",
       {MEM::PIN_SO}, false, OK, "io-ICパス１本あり。正常。"},
      {"ASDO to pins named SI and SO of a part no flash table knows", &kASDO, &MEM::PinDefTable_basic, "XYZ123",
       {MEM::PIN_SI, MEM::PIN_SO}, false, NG, "i-IC|io-IC異常！"},
      {"ASDO open", &kASDO, nullptr, "", {}, false, NG,
       "i-IC|io-IC異常！"},
      {"DATA0 through 25 ohm from M25P16 SO", &kDATA0, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SO},
       true, OK, "o-ICパス１本あり。正常。"},
      {"DATA0 through 25 ohm from M25P16 SI", &kDATA0, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SI},
       true, NG, "o-ICパスの接続先が役割の違う端子です(U5.1[SI])。異常！"},
      {"DATA0 from N25Q DQ1", &kDATA0, &MEM::PinDefTable_quad, "N25Q032A13ESE40F", {MEM::PIN_DQ1}, false,
       OK, "o-ICパス１本あり。正常。"},
      {"DATA0 from N25Q DQ0", &kDATA0, &MEM::PinDefTable_quad, "N25Q032A13ESE40F", {MEM::PIN_DQ0}, false,
       NG, "o-ICパスの接続先が役割の違う端子です(U5.1[DQ0])。異常！"},
      {"DATA0 from a pin named SI of a part no flash table knows", &kDATA0, &MEM::PinDefTable_basic, "XYZ123",
       {MEM::PIN_SI}, false, OK, "o-ICパス１本あり。正常。"},
      {"DCLK to M25P16 SCLK", &kDCLK, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SCLK}, false, OK,
       "i-ICパス１本あり。正常。"},
      {"DCLK to M25P16 nCS", &kDCLK, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_nCS}, false, NG,
       "i-ICパスの接続先が役割の違う端子です(U5.1[nCS])。異常！"},
      {"nCSO to M25P16 nCS", &kNCSO, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_nCS}, false, OK,
       "i-ICパス１本あり。正常。"},
      {"nCSO to M25P16 SCLK", &kNCSO, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SCLK}, false, NG,
       "i-ICパスの接続先が役割の違う端子です(U5.1[SCLK])。異常！"},
      {"MOSI through 33 ohm to M25P16 SI", &kMOSI, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SI}, true,
       OK, "_R_io-ICパス１本あり。正常。"},
      {"MOSI straight to M25P16 SI", &kMOSI, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SI}, false,
       NG, "_R_io-IC|_R_o-IC異常！"},
      {"MOSI through 33 ohm to M25P16 SO", &kMOSI, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SO}, true,
       NG, "_R_io-IC|_R_o-ICパスの接続先が役割の違う端子です(U5.1[SO])。異常！"},
      {"DIN through 33 ohm from M25P16 SO", &kDIN, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SO}, true,
       OK, "_R_io-ICパス１本あり。正常。"},
      {"DIN through 33 ohm from M25P16 SI", &kDIN, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SI}, true,
       NG, "_R_io-IC|_R_o-ICパスの接続先が役割の違う端子です(U5.1[SI])。異常！"},
      // In AP mode, of a parallel flash that the configuration flash
      // families know, and of a part they do not.
      {"AP DCLK to PC28F CLK", &kAPDCLK, &kParallelFlash, "PC28F256P30BFE", {"CLK"}, false, OK,
       "i-ICパス１本あり。正常。"},
      {"AP DCLK to PC28F nCE", &kAPDCLK, &kParallelFlash, "PC28F256P30BFE", {"nCE"}, false, NG, "i-ICパスの接続先が役割の違う端子です(U5.1[nCE])。異常！"},
      {"AP DCLK to a pin named nCE of a part the families do not know", &kAPDCLK, &kParallelFlash, "XYZ123", {"nCE"},
       false, OK, "i-ICパス１本あり。正常。"},
      {"AP FLASH_nCE to PC28F nCE", &kAPnCE, &kParallelFlash, "PC28F256P30BFE", {"nCE"}, false, OK,
       "i-ICパス１本あり。正常。"},
      {"AP FLASH_nCE to PC28F nOE", &kAPnCE, &kParallelFlash, "PC28F256P30BFE", {"nOE"}, false, NG,
       "i-ICパスの接続先が役割の違う端子です(U5.1[nOE])。異常！"},
      {"AP PADD3 to PC28F A1", &kAPPADD, &kParallelFlash, "PC28F256P30BFE", {"A1"}, false, OK,
       "i-ICパス１本あり。正常。"},
      {"AP PADD3 to PC28F nADV", &kAPPADD, &kParallelFlash, "PC28F256P30BFE", {"nADV"}, false, NG,
       "i-ICパスの接続先が役割の違う端子です(U5.1[nADV])。異常！"},
      {"AP DATA3 to PC28F DQ0", &kAPDATA, &kParallelFlash, "PC28F256P30BFE", {"DQ0"}, false, OK,
       "io-ICパス１本あり。正常。"},
      // A flash of the other kind has no pin of the line's role.
      {"AP DCLK to M25P16 SCLK", &kAPDCLK, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {MEM::PIN_SCLK}, false, NG,
       "i-ICパスの接続先が役割の違う端子です(U5.1[SCLK])。異常！"},
      {"ASDO to PC28F DQ0", &kASDO, &kParallelFlash, "PC28F256P30BFE", {"DQ0"}, false, NG,
       "i-IC|io-ICパスの接続先が役割の違う端子です(U5.1[DQ0])。異常！"},
      // A pin that no table names may be any pin: the words decide.
      {"ASDO to an unnamed pin of M25P16", &kASDO, &MEM::PinDefTable_basic, "M25P16-VMN6TP", {""}, false, NG,
       "i-IC|io-IC異常！接続先の端子の役割は不明です(U5.1)。"},
  };
  for (const Case& c : cases) {
    Fpga f;
    f.part = f.b.Part("U4", {{MODEL, c.line->model}, {c.line->mode_key, c.line->mode}});
    cUnit* line = f.Pin(c.line->number, c.line->name, c.line->cfg_func);
    // With no flash pins the board has no flash either, so the FPGA pin is truly open.
    if (!c.flash_pins.empty()) f.b.Part("U5", {{MODEL, c.flash_model}});
    int number = 0;
    for (const char* name : c.flash_pins) {
      // Numbers follow the order of the list, so {SI, SO} become U5.1 and U5.2; the expected
      // details rely on this.
      cUnit* far = f.b.Pin("U5", std::to_string(++number), name, {{IO, FlashIO(*c.flash_table, name)}});
      // R1 and its nets have fixed names, so a row with the resistor should list a single flash
      // pin. Without it, all listed pins share the net DATA, which is how one line reaches two
      // pins.
      if (c.series_resistor)
        f.b.Path({f.part, line, f.b.Net("NEAR"), f.b.Pin("R1", "1"), f.b.Unit("R1"), f.b.Pin("R1", "2"),
                  f.b.Net("FAR"), far, f.b.Unit("U5")});
      else
        f.b.Direct(line, f.b.Net("DATA"), far);
    }
    Outcome o = JudgeWith(f.b, c.line->judge);
    // Fatal, so that a judge giving too few records fails here and is not read past the end of the
    // list.
    ASSERT_GT(o.verdicts.size(), size_t(c.line->record)) << c.wiring;
    EXPECT_EQ(o.verdicts[c.line->record], std::string(c.line->title) + ":" + c.judge + ":" + c.line->target)
        << c.wiring;
    EXPECT_EQ(Record(o.results, c.line->record)->GetData(R_JOTAI_SHOSAI), c.details) << c.wiring;
  }
}

TEST(FpgaJudges, ALineBackToItsOwnPartReachesNoDevice) {
  // ASDO on the net behind DATA0's series resistor, no flash: each pin's only
  // end is the other pin of the same FPGA. The path words still show it.
  Fpga f;
  // The scheme is AS, so both ASDO and DATA0 have rules and each is judged from its own side of
  // the same path.
  f.part = f.b.Part("U4", {{MODEL, "EP3C10E144C8N"}, {ACycIII_ConfigMode, "AS"}});
  cUnit* asdo = f.Pin("6", "DATA1[COMMA] ASDO");
  asdo->SetData(IO, Out);
  cUnit* data0 = f.Pin("13", "DATA0", "DATA0");
  data0->SetData(IO, In);
  // A single path is enough for both pins: it is found from either end.
  f.b.Path({f.part, data0, f.b.Net("DATA0_A"), f.b.Pin("R4", "1"), f.b.Unit("R4"), f.b.Pin("R4", "2"),
            f.b.Net("FLASH_SO_A"), asdo, f.part});
  Outcome o = JudgeWith(f.b, Judge_ACycIII);
  ASSERT_GE(o.verdicts.size(), 2u);
  EXPECT_EQ(V(o.verdicts.begin(), o.verdicts.begin() + 2),
            (V{"AS：ASDO接続:NG:U4.6[DATA1[COMMA] ASDO/NotHit]", "AS：DATA[0]接続:NG:U4.13[DATA0/DATA0]"}));
  // The word gives the direction of the far end: ASDO sees DATA0, an input, as i-IC, and DATA0
  // sees ASDO, an output, as o-IC. The _R_ comes from R4 in between. Both words would suit the
  // rules, yet both verdicts are NG.
  EXPECT_EQ(asdo->GetData(R_TERMS), "_R_i-IC|U4.13[DATA0]");
  EXPECT_EQ(data0->GetData(R_TERMS), "_R_o-IC|U4.6[DATA1[COMMA] ASDO]");
}

TEST(CycloneIIIJudge, BankRecordsFollowThePinRecords) {
  Fpga f;
  f.part = f.b.Part("U4", {{MODEL, "EP3C10E144C8N"}, {ACycIII_ConfigMode, "AS"}});
  f.Pin("4", "VCCIO1", "")->SetData(BANK, "B1");
  // SIG set to POW makes this the supply pin of the bank, and its jVOLT is the voltage the bank is
  // fed with.
  f.b.Unit("U4.4")->SetData(SIG, POW);
  f.b.Unit("U4.4")->SetData(jVOLT, "3.3");
  cUnit* io = f.Pin("3", "IO");
  io->SetData(BANK, "B1");
  // The I/O pin sits at the same 3.3 as the supply, which makes bank 1 OK. Banks without any
  // voltage are NG in the other tests.
  io->SetData(jVOLT, "3.3");
  Outcome o = JudgeWith(f.b, Judge_ACycIII);
  // Neither pin has a configuration rule, so the first record is already that of bank 1.
  EXPECT_EQ(o.verdicts.front(), "BANK1電圧判定:OK:BANK1");
  // All eight banks are always listed; one without a voltage keeps its label with nothing after
  // the colon.
  EXPECT_EQ(f.part->GetData(stBANKVOLT), "BANK1:[3.3] BANK2: BANK3: BANK4: BANK5: BANK6: BANK7: BANK8: ");
}

TEST(CycloneIIIJudge, OtherModelsAndNetsAreLeftAlone) {
  Board b;
  b.Part("U4", {{MODEL, "EP4CE6"}});
  cUnit* p = b.Pin("U4", "14", "nCONFIG");
  // A net whose key looks like the start of a matching model. Only parts are to be compared with
  // the family, so it must cause nothing.
  b.Net("EP3C");
  Outcome o = JudgeWith(b, Judge_ACycIII);
  EXPECT_TRUE(o.verdicts.empty());
  EXPECT_EQ(p->GetData(PATH_TERMS), NotHit);
}

// ---- Spartan-6

TEST(Spartan6Judge, ModeRecordPinRulesModeRulesThenBanks) {
  Fpga f;
  f.part = f.b.Part("U6", {{MODEL, "XC6SLX9-2TQG144C"},
                           {XSprtnVI_ConfigMode, "MasterSelectMAP"},
                           {XSprtnVI_ConfigMode_description, "M1=L M0=L"}});
  // Names are compared whole: this one is CCLK's name in the table, while the pin named plain CCLK
  // further down gets no record.
  cUnit* cclk = f.Pin("70", "IO_L1P_CCLK_2");
  PullUp(f.b, cclk, "R20");
  cUnit* done = f.Pin("72", "DONE_2");
  PullUp(f.b, done, "R21");
  // The far pin is an input, so DONE drives it. This is the record that the SelectMAP mode adds to
  // the pull-up rule for DONE.
  DrivenBy(f.b, done, In, "U8");
  cUnit* tdi = f.Pin("110", "TDI");
  // TDI reaches the connector through R22 and TMS directly; both count as a connector path.
  f.b.Path({f.part, tdi, f.b.Net("NTDI"), f.b.Pin("R22", "1"), f.b.Unit("R22"), f.b.Pin("R22", "2"),
            f.b.Net("NTDI2"), f.b.Pin("J5", "3", "TDI", {{IO, IO}}), f.b.Unit("J5")});
  cUnit* tms = f.Pin("109", "TMS");
  f.b.Direct(tms, f.b.Net("NTMS"), f.b.Pin("J5", "5", "TMS", {{IO, In}}));
  f.Pin("71", "CCLK");
  // MOSI has a rule in MasterSerial only, so it stays without a record in this mode.
  f.Pin("65", "IO_L3N_MOSI_CSI_B_MISO0_2");
  Outcome o = JudgeWith(f.b, Judge_XSprtnVI);
  // The mode record comes first and is a Warning that names the part and not a pin. CCLK has
  // separate pull-up and pull-down rules, so one resistor gives an OK and an NG. Bank titles count
  // from 1 and their targets from 0, and this package has four.
  EXPECT_EQ(o.verdicts, (V{"コンフィグモード:Warning:U6", "CCLKのPU接続:OK:U6.70[IO_L1P_CCLK_2]",
                           "CCLKのPD接続:NG:U6.70[IO_L1P_CCLK_2]", "DONEのPU接続:OK:U6.72[DONE_2]",
                           "MSelMAP：DONEのIC接続:OK:U6.72[DONE_2]", "JTAG：TDIのCN接続:OK:U6.110[TDI]",
                           "JTAG：TMSのCN接続:OK:U6.109[TMS]", "BANK1電圧判定:NG:BANK0",
                           "BANK2電圧判定:NG:BANK1", "BANK3電圧判定:NG:BANK2", "BANK4電圧判定:NG:BANK3"}));
  EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI), "MasterSelectMAP");
  EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI_SHOSAI), "M1=L M0=L");
}

TEST(Spartan6Judge, ModeRulesOfEachMode) {
  struct Case {
    std::string mode;
    V mode_titles;
  } cases[] = {
      {"MasterSerial", {"MSerial：DINのIC接続", "MSerial：MOSIのIC接続"}},
      {"MasterSelectMAP", {"MSelMAP：DONEのIC接続"}},
      {"SlaveSerial", {"SSerial：DINのIC接続", "SSerial：DONEのIC接続"}},
      {"SlaveSelectMAP", {"SSelMAP：DONEのIC接続"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Fpga f;
    f.part = f.b.Part("U6", {{MODEL, "XC6SLX45-FGG676"}});
    if (!c.mode.empty()) f.part->SetData(XSprtnVI_ConfigMode, c.mode);
    f.Pin("1", "IO_L3P_D0_DIN_MISO_MISO1_2");
    f.Pin("2", "IO_L3N_MOSI_CSI_B_MISO0_2");
    f.Pin("3", "DONE_2");
    Outcome o = JudgeWith(f.b, Judge_XSprtnVI);
    V titles;
    // Starting at the second element skips the mode record, which is given even when no mode is
    // set. The list ends at a null `next`.
    for (cULPart* p = o.results->first->next; p; p = p->next) {
      const std::string t = p->unit->GetData(R_TITLE);
      // Drops what does not depend on the mode: titles that start with BANK, the mode title and
      // the pull-up rule for DONE. What is left are the rules of the mode itself.
      if (t.find("BANK") != 0 && t != "コンフィグモード" && t != "DONEのPU接続") titles.push_back(t);
    }
    EXPECT_EQ(titles, c.mode_titles) << c.mode;
    EXPECT_EQ(o.verdicts.back(), "BANK6電圧判定:NG:BANK5") << c.mode;  // 676: six banks
    if (c.mode.empty()) {
      // Without a mode the first record still exists and shows NotHit as its state.
      EXPECT_EQ(Record(o.results, 0)->GetData(R_JOTAI), NotHit);
    }
  }
}

// ---- LVDS serializers and connectors

TEST(SerializerJudge, ControlPinsByTheirLevel) {
  Board b;
  b.Part("U8", {{MODEL, "DS90CR285MTD"}});
  DrivenBy(b, b.Pin("U8", "51", "TxIN"), Out, "U6");
  // A bidirectional far pin is accepted as a driver just like the output on pin 51.
  DrivenBy(b, b.Pin("U8", "52", "TxIN"), IO, "U6");
  cUnit* rf = b.Pin("U8", "17", "R/F");
  PullUp(b, rf, "R30");
  // Both levels on one pin give one record, and the details name the pull-up.
  PullDown(b, rf, "R31");
  TieLow(b, b.Pin("U8", "18", "RS"));
  // RS passes both when tied low and when driven by an IC.
  DrivenBy(b, b.Pin("U8", "19", "RS"), Out, "U6");
  // Driven without a resistor, this pin gets two records: OK for the driver and NG for the lack of
  // a pull-down. Pin 33, with only a pull-up, gets a single OK.
  DrivenBy(b, b.Pin("U8", "32", "nPWR DWN"), Out, "U6");
  PullUp(b, b.Pin("U8", "33", "nPWR DWN"), "R32");
  b.Pin("U8", "40", "TxOUT0+");
  // The name holds two spaces. Neither it nor TxOUT0+ gets a record.
  b.Pin("U8", "41", "TxCLK  IN");
  Outcome o = JudgeWith(b, Judge_CL);
  // As with the regulators, titles drop characters from the pin name: R/F becomes RF and nPWR DWN
  // becomes nPWRDWN. The targets keep the names unchanged.
  EXPECT_EQ(o.verdicts, (V{"TxINのIC接続:OK:U8.51[TxIN]", "TxINのIC接続:OK:U8.52[TxIN]", "RFのIC接続:OK:U8.17[R/F]",
                           "RSのIC接続:OK:U8.18[RS]", "RSのIC接続:OK:U8.19[RS]",
                           "nPWRDWNのIC接続:OK:U8.32[nPWR DWN]", "nPWRDWNのIC接続:NG:U8.32[nPWR DWN]",
                           "nPWRDWNのIC接続:OK:U8.33[nPWR DWN]"}));
  EXPECT_EQ(Record(o.results, 2)->GetData(R_JOTAI_SHOSAI), "PUパス１本あり。正常。");  // the high words
  EXPECT_EQ(Record(o.results, 3)->GetData(R_JOTAI_SHOSAI), "DirectLパス１本あり。正常。");
  EXPECT_EQ(Record(o.results, 6)->GetData(R_JOTAI_SHOSAI), "PDなし。異常！");
}

TEST(ConnectorJudge, PairAndTerminatorPins) {
  Board b;
  b.Part("J3", {{MODEL, "HDR-EC26LFDT-SL+"}});
  cUnit* t1 = b.Pin("J3", "12", "100OHM1");
  // The terminator runs from one connector pin through R40 back to the other. Only pin 13 is given
  // an IO value, and the two ends get different verdicts: OK for pin 12, NG for pin 13.
  b.Path({b.Unit("J3"), t1, b.Net("NT1"), b.Pin("R40", "1"), b.Unit("R40"), b.Pin("R40", "2"), b.Net("NT2"),
          b.Pin("J3", "13", "100OHM2", {{IO, IO}}), b.Unit("J3")});
  DrivenBy(b, b.Pin("J3", "2", "X2+"), Out, "U8");
  DrivenBy(b, b.Pin("J3", "3", "XCLK-"), Out, "U8");
  // The same driver that satisfies the X pairs is wrong for SerTC+, so its rule expects another
  // kind of end.
  DrivenBy(b, b.Pin("J3", "4", "SerTC+"), Out, "U8");
  b.Pin("J3", "5", "SHIELD");
  // A lower-case x does not match, so this pin gets no record; neither does SHIELD.
  b.Pin("J3", "6", "x0+");
  Outcome o = JudgeWith(b, Judge_CLCN);
  // Pair titles fold the number away: X2+ is reported as XxP and XCLK- as XxM, the last letter
  // standing for the sign.
  EXPECT_EQ(o.verdicts, (V{"100OHM終端接続:OK:J3.12[100OHM1]", "100OHM終端接続:NG:J3.13[100OHM2]",
                           "XxPのIC接続:OK:J3.2[X2+]", "XxMのIC接続:OK:J3.3[XCLK-]",
                           "SERTCPのIC接続:NG:J3.4[SerTC+]"}));
}

// ---- the step

TEST(Velmora, FinalPassAnalysesEveryPartWithoutDeviceData) {
  Board b;
  b.Part("U1", {{MODEL, "XC6220B331MR"}});
  TieHigh(b, b.Pin("U1", "3", "CE"));
  b.Part("U5", {{MODEL, "M25P16-VMN6TP"}});  // no stDBHIT: judged, then analysed again
  PullUp(b, b.Pin("U5", "7", "nHOLD"), "R1");
  // Not fitted, and so judged by no family, whatever its data.
  b.Part("U7", {{MODEL, "M25P16-VMN6TP"}, {IMP, "0"}, {stDBHIT, OK}});
  PullUp(b, b.Pin("U7", "7", "nHOLD"), "R3");
  // No model, so no family judges it, and its stDBHIT keeps it out of the final pass as well. Its
  // pin must stay untouched.
  b.Part("U9", {{stDBHIT, OK}});
  cUnit* skipped = b.Pin("U9", "1", "A");
  PullUp(b, skipped, "R2");
  // Called for its effect on the board, before the step runs on b.m; the returned list is not
  // needed here.
  b.Objects();
  ASSERT_EQ(VelmoraWork(b.m), 0);
  EXPECT_EQ(Verdicts(b.m.AllResultList), (V{"CEのIC接続:OK:U1.3[CE]", "nHOLDのIC接続:OK:U5.7[nHOLD]"}));
  // One word only: the regulator judge set stDBHIT on U1, so the final pass did not analyse it
  // again.
  EXPECT_EQ(b.Unit("U1.3")->GetData(R_TERMS), "DirectH");
  // Analysis appends to R_TERMS, so the second run over U5 repeats the word of its single pull-up.
  EXPECT_EQ(b.Unit("U5.7")->GetData(R_TERMS), "PU PU");
  // U7 was not judged, so its one word comes from the final pass, which its preset stDBHIT did not
  // prevent.
  EXPECT_EQ(b.Unit("U7.7")->GetData(R_TERMS), "PU");
  EXPECT_EQ(skipped->GetData(R_TERMS), NotHit);
  // Passive parts are analysed by the final pass like any other.
  EXPECT_EQ(b.Unit("R1.1")->GetData(R_TERMS), "?-IC|U5.7[nHOLD]");
  EXPECT_EQ(b.Unit("R1.2")->GetData(R_TERMS), "DirectH");
}

}  // namespace
