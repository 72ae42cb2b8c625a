// The pin assignment on small models in memory: the database families
// against databases built here from the repository's SQL text (and a few rows
// of our own for the edge cases), the built-in families against the device
// library's tables, and the drivers' choice of parts.
#include "steps/pindata/dastrel/pin_assign.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/project.h"
#include "devices/cable_connector_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spi_flash_tables.h"
#include "steps/pindata/dastrel/builtin_pins.h"
#include "steps/pindata/dastrel/tests/dastrel_fixtures.h"
#include "tests/support/testsupport.h"

namespace {

using dastrel_test::Board;
using dastrel_test::BuildDeviceDBs;
using dastrel_test::Count;

// What the analysis preparation gives every pin of the netlist: an added pin
// gets it too, or its page stays blank.
constexpr char kPinPageSpecs[] =
    "CF_PIN_STATUS=PowStatus Status stPOWLOGIC ;"
    "CF_PIN_DETAIL=KEY MODEL NAME SETUMEI IO SIG LOGIC jSIG jLOGIC jVOLT ;";

// Rows of our own beside the sample data: two library models behind one design
// model, so two rows give pin "1" and two give pin "2", and a row without PIN.
constexpr char kEdgeRows[] = u8R"(
  INSERT INTO lib_u2c VALUES ('EP3CDUP', 'DUP_A'), ('EP3CDUP', 'DUP_B');
  INSERT INTO lib_ic_pin (PIN, PMODEL, BANK, NAME, VOLT) VALUES
    ('1', 'DUP_A', 'B1', 'FIRST', '1.0V'), ('1', 'DUP_B', NULL, 'SECOND', NULL),
    ('2', 'DUP_A', 'B2', 'TWO_A', NULL), ('2', 'DUP_B', 'B3', 'TWO_B', NULL),
    (NULL, 'DUP_A', 'B4', 'NOPIN', NULL);
)";

