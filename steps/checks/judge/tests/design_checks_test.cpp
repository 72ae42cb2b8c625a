// The five whole-design checks on small boards built in memory: what each
// finds, the marks it writes, the order of its result list and its record.
#include "steps/checks/judge/design_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/keys.h"
#include "core/project.h"
#include "tests/support/testsupport.h"

namespace {

// Both kinds of separator occur on purpose. Only the part after the last backslash, ResultX.html,
// may survive in the link of a record.
const std::string kPage = "/r/result\\HTML\\DATA\\ResultX.html";

// A board of parts, pins and nets joined as the netlist converter joins
// them (net to pin, part to pin), linked as a load links them.
struct Board {
  cUnitList* ua = new cUnitList;
  cConList* ca = new cConList;
  cUnitList* all = new cUnitList;
  cUnitList* result = new cUnitList;

  // Units are kept in the order of the calls, and the expected result lists depend on that order
  // because the checks walk the units from first to last.
  cUnit* Add(cUnit* u) {
    ua->Add(u);
    return u;
  }
  cUnit* Part(const std::string& key) { return Add(ts::part(key)); }
  // The connection is made by key, so the part may be added later or not at all; several tests
  // create the pin first. Without an io argument the field stays unset and reads NotHit.
  cUnit* Pin(const std::string& part, const std::string& n, const std::string& io = NotHit) {
    cUnit* p = Add(ts::pin(part, n));
    if (io != NotHit) p->SetData(IO, io);
    Connect(part, p->GetData(KEY));
    return p;
  }
  // One connection per member is added, with the net at the A end. An empty member list gives a
  // net that no connection names.
  cUnit* Net(const std::string& key, std::initializer_list<cUnit*> members) {
    cUnit* n = Add(ts::net(key));
    for (cUnit* m : members) Connect(key, m->GetData(KEY));
    return n;
  }
  // Only the two keys are stored; the unit pointers stay null until Link runs. JudgeCheckNCPin
  // reads the keys alone, but the floating-ground check and the net half of the NC check hand out
  // the pointers.
  void Connect(const std::string& a, const std::string& b) { ca->Add(nullptr, nullptr, a, b); }
  // Call it after the last Connect and before any check that follows connections to units.
  void Link() { cPrjCtrl::LinkCon2UA(ua, ca); }
  // Each completed check appends one record, so the last one belongs to the check that ran most
  // recently.
  cUnit* Record() { return all->count ? all->last->unit : nullptr; }
};

// An empty board is enough, since only the record matters. The expected string also fixes the
// order in which the fields are set: title and rule first, then the verdict, then the link and the
// fixed entries. Moving a SetData call in CompleteCheckRecord breaks this test.
TEST(CheckRecord, KeysInTheirOrderWithTheLinkToThePage) {
  Board b;
  b.Link();
  JudgeCheckPowShort(b.ua, b.all, b.result, kPage);
  ASSERT_EQ(b.all->count, 1);
  EXPECT_EQ(ts::entries(b.Record()), std::string("R_TITLE=") + kPowShortText.title + ";R_KIKAKU=" + kPowShortText.kikaku +
                                     ";R_JUDGE=OK;Linked=($DATA_DIR)ResultX.html;R_CATEGORY=ALL;"
                                     "R_JOTAI=<A Href=\"($DATA_DIR)ResultX.html\">Link</A>;R_JOTAI_SHOSAI=;R_TARGET=;");
}

// U1 would be caught by all three checks: its alias is GND without a judged voltage, no connection
// names it, and its levels are H and L. RunCheck returns before the walk, so neither a list entry
// nor a mark such as ALIAS_GND may appear.
TEST(CheckRecord, ChecksWithoutAnAllResultsListDoNothing) {
  Board b;
  cUnit* u1 = b.Part("U1");
  u1->SetData(ALIAS, "GND");
  u1->SetData(LOGIC, LV_H);
  u1->SetData(jLOGIC, LV_L);
  b.Link();
  JudgeGNDMult(b.ua, b.ca, nullptr, b.result, kPage);
  JudgeCheckNC(b.ua, b.ca, nullptr, b.result, kPage);
  JudgeCheckPowShort(b.ua, nullptr, b.result, kPage);
  EXPECT_EQ(b.result->count, 0);
  EXPECT_EQ(ts::entries(u1), "TYPE=Ref;KEY=U1;DEVKEY=U1;ALIAS=GND;LOGIC=H;jLOGIC=L;");
}

TEST(FloatingGround, AliasAndJudgedVoltageDecide) {
  struct Case {
    const char* alias;
    const char* jvolt;
    bool hit;
  };
  // The alias is upper-cased and searched for GND anywhere, so "gnd_sub" and "VGNDX" hit. The
  // judged voltage is compared exactly, so "GND" clears a unit while "gnd" does not.
  const Case cases[] = {
      {nullptr, nullptr, false},  // no alias reads NotHit
      {"AGND", nullptr, true},   {"gnd_sub", "3.3", true}, {"VGNDX", nullptr, true}, {"GND", "GND", false},
      {"agnd", "GND", false},    {"GND", "gnd", true},     {"VCC", nullptr, false},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* n = b.Net("N1", {});
    if (c.alias) n->SetData(ALIAS, c.alias);
    if (c.jvolt) n->SetData(jVOLT, c.jvolt);
    b.Link();
    // The net has no connections, so a hit lists the net alone and the count is 1.
    JudgeGNDMult(b.ua, b.ca, b.all, b.result, kPage);
    const std::string label = std::string(c.alias ? c.alias : "-") + "/" + (c.jvolt ? c.jvolt : "-");
    EXPECT_EQ(n->GetData(ALIAS_GND), c.hit ? TRUE_MARK : NotHit) << label;
    EXPECT_EQ(b.Record()->GetData(R_JUDGE), c.hit ? NG : OK) << label;
    EXPECT_EQ(b.result->count, c.hit ? 1 : 0) << label;
  }
}

// U1 brings U1.1 and U1.2, AGND brings the same two pins, and DGND brings U1.2. Far ends follow in
// the order their connections were added, and repeats are kept: U1.2 appears three times. The pins
// have no alias, so they are listed only as far ends.
TEST(FloatingGround, ListsEachOffenderFollowedByItsConnectedUnits) {
  Board b;
  b.Part("U1");
  cUnit* p1 = b.Pin("U1", "1");
  cUnit* p2 = b.Pin("U1", "2");
  b.Net("AGND", {p1, p2})->SetData(ALIAS, "AGND");
  b.Net("GND", {p1})->SetData(ALIAS, "GND");  // grounded by the search: not listed
  b.Net("DGND", {p2})->SetData(ALIAS, "dgnd");
  b.ua->SearchUnit(KEY, "GND")->SetData(jVOLT, GND);
  // Any unit with an alias is tested, a part too.
  b.ua->SearchUnit(KEY, "U1")->SetData(ALIAS, "GNDREF");
  b.Link();
  JudgeGNDMult(b.ua, b.ca, b.all, b.result, kPage);
  EXPECT_EQ(ts::keys(b.result), "U1 U1.1 U1.2 AGND U1.1 U1.2 DGND U1.2");
  EXPECT_EQ(b.Record()->GetData(R_JUDGE), NG);
}

// The pin half runs first and lists the units no connection names, in unit order: U1.4, then N3.
// The net half then adds U1.1, the single far end of N1. U1.1 also has a connection to its part,
// but only the connections of the net are counted.
TEST(NcCheck, MarksUnitsNoConnectionNamesAndTheOnlyMemberOfANet) {
  Board b;
  b.Part("U1");
  cUnit* p1 = b.Pin("U1", "1");
  cUnit* p2 = b.Pin("U1", "2");
  cUnit* p3 = b.Pin("U1", "3");
  b.Add(ts::pin("U1", "4"));  // a library pin the pin assignment added
  b.Net("N1", {p1});          // one member: the member is marked, not the net
  b.Net("N2", {p2, p3});      // two members: nothing
  b.Net("N3", {});            // no connection: the net itself
  p1->SetData(R_TERMS, "IC PU");
  b.Link();
  JudgeCheckNC(b.ua, b.ca, b.all, b.result, kPage);
  EXPECT_EQ(ts::keys(b.result), "U1.4 N3 U1.1");
  EXPECT_EQ(p1->GetData(NC_ENABLE), TRUE_MARK);
  // The earlier end words "IC PU" are replaced, not extended. The open-input check relies on
  // finding "NonConnect" alone.
  EXPECT_EQ(p1->GetData(R_TERMS), NonConnect);
  EXPECT_EQ(b.ua->SearchUnit(KEY, "N3")->GetData(R_TERMS), NonConnect);
  EXPECT_EQ(b.ua->SearchUnit(KEY, "N1")->GetData(NC_ENABLE), NotHit);
  EXPECT_EQ(p2->GetData(NC_ENABLE), NotHit);
  EXPECT_EQ(b.Record()->GetData(R_JUDGE), Warning);
}

TEST(NcCheck, AFullyConnectedBoardIsOk) {
  Board b;
  b.Part("U1");
  cUnit* p1 = b.Pin("U1", "1");
  cUnit* p2 = b.Pin("U1", "2");
  b.Net("N1", {p1, p2});
  b.Link();
  JudgeCheckNC(b.ua, b.ca, b.all, b.result, kPage);
  EXPECT_EQ(b.result->count, 0);
  EXPECT_EQ(b.Record()->GetData(R_JUDGE), OK);
}

// The pin half starts from the units of the board, all of which are named, so it finds nothing.
// The net half sees one connection on N1 and marks its far end, here the placeholder, instead of
// the net.
TEST(NcCheck, StoredKeysOfMissingUnitsStillConnect) {
  Board b;
  cUnit* n1 = b.Net("N1", {});
  b.Connect("N1", "GONE.1");  // the load links a placeholder for GONE.1
  b.Link();
  EXPECT_FALSE(JudgeCheckNCPin(b.ua, b.ca, b.result));
  EXPECT_TRUE(JudgeCheckNCNet(b.ua, b.ca, b.result));
  // The placeholder is listed; it is in no list that is saved.
  ASSERT_EQ(b.result->count, 1);
  EXPECT_TRUE(IsPlaceholder(b.result->first->next->unit));
  EXPECT_EQ(n1->GetData(NC_ENABLE), NotHit);
}

// Both keys are N1, so the connection is noted for the A end only and the net has one far end,
// itself. Noting both ends would give two, and the net would pass as connected.
TEST(NcCheck, AConnectionNamingTheNetTwiceCountsOnce) {
  Board b;
  cUnit* n1 = b.Net("N1", {});
  b.Connect("N1", "N1");
  b.Link();
  EXPECT_TRUE(JudgeCheckNCNet(b.ua, b.ca, b.result));
  EXPECT_EQ(ts::keys(b.result), "N1");
  EXPECT_EQ(n1->GetData(R_TERMS), NonConnect);
}

TEST(PowerShort, BothLevelsKnownAndDifferent) {
  struct Case {
    const char* logic;
    const char* jlogic;
    bool hit;
  };
  // An unset level and "NON" both mean unknown and never make a short, on either side. Known
  // levels are compared as exact text, so "H" against "h" counts as a difference.
  const Case cases[] = {
      {"H", "L", true},      {"L", "H", true},  {"H", "NON", false}, {nullptr, "L", false},
      {"H", nullptr, false}, {"H", "H", false}, {"NON", "L", false}, {"H", "h", true},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* p = b.Add(ts::pin("U1", "1"));
    if (c.logic) p->SetData(LOGIC, c.logic);
    if (c.jlogic) p->SetData(jLOGIC, c.jlogic);
    JudgeCheckPowShort(b.ua, b.all, b.result, kPage);
    const std::string label = std::string(c.logic ? c.logic : "-") + "/" + (c.jlogic ? c.jlogic : "-");
    EXPECT_EQ(p->GetData(PowShortStatus), c.hit ? NG : NotHit) << label;
    EXPECT_EQ(b.result->count, c.hit ? 1 : 0) << label;
    EXPECT_EQ(b.Record()->GetData(R_JUDGE), c.hit ? NG : OK) << label;
  }
}

// U1.2 has H on both sides and is passed over, while U1.3 after it is still found: the walk must
// not stop at the first hit.
TEST(PowerShort, EveryOffenderIsListedInUnitOrder) {
  Board b;
  for (const char* n : {"1", "2", "3"}) {
    cUnit* p = b.Add(ts::pin("U1", n));
    p->SetData(LOGIC, LV_H);
    p->SetData(jLOGIC, std::string(n) == "2" ? LV_H : LV_L);
  }
  JudgeCheckPowShort(b.ua, b.all, b.result, kPage);
  EXPECT_EQ(ts::keys(b.result), "U1.1 U1.3");
}

TEST(OutputCollision, PathsJoiningTwoOutputsAtAPart) {
  struct Case {
    const char* name;
    const char* start_io;
    const char* end_io;
    bool ends_at_net;
    bool hit;
    const char* end_imp = "1";
    const char* start_imp = "1";
  };
  // In the case ending at a net, the last unit but one is the start pin itself, so both ends read
  // Out. Only the test for a net at the end keeps the pin from colliding with itself.
  const Case cases[] = {
      {"two outputs", "Out", "Out", false, true}, {"ends at a net", "Out", "Out", true, false},
      {"input start", "In", "Out", false, false}, {"bidirectional end", "Out", "IO", false, false},
      {"lower case", "out", "Out", false, false},
      // A user database names the pins of a part whatever its IMP.
      {"end part not fitted", "Out", "Out", false, false, "0"},
      {"start part not fitted", "Out", "Out", false, false, "1", "0"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* u1 = b.Part("U1");
    cUnit* s = b.Pin("U1", "1", c.start_io);
    cUnit* n = b.Net("N1", {});
    cUnit* e = b.Pin("U2", "1", c.end_io);
    cUnit* u2 = b.Part("U2");
    // IMP is set on the pin and on its part alike, so the case holds whichever of the two the
    // fitted test looks at.
    for (cUnit* u : {e, u2}) u->SetData(IMP, c.end_imp);
    for (cUnit* u : {s, u1}) u->SetData(IMP, c.start_imp);
    cULList paths;
    paths.Add(c.ends_at_net ? ts::list({u1, s, n}) : ts::list({u1, s, n, e, u2}));
    cULList result;
    JudgeIOCheckResult(&paths, b.all, &result, kPage);
    const char* mark = c.hit ? NG_OUTPUT_DUPLICATE : NotHit;
    EXPECT_EQ(s->GetData(IOStatus), mark) << c.name;
    EXPECT_EQ(e->GetData(IOStatus), c.ends_at_net ? NotHit : mark) << c.name;
    EXPECT_EQ(result.count, c.hit ? 1 : 0) << c.name;
    EXPECT_EQ(b.Record()->GetData(R_JUDGE), c.hit ? NG : OK) << c.name;
  }
}

// Paths of no or one unit must be skipped before the check follows the second node, which is null
// there. The path of two units passes that guard, but its last unit but one is the part. The full
// path is the only hit.
TEST(OutputCollision, ResultHoldsCopiesAndShortPathsAreNoCollision) {
  Board b;
  cUnit* u1 = b.Part("U1");
  cUnit* s = b.Pin("U1", "1", Out);
  cUnit* e = b.Pin("U2", "1", Out);
  cUnit* u2 = b.Part("U2");
  cULList paths;
  paths.Add(ts::list({u1}));
  paths.Add(ts::list({}));
  paths.Add(ts::list({u1, s}));  // compares the pin with its part, which has no IO
  paths.Add(ts::list({u1, s, b.Net("N1", {}), e, u2}));
  cULList result;
  JudgeIOCheckResult(&paths, b.all, &result, kPage);
  ASSERT_EQ(result.count, 1);
  // The result must hold a node of its own: adding the original would tie one node into two lists.
  // The keys compared next show that the copy has the same units in the same order.
  EXPECT_NE(result.first->next, paths.last);
  EXPECT_EQ(ts::keys(result.first->next), "U1 U1.1 N1 U2.1 U2");
  EXPECT_EQ(b.Record()->GetData(R_JUDGE), NG);
}

// A path is excused only when both tests agree: ArePairHalves accepts the two end pins, and
// SoleSeriesPart finds a single part that is a resistor. The cases break one condition at a time
// and also swap the polarity, since a search may start from either half.
TEST(OutputCollision, DifferentialPairMeetingOnlyThroughItsTerminationIsNoCollision) {
  // Two output pins, U1.1 and a pin of the end part, on a path through the
  // series parts given by their reference types (each part with its two pins
  // and a net after), or across a cable ("cable": a pin of one connector, both
  // connectors, a pin of the other, as the judge preparation leaves a cable
  // hop). Unless a case says otherwise the pins are TxOUT0+ and TxOUT0- of U1.
  struct Case {
    const char* name;
    const char* start_sig;
    const char* end_sig;
    std::vector<const char*> between;
    bool hit;
    const char* start_name = "TxOUT0+";
    const char* end_name = "TxOUT0-";
    const char* end_part = "U1";
  };
  // The names must differ only in the sign: TxOUT0- and TxOUT1+ have opposite signs but different
  // numbers, so one resistor does not excuse them. IO_L47P_1 and IO_L48N_1 likewise differ in two
  // places. With two cables and no resistor there is no part between the ends, which counts as a
  // direct meeting.
  const Case cases[] = {
      {"pair through its termination", LVDS_P, LVDS_N, {RT_R}, false},
      {"pair the other way round", LVDS_N, LVDS_P, {RT_R}, false},
      {"pair joined directly", LVDS_P, LVDS_N, {}, true},
      {"pair through two resistors", LVDS_P, LVDS_N, {RT_R, RT_R}, true},
      {"pair through a capacitor", LVDS_P, LVDS_N, {RT_C}, true},
      {"pair through a resistor and an inductor", LVDS_P, LVDS_N, {RT_R, RT_L}, true},
      {"two plus halves through a resistor", LVDS_P, LVDS_P, {RT_R}, true},
      {"plain outputs through a resistor", "SIG", "SIG", {RT_R}, true},
      {"pair terminated at the far end of a cable", LVDS_P, LVDS_N, {"cable", RT_R, "cable"}, false},
      {"pair terminated behind one cable", LVDS_P, LVDS_N, {"cable", RT_R}, false},
      {"pair joined by a wire across a cable", LVDS_P, LVDS_N, {"cable", "cable"}, true},
      {"pair through two resistors across a cable", LVDS_P, LVDS_N, {"cable", RT_R, RT_R, "cable"}, true},
      {"pair through a connector's own two pins", LVDS_P, LVDS_N, {RT_CN}, true},
      {"halves of two different pairs through a resistor", LVDS_N, LVDS_P, {RT_R}, true, "TxOUT0-", "TxOUT1+"},
      {"halves of two different pairs across a cable", LVDS_N, LVDS_P, {"cable", RT_R, "cable"}, true, "TxOUT0-",
       "TxOUT1+"},
      {"pair named by P and N", LVDS_P, LVDS_N, {RT_R}, false, "IO_L47P_1", "IO_L47N_1"},
      {"pair named by lower case p and n", LVDS_N, LVDS_P, {RT_R}, false, "DIFFIO_L4n", "DIFFIO_L4p"},
      {"names apart in two places", LVDS_P, LVDS_N, {RT_R}, true, "IO_L47P_1", "IO_L48N_1"},
      {"halves on two different parts", LVDS_P, LVDS_N, {RT_R}, true, "TxOUT0+", "TxOUT0-", "U2"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* s = b.Pin("U1", "1", Out);
    s->SetData(SIG, c.start_sig);
    s->SetData(NAME, c.start_name);
    cUnit* e = b.Pin(c.end_part, "2", Out);
    e->SetData(SIG, c.end_sig);
    e->SetData(NAME, c.end_name);
    cUnit* u1 = b.Part("U1");
    cUnitList* path = ts::list({u1, s, b.Net("N0", {})});
    int n = 0;
    for (const char* rtype : c.between) {
      if (std::string(rtype) == "cable") {
        // The counter is shared by connectors, series parts and nets, which keeps the keys unique.
        // For a cable, a resistor and a cable it gives CN1 and CN2, net N2, resistor number 3, net
        // N3, then CN4 and CN5, net N5.
        const std::string near = "CN" + std::to_string(++n), far = "CN" + std::to_string(++n);
        cUnit* near_part = b.Part(near);
        cUnit* far_part = b.Part(far);
        for (cUnit* u : {near_part, far_part}) u->SetData(RTYPE, RT_CN);
        // The two connectors stand next to each other and each shows one pin only. A series part
        // instead has a pin on both sides of it, as built below, and this shape is what separates
        // a cable from a part.
        for (cUnit* u : {b.Pin(near, "1"), near_part, far_part, b.Pin(far, "1"), b.Net("N" + std::to_string(n), {})})
          path->Add(u);
        continue;
      }
      const std::string key = std::string(rtype) + std::to_string(++n);
      cUnit* part = b.Part(key);
      part->SetData(RTYPE, rtype);
      for (cUnit* u : {b.Pin(key, "1"), part, b.Pin(key, "2"), b.Net("N" + std::to_string(n), {})}) path->Add(u);
    }
    path->Add(e);
    // When both halves belong to U1, the path must end at the very unit it began with. Another
    // Part call would put a second unit with the same key on the board.
    path->Add(std::string(c.end_part) == "U1" ? u1 : b.Part(c.end_part));
    cULList paths;
    paths.Add(path);
    cULList result;
    JudgeIOCheckResult(&paths, b.all, &result, kPage);
    EXPECT_EQ(result.count, c.hit ? 1 : 0) << c.name;
    EXPECT_EQ(s->GetData(IOStatus), c.hit ? NG_OUTPUT_DUPLICATE : NotHit) << c.name;
    EXPECT_EQ(b.Record()->GetData(R_JUDGE), c.hit ? NG : OK) << c.name;
  }

  // Halves that meet through their termination and also directly collide
  // on the direct path.
  Board b;
  cUnit* u1 = b.Part("U1");
  cUnit* s = b.Pin("U1", "1", Out);
  s->SetData(SIG, LVDS_P);
  s->SetData(NAME, "TxOUT0+");
  cUnit* e = b.Pin("U1", "2", Out);
  e->SetData(SIG, LVDS_N);
  e->SetData(NAME, "TxOUT0-");
  cUnit* r = b.Part("R1");
  r->SetData(RTYPE, RT_R);
  cUnit* n1 = b.Net("N1", {});
  cULList paths;
  // R1 is the only part between the two halves, so this path is left out.
  paths.Add(ts::list({u1, s, n1, b.Pin("R1", "1"), r, b.Pin("R1", "2"), b.Net("N2", {}), e, u1}));
  // The same two pins meet with no part between them. Each path is judged alone, so the
  // termination on the first does not excuse this one.
  paths.Add(ts::list({u1, s, n1, e, u1}));
  cULList result;
  JudgeIOCheckResult(&paths, b.all, &result, kPage);
  ASSERT_EQ(result.count, 1);
  EXPECT_EQ(ts::keys(result.first->next), "U1 U1.1 N1 U1.2 U1");
  EXPECT_EQ(b.Record()->GetData(R_JUDGE), NG);
}

TEST(OpenInput, EndWordsOfInputPins) {
  struct Case {
    const char* terms;
    bool hit;
  };
  // Outer blanks and tabs are trimmed before the words are cut. "OPEN  OPEN" gives "OPEN", an
  // empty word and "OPEN", so it fails. The empty text must yield one empty word: with no words at
  // all, all_open would stay true and the pin would be listed. "NonConnect" counts only as the
  // single word.
  const Case cases[] = {
      {"OPEN", true},    {"OPEN OPEN", true},        {"NonConnect", true},  {"NonConnect ", true},
      {" OPEN\t", true}, {"NonConnect OPEN", false}, {"OPEN PU", false},    {"", false},
      {nullptr, false},  {"Nonconnect", false},      {"OPEN  OPEN", false}, {"NonConnect NonConnect", false},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* p = b.Add(ts::pin("U1", "1"));
    p->SetData(IO, In);
    if (c.terms) p->SetData(R_TERMS, c.terms);
    JudgeInputNonConnect(b.ua, b.all, b.result, kPage);
    const std::string label = c.terms ? std::string("'") + c.terms + "'" : "none";
    EXPECT_EQ(b.result->count, c.hit ? 1 : 0) << label;
    EXPECT_EQ(b.Record()->GetData(R_JUDGE), c.hit ? NG : OK) << label;
    EXPECT_EQ(p->GetData(NC_ENABLE), NotHit) << label;  // no mark is written
  }
}

// Each of the other units misses by one field: a bidirectional pin, a net, and a pin whose IO is
// in lower case. No unit here carries an IMP, so a unit without one has to count as fitted.
TEST(OpenInput, OnlyInputPinsCount) {
  Board b;
  cUnit* in_pin = b.Add(ts::unit({{TYPE, Pin}, {KEY, "U1.1"}, {IO, In}, {R_TERMS, OPEN}}));
  b.Add(ts::unit({{TYPE, Pin}, {KEY, "U1.2"}, {IO, "IO"}, {R_TERMS, OPEN}}));
  b.Add(ts::unit({{TYPE, Net}, {KEY, "N1"}, {IO, In}, {R_TERMS, OPEN}}));
  b.Add(ts::unit({{TYPE, Pin}, {KEY, "U1.3"}, {IO, "in"}, {R_TERMS, OPEN}}));
  JudgeInputNonConnect(b.ua, b.all, b.result, kPage);
  ASSERT_EQ(b.result->count, 1);
  EXPECT_EQ(b.result->first->next->unit, in_pin);
}

// The end word "IC" alone would not be a hit. N1 has U1.1 as its only member, so the NC check
// replaces the word with "NonConnect", which the second check then finds. Run the other way round,
// the input would be missed, which is why JudgeMain keeps this order.
TEST(OpenInput, FindsTheInputThatTheNcCheckMarkedBefore) {
  Board b;
  b.Part("U1");
  cUnit* p1 = b.Pin("U1", "1", In);
  p1->SetData(R_TERMS, "IC");
  b.Net("N1", {p1});
  b.Link();
  // The first check gets a list of its own, so the other one holds only what the open-input check
  // found.
  cUnitList nc;
  JudgeCheckNC(b.ua, b.ca, b.all, &nc, kPage);
  JudgeInputNonConnect(b.ua, b.all, b.result, kPage);
  EXPECT_EQ(ts::keys(b.result), "U1.1");
  EXPECT_EQ(b.Record()->GetData(R_JUDGE), NG);
}

}  // namespace