class DatabaseFamilies : public testing::Test {
 protected:
  ts::TempDir dir;
  void SetUp() override { BuildDeviceDBs(dir.path(), kEdgeRows); }
  // Runs every driver; returns the console.
  std::string Assign(Board& b) {
    cDeviceDBs dbs(dir.path());
    testing::internal::CaptureStdout();
    b.Assign(dbs);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(DatabaseFamilies, CycloneIIIPinsAreFilledAndTheDatabasePinsItLacksAdded) {
  Board b;
  cUnit* u4 = b.Part("U4", "EP3C10E144C8N");
  u4->SetData(MAKER, "ALTERA");
  cUnit* asdo = b.Pin("U4", "6");
  cUnit* vccint = b.Pin("U4", "5");
  cUnit* off_list = b.Pin("U4", "145");
  cUnit* no_model = b.Pin("U4", "13", NotHit);
  const int before = b.m.UA->count;
  EXPECT_EQ(Assign(b), "");

  EXPECT_EQ(u4->GetData(stDBHIT), OK);
  EXPECT_EQ(ts::entries(asdo),
            "TYPE=Pin;KEY=U4.6;DEVKEY=U4;PIN=6;MODEL=EP3C10E144C8N;stDBHIT=OK;BANK=B1;"
            "NAME=DATA1[COMMA] ASDO;OP_FUNC=DIFFIO_L1n;CFG_FUNC=DATA1[COMMA] ASDO;IO=Out;SIG=SIG;");
  EXPECT_EQ(vccint->GetData(VOLT), "1.2V");
  EXPECT_EQ(vccint->GetData(BANK), NotHit);  // NULL stores nothing
  // Marked before any lookup, found or not; a pin without MODEL is not looked up.
  EXPECT_EQ(ts::entries(off_list), "TYPE=Pin;KEY=U4.145;DEVKEY=U4;PIN=145;MODEL=EP3C10E144C8N;stDBHIT=OK;");
  EXPECT_EQ(ts::entries(no_model), "TYPE=Pin;KEY=U4.13;DEVKEY=U4;PIN=13;stDBHIT=OK;");

  // 144 database pins, 3 of them on the part already (13 by PIN, whatever its MODEL).
  ASSERT_EQ(b.m.UA->count, before + 141);
  EXPECT_EQ(b.Object("U4")->units->count, 4);  // joined to the part by the next load
  cUnit* tdo = b.m.UA->SearchUnit(KEY, "U4.20");
  EXPECT_EQ(ts::entries(tdo),
            "KEY=U4.20;DEVKEY=U4;TYPE=Pin;RTYPE=NotHit;REFNUM=NotHit;REF=NotHit;PIN=20;"
            "MODEL=EP3C10E144C8N;MAKER=ALTERA;IMP=NotHit;VALUE=NotHit;" +
                std::string(kPinPageSpecs) + "BANK=B1;R_TERMS=NonConnect;"
            "stDBHIT=OK;NAME=TDO;CFG_FUNC=TDO;IO=Out;SIG=SIG;");
  EXPECT_EQ(b.m.UA->last->unit->GetData(KEY), "U4.144");
}

TEST_F(DatabaseFamilies, SpartanSixPinsGetTheirSevenColumnsAndNothingElse) {
  Board b;
  b.Part("U6", "XC6SLX9-2TQG144C");
  cUnit* cclk = b.Pin("U6", "70");
  const int before = b.m.UA->count;
  EXPECT_EQ(Assign(b), "");
  EXPECT_EQ(ts::entries(cclk),
            "TYPE=Pin;KEY=U6.70;DEVKEY=U6;PIN=70;MODEL=XC6SLX9-2TQG144C;stDBHIT=OK;BANK=2;"
            "NAME=IO_L1P_CCLK_2;IO=IO;SIG=SIG;");
  EXPECT_EQ(b.m.UA->count, before + 143);
  EXPECT_EQ(b.m.UA->SearchUnit(KEY, "U6.73")->GetData(NAME), "SUSPEND");
}

TEST_F(DatabaseFamilies, PinsMatchByContainedModelButPinsAreAddedOnlyForTheModelItself) {
  struct Case {
    const char* model;
    const char* name;  // of pin 92
    int added;
  } cases[] = {
      {"EP3C10E144C8N", "CONF_DONE", 142},
      {"EP3C10E144C8", "CONF_DONE", 0},   // contained in EP3C10E144C8N
      {"EP3C10e144c8n", "CONF_DONE", 142},  // the model itself, ASCII case aside: every pin
      {"EP3C10E144C8NX", NotHit, 0},
      {"EP3C_0E144", NotHit, 0},          // "_" is a character of the name, no wildcard
  };
  for (const Case& c : cases) {
    Board b;
    b.Part("U4", c.model);
    cUnit* done = b.Pin("U4", "92");
    cUnit* gnd = b.Pin("U4", "19");
    const int before = b.m.UA->count;
    Assign(b);
    EXPECT_EQ(done->GetData(NAME), c.name) << c.model;
    EXPECT_EQ(gnd->GetData(stDBHIT), OK) << c.model;
    EXPECT_EQ(b.m.UA->count - before, c.added) << c.model;
  }
}

TEST_F(DatabaseFamilies, LaterRowWinsPerColumnAndAPinTwoRowsListIsAddedOnce) {
  Board b;
  b.Part("U1", "EP3CDUP");
  cUnit* one = b.Pin("U1", "1");
  const int before = b.m.UA->count;
  Assign(b);
  EXPECT_EQ(ts::entries(one),
            "TYPE=Pin;KEY=U1.1;DEVKEY=U1;PIN=1;MODEL=EP3CDUP;stDBHIT=OK;BANK=B1;NAME=SECOND;VOLT=1.0V;");
  // Pin 2 once, from its first row; the row without PIN names no pin.
  ASSERT_EQ(b.m.UA->count, before + 1);
  EXPECT_EQ(b.m.UA->last->unit->GetData(KEY), "U1.2");
  EXPECT_EQ(b.m.UA->last->unit->GetData(NAME), "TWO_A");
  EXPECT_EQ(b.m.UA->last->unit->GetData(BANK), "B2");
}

TEST_F(DatabaseFamilies, FlashPinsAreLookedUpUnderTheFamilyAndKeepThePartModel) {
  Board b;
  b.Part("U2", "PC28F256P30BFE");
  cUnit* ce = b.Pin("U2", "29");
  cUnit* other = b.Pin("U2", "37", "SOMETHING");
  cUnit* none = b.Pin("U2", "99", NotHit);
  const int before = b.m.UA->count;
  Assign(b);
  EXPECT_EQ(b.m.UA->SearchUnit(KEY, "U2")->GetData(stDBHIT), OK);
  EXPECT_EQ(ce->GetData(NAME), "nCE");
  EXPECT_EQ(ce->GetData(SETUMEI), "チップイネーブル");  // CP932, like every text inside
  EXPECT_EQ(other->GetData(VOLT), "3.3V");
  for (cUnit* p : {ce, other, none}) EXPECT_EQ(p->GetData(MODEL), "PC28F256P30BFE");
  EXPECT_EQ(none->GetData(stDBHIT), NotHit);  // only a stored value marks a flash pin
  EXPECT_EQ(b.m.UA->count, before + 17);      // 19 rows, 17 pins the part lacks
  EXPECT_EQ(b.m.UA->last->unit->GetData(R_TERMS), NonConnect);

  // A model of the family that the database does not list: pins by family, none added.
  Board b2;
  b2.Part("U3", "XPC28F999");
  cUnit* oe = b2.Pin("U3", "54");
  const int before2 = b2.m.UA->count;
  Assign(b2);
  EXPECT_EQ(oe->GetData(NAME), "nOE");
  EXPECT_EQ(b2.m.UA->count, before2);
}

TEST(CfgFlashFamily, FirstPrefixInListOrderAnywhereInTheModel) {
  struct Case {
    const char* model;
    const char* family;  // empty: none
  } cases[] = {
      {"PC28F256P30B", "PC28F"},
      {"TE28F-JS28F", "JS28F"},  // list order, not position in the model
      {"xxRD48Fyy", "RD48F"},
      {"pc28f256", ""},
      {"M25P16", ""},
  };
  for (const Case& c : cases) {
    std::string family = "untouched";
    EXPECT_EQ(MEM::CfgFlashFamily(family, c.model), *c.family != '\0') << c.model;
    EXPECT_EQ(family, *c.family ? c.family : "untouched") << c.model;
  }
}

TEST(DatabaseFailures, MissingDatabaseIsReportedOnceAndItsPartsAreStillMarked) {
  ts::TempDir dir;  // no databases in it
  Board b;
  b.Part("U4", "EP3C10E144C8N");
  b.Part("U5", "EP3C10E144C7N");
  cUnit* p = b.Pin("U4", "6");
  b.Pin("U5", "6");
  b.Part("U7", "PC28F256P30BFE");
  b.Pin("U7", "29");
  const int before = b.m.UA->count;
  cDeviceDBs dbs(dir.path());
  testing::internal::CaptureStdout();
  b.Assign(dbs);
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(console, u8"エラーメッセージ: "), 2) << console;
  EXPECT_EQ(Count(console, dir / "ACycIII.db"), 1) << console;
  EXPECT_EQ(Count(console, dir / "ACycIIIConfig.db"), 1) << console;
  EXPECT_EQ(Count(console, "XSprtnVI.db"), 0) << console;  // no part needed it
  EXPECT_FALSE(ts::Exists(dir / "ACycIII.db"));
  EXPECT_EQ(p->GetData(stDBHIT), OK);
  EXPECT_EQ(p->GetData(NAME), NotHit);
  EXPECT_EQ(b.m.UA->count, before);
}

TEST(DatabaseFailures, DatabaseWithoutTheTablesIsReportedOnce) {
  ts::TempDir dir;
  dastrel_test::BuildDb(dir / "XSprtnVI.db", "CREATE TABLE other (x);");
  Board b;
  b.Part("U6", "XC6SLX9-2TQG144C");
  b.Pin("U6", "70");
  b.Pin("U6", "71");
  cDeviceDBs dbs(dir.path());
  testing::internal::CaptureStdout();
  b.Assign(dbs);
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(console, u8"エラーメッセージ: "), 1) << console;
  EXPECT_NE(console.find("no such table"), std::string::npos) << console;
}

// The built-in families need no database.
class BuiltIn : public testing::Test {
 protected:
  ts::TempDir dir;
  Board b;
  void Assign() {
    cDeviceDBs dbs(dir.path());
    b.Assign(dbs);
  }
};

TEST_F(BuiltIn, FlashIsNamedByNumberGetsItsPackageAndTheMissingPin) {
  cUnit* u5 = b.Part("U5", "M25P16-VMN6TP");
  std::vector<cUnit*> pins;
  for (const char* n : {"1", "2", "3", "4", "5", "6", "7"}) pins.push_back(b.Pin("U5", n));
  cUnit* zero = b.Pin("U5", "0");
  cUnit* high = b.Pin("U5", "99");
  cUnit* ball = b.Pin("U5", "A1");
  const int before = b.m.UA->count;
  Assign();

  EXPECT_EQ(u5->GetData(PACKAGE), MEM::PKG_M25_M95_BR25_SO8);
  EXPECT_EQ(u5->GetData(stDBHIT), OK);
  for (size_t i = 0; i < pins.size(); ++i) {
    EXPECT_EQ(pins[i]->GetData(NAME), MEM::PinOrder_SO8[i]) << i;
    EXPECT_EQ(pins[i]->GetData(stDBHIT), OK) << i;
  }
  EXPECT_EQ(ts::entries(pins[0]),
            "TYPE=Pin;KEY=U5.1;DEVKEY=U5;PIN=1;MODEL=M25P16-VMN6TP;NAME=nCS;stDBHIT=OK;IO=In;SIG=SIG;"
            "LOGIC=;VOLT=;SETUMEI=Chip select.;");  // the short table, not the quad one
  for (cUnit* p : {zero, high, ball}) EXPECT_EQ(p->count, 5) << p->GetData(PIN);

  // The open pin carries what the table gives its name, as a connected one does.
  ASSERT_EQ(b.m.UA->count, before + 1);
  EXPECT_EQ(ts::entries(b.m.UA->last->unit),
            "KEY=U5.8;DEVKEY=U5;TYPE=Pin;RTYPE=NotHit;REFNUM=NotHit;REF=NotHit;PIN=8;"
            "MODEL=M25P16-VMN6TP;MAKER=NotHit;IMP=NotHit;VALUE=NotHit;" +
                std::string(kPinPageSpecs) +
                "NAME=VCC;R_TERMS=NonConnect;stDBHIT=OK;IO=In;SIG=POW;LOGIC=H;VOLT=;SETUMEI=Power supply.;");
}

TEST_F(BuiltIn, APinNamedByTheNumberItReadsAsIsNotAddedAgainAsAnOpenPin) {
  // The netlist writes the flash's nWP and VCC as "03" and "08", which the
  // naming reads as pins 3 and 8: no pin of the package is open.
  b.Part("U5", "M25P16-VMN6TP");
  for (const char* n : {"1", "2", "03", "4", "5", "6", "7", "08"}) b.Pin("U5", n);
  const int before = b.m.UA->count;
  Assign();
  EXPECT_EQ(b.m.UA->SearchUnit(KEY, "U5.03")->GetData(NAME), MEM::PinOrder_SO8[2]);
  EXPECT_EQ(b.m.UA->SearchUnit(KEY, "U5.08")->GetData(NAME), MEM::PinOrder_SO8[7]);
  EXPECT_EQ(b.m.UA->count, before) << b.m.UA->last->unit->GetData(KEY);
}

TEST_F(BuiltIn, BallGridPartIsNamedByBallAndLowerCaseBallsMatchNothing) {
  b.Part("U1", "THC63LVDM83E");
  cUnit* a1 = b.Pin("U1", "a1");
  cUnit* g7 = b.Pin("U1", "G7");
  cUnit* b3 = b.Pin("U1", "B3");
  Assign();
  EXPECT_EQ(b.m.UA->SearchUnit(KEY, "U1")->GetData(PACKAGE), "VFBGA49");
  EXPECT_EQ(g7->GetData(NAME), CL::PinOrder_THC63LVD_VFBGA49_TX[48]);
  EXPECT_EQ(b3->GetData(NAME), CL::PinOrder_THC63LVD_VFBGA49_TX[9]);
  EXPECT_EQ(a1->GetData(NAME), NotHit);
}

// A pin of the package that the netlist writes otherwise than the built-in
// list is wired all the same: it is not added open beside itself with the
// data of a supply or input, and the part is named. Each case has its twin
// written as the list writes it.
TEST(BuiltInSpelling, PinsWrittenOtherwiseThanTheListAreNamedNotAddedOpen) {
  ts::TempDir dir;
  struct Case {
    const char* model;
    std::vector<std::string> pins;
    int added;
    const char* says;  // null: no word
    bool fitted = true;
  } cases[] = {
      {"M25P16-VMN6TP", {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"}, 8,
       "none of the part's 8 netlist pins is a pin of the built-in list of its package M25_M95_BR25_SO8 (the "
       "netlist writes \"P1\", the list \"1\"), so every pin of the list is judged unconnected"},
      {"M25P16-VMN6TP", {"1", "2", "3", "4", "5", "6", "7", "8"}, 0, nullptr},
      {"THC63LVDM83E", {"a1", "G7", "B3"}, 46,
       "the netlist writes balls of its package otherwise than the built-in list (\"A1\" as \"a1\"), so those "
       "pins get no name or data and are not added as unconnected"},
      {"THC63LVDM83E", {"a1", "g7"}, 47, "(\"A1\" as \"a1\", \"G7\" as \"g7\")"},
      {"THC63LVDM83E", {"A1", "G7", "B3"}, 46, nullptr},
      // A connector not fitted is named from its list, but is on no board.
      {"10226-1210VE", {"P1", "P2"}, 26, nullptr, false},
      {"10226-1210VE", {"P1", "P2"}, 26, "none of the part's 2 netlist pins is a pin of the built-in list"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* part = b.Part("U1", c.model);
    if (!c.fitted) part->SetData(IMP, "0");
    for (const std::string& pin : c.pins) b.Pin("U1", pin);
    const int before = b.m.UA->count;
    cDeviceDBs dbs(dir.path());
    testing::internal::CaptureStderr();
    b.Assign(dbs);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string label = std::string(c.model) + " " + c.pins[0];
    EXPECT_EQ(b.m.UA->count, before + c.added) << label;
    if (c.pins[0] == "a1") {
      EXPECT_TRUE(IsPlaceholder(b.m.UA->SearchUnit(KEY, "U1.A1"))) << label;
    }
    if (c.says) {
      EXPECT_EQ(Count(err, "Warning: [dastrel] U1 (MODEL " + std::string(c.model) + "): "), 1) << label << err;
      EXPECT_NE(err.find(c.says), std::string::npos) << label << err;
    } else {
      EXPECT_EQ(err, "") << label;
    }
  }
}

TEST_F(BuiltIn, LvdsPackagesByKey) {
  struct Case {
    const char* model;
    const char* package;
    const char* pin;
    std::string name;
  } cases[] = {
      // The THC63LVD transmitter's mode pins get their own names and table rows.
      {"THC63LVDM83D", "TSSOP56", "1", CL::PIN_R_F},
      {"THC63LVDM83D", "TSSOP56", "17", CL::PIN_RS},
      {"DS90CR285MTD", "TSSOP56", "1", CL::PinOrder_THC63LVD_TSSOP56_TX[0]},
      {"DS90CR285MTD", "TSSOP56", "17", CL::PinOrder_THC63LVD_TSSOP56_TX[16]},
      {"DS90CR286SLC", "FBGA64", "H8", CL::PinOrder_DS90CR286_8_FBGA64_RX[63]},
      {"DS90CR286MTD", "TSSOP56", "56", CL::PinOrder_THC63LVD_TSSOP56_RX[55]},
      {"DS90CR216MTD", "TSSOP48", "48", CL::PinOrder_DS90CR216_TSSOP48_TX[47]},
  };
  for (const Case& c : cases) {
    Board one;
    cUnit* part = one.Part("U1", c.model);
    cUnit* p = one.Pin("U1", c.pin);
    cDeviceDBs dbs(dir.path());
    one.Assign(dbs);
    EXPECT_EQ(part->GetData(PACKAGE), c.package) << c.model;
    EXPECT_EQ(p->GetData(NAME), c.name) << c.model << " " << c.pin;
    EXPECT_NE(p->GetData(SIG), NotHit) << c.model << " " << c.pin;  // a table row of its name
  }
}

TEST_F(BuiltIn, OpenPinsTakeTheDataOfTheirNameAndTheThc63ModeInputsTheirOwnNames) {
  // Only pin 2 is connected. The THC63LVD transmitter's list and the
  // DS90CR285's both hold "VCC" at pins 1 and 17: the THC63LVD's mode
  // inputs, the DS90CR285's supplies.
  struct Case {
    const char* model;
    const char* pin;
    const char* name;
    const char* sig;
  } cases[] = {
      {"THC63LVDM83D", "1", CL::PIN_R_F, SIG},
      {"THC63LVDM83D", "17", CL::PIN_RS, SIG},
      {"DS90CR285MTD", "1", CL::PIN_VCC, POW},
  };
  for (const Case& c : cases) {
    Board one;
    one.Part("U1", c.model);
    one.Pin("U1", "2");
    cDeviceDBs dbs(dir.path());
    one.Assign(dbs);
    const cUnit* open = one.m.UA->SearchUnit(KEY, std::string("U1.") + c.pin);
    const std::string label = std::string(c.model) + " " + c.pin;
    EXPECT_EQ(open->GetData(NAME), c.name) << label;
    EXPECT_EQ(open->GetData(IO), In) << label;
    EXPECT_EQ(open->GetData(SIG), c.sig) << label;
    EXPECT_EQ(open->GetData(stDBHIT), OK) << label;
    EXPECT_EQ(open->GetData(R_TERMS), NonConnect) << label;
  }
}

TEST_F(BuiltIn, ConnectorListComesFromCltypeAndTheLastTableRowOfANameWins) {
  struct Case {
    const char* cltype;  // null: none
    const PinOrder& list;
  } cases[] = {
      {"TX_BASE", CLCN::PinOrder_TX_BASE},
      {"TX_MEDIUM", CLCN::PinOrder_TX_MEDIUM},
      {"TX_FULL", CLCN::PinOrder_TX_FULL},
      {"tx_full", CLCN::PinOrder_generic},
      {nullptr, CLCN::PinOrder_generic},
  };
  for (const Case& c : cases) {
    Board one;
    cUnit* j1 = one.Part("J1", "HDR-EC26LFDT-SL");
    j1->SetData(IMP, "0");  // connectors are assigned even when not mounted
    if (c.cltype) j1->SetData(CLTYPE, c.cltype);
    cUnit* p8 = one.Pin("J1", "8");
    const int before = one.m.UA->count;
    cDeviceDBs dbs(dir.path());
    one.Assign(dbs);
    const char* label = c.cltype ? c.cltype : "none";
    EXPECT_EQ(j1->GetData(PACKAGE), "CL_connector") << label;
    EXPECT_EQ(p8->GetData(NAME), c.list[7]) << label;
    EXPECT_EQ(one.m.UA->count, before + 25) << label;
  }

  cUnit* j2 = b.Part("J2", "10226-1210VE");
  cUnit* p7 = b.Pin("J2", "7");  // "LVDS+" in the generic list, a name of two table rows
  Assign();
  ASSERT_EQ(p7->GetData(NAME), CLCN::PIN_LVDS_P);
  const PinDefRow* last = nullptr;
  for (const PinDefRow& row : CLCN::PinDefTable)
    if (std::string(row.name) == CLCN::PIN_LVDS_P) last = &row;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(p7->GetData(IO), last->io);
  EXPECT_EQ(p7->GetData(SETUMEI), last->setumei);
  EXPECT_EQ(j2->GetData(stDBHIT), OK);
}

TEST_F(BuiltIn, RegulatorIsNamedFromItsPackage) {
  cUnit* u1 = b.Part("U1", "XC6220B331MR");
  cUnit* out = b.Pin("U1", "5");
  Assign();
  EXPECT_EQ(u1->GetData(PACKAGE), "SOT-25");
  EXPECT_EQ(out->GetData(NAME), TOREX::PIN_VOUT);
  EXPECT_EQ(out->GetData(SIG), POW);
}

TEST_F(BuiltIn, ModelOfNoFamilyGetsNothing) {
  cUnit* r = b.Part("R1", "RK73H1ETTP1002F");
  cUnit* p = b.Pin("R1", "1");
  const int before = b.m.UA->count;
  Assign();
  EXPECT_EQ(r->count, 5);
  EXPECT_EQ(p->count, 5);
  EXPECT_EQ(b.m.UA->count, before);
}

TEST(Drivers, UnmountedPartsAreSkippedExceptByTheConnectorDriver) {
  ts::TempDir dir;
  dastrel_test::BuildDeviceDBs(dir.path(), "");
  struct Case {
    const char* model;
    const char* imp;  // null: no IMP
    bool assigned;
  } cases[] = {
      {"XC6220B331MR", "0", false},     {"XC6220B331MR", nullptr, true},
      {"XC6220B331MR", "00", true},     {"EP3C10E144C8N", "0", false},
      {"XC6SLX9-2TQG144C", "0", false}, {"M25P16-VMN6TP", "0", false},
      {"DS90CR285MTD", "0", false},     {"PC28F256P30BFE", "0", false},
      {"10226-1210VE", "0", true},      {"EP3C10E144C8N", "", true},
      {"PC28F256P30BFE", "1", true},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* part = b.Part("U1", c.model);
    if (c.imp) part->SetData(IMP, c.imp);
    b.Pin("U1", "1");
    cDeviceDBs dbs(dir.path());
    b.Assign(dbs);
    EXPECT_EQ(part->GetData(stDBHIT), c.assigned ? OK : NotHit)
        << c.model << " IMP " << (c.imp ? c.imp : "none");
  }
}

TEST(Drivers, NetsAreNeverGivenToAWorker) {
  ts::TempDir dir;
  Board b;
  cUnit* n = ts::net("N1");
  n->SetData(MODEL, "EP3C10E144C8N");
  b.m.UA->Add(n);
  cDeviceDBs dbs(dir.path());
  b.Assign(dbs);
  EXPECT_EQ(n->GetData(stDBHIT), NotHit);
}

TEST(Letters, AKnownModelUnderLettersItsFamilyIsNotFoundByIsNamedOncePerFamilyAndLetters) {
  ts::TempDir dir;
  Board b;
  struct Part {
    const char* key;
    const char* model;
  } parts[] = {
      {"IC4", "EP3C10E144C8N"},  {"U5", "M25P16-VMN6TP"},   {"CN1", "10226-1210VE"},  // letters their tables take
      {"J2", "10226-1210VE"},    {"J3", "HDR-EC26LFDT-SL"}, {"J4", "10226-1210VE"},
      {"J5", "10226-1210VE"},    {"F6", "EP3C10E144C8N"},   {"CN7", "EP3C10E144C8N"},
      {"J8", "PJ-102A"},  // a model no table knows
      {"Q9", "PC28F128P30BF65"},  // a parallel flash, known by its database's family name
  };
  for (const Part& p : parts) {
    cUnit* u = b.Part(p.key, p.model);
    u->SetData(RTYPE, std::string(p.key).substr(0, std::string(p.key).find_first_of("0123456789")));
  }
  cDeviceDBs dbs(dir.path());
  testing::internal::CaptureStderr();
  b.Assign(dbs);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string tail = ", which the device rules find at a path's far end only when their letters are ";
  const size_t first = err.find("Warning: [dastrel] parts named");
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.substr(first),
            "Warning: [dastrel] parts named J (J2, J3, J4 and 1 more) have models of the built-in table of "
            "26-pin LVDS cable connectors" + tail + "CN\n"
            "Warning: [dastrel] parts named F (F6) have models of the built-in table of Cyclone III FPGAs" + tail +
            "IC or U\n"
            "Warning: [dastrel] parts named CN (CN7) have models of the built-in table of Cyclone III FPGAs" +
            tail + "IC or U\n"
            "Warning: [dastrel] parts named Q (Q9) have models of the built-in table of parallel configuration "
            "flashes" + tail + "IC or U\n");
}

}  // namespace
