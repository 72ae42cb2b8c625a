// The netlist reader on small netlists written to scratch files: the units
// and connections each kind of nets line gives, the packages section, and the
// file that cannot be opened.
#include "steps/convert/quarrow/netlist_reader.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

// "TYPE KEY" of every unit, then "A>B" of every connection.
std::string Units(cNetFile& r) {
  // The walk starts at first->next because the head node of the list holds no unit. A reader
  // without units gives "".
  std::string out;
  for (cULPart* p = r.ul->first->next; p; p = p->next)
    out = AddWord(out, p->unit->GetData(TYPE) + ":" + p->unit->GetData(KEY));
  return out;
}
std::string Cons(cNetFile& r) {
  std::string out;
  for (cCon* c = r.cl->first->next; c; c = c->next) out = AddWord(out, c->keyA + ">" + c->keyB);
  return out;
}

// Repeated calls overwrite the same a.net, yet an earlier result can still be compared with a
// later one, because units and connections are held in the returned reader. A failed read is
// recorded as a test failure but the reader is returned all the same.
cNetFile* Load(const ts::TempDir& dir, const std::string& text, const std::string& symbol = "N") {
  ts::WriteText(dir / "a.net", text);
  cNetFile* r = new cNetFile;
  EXPECT_TRUE(r->LoadNetFile(dir / "a.net", symbol));
  return r;
}

// The expected strings fix the order: the net, then its pins, with a Ref unit right after the pin
// that first names the designator. U1.3 after U1.1 therefore adds no second Ref:N.U1 but still
// adds the connection N.U1>N.U1.3. Repeating a net line repeats its Net and Pin units and its
// connections, while the Ref stays single. Pins that come before the first net line have no net to
// join and are dropped.
TEST(NetlistReader, NetsLinesGiveUnitsAndConnectionsInFileOrder) {
  ts::TempDir dir;
  struct Case {
    const char* what;
    std::string nets;
    std::string units, cons;
  } cases[] = {
      {"three tokens", "VCC; U1.1 R1.2 U1.3\n",
       "Net:N.VCC Pin:N.U1.1 Ref:N.U1 Pin:N.R1.2 Ref:N.R1 Pin:N.U1.3",
       "N.VCC>N.U1.1 N.U1>N.U1.1 N.VCC>N.R1.2 N.R1>N.R1.2 N.VCC>N.U1.3 N.U1>N.U1.3"},
      {"continuation line", "VCC; U1.1,\nR1.2 U1.3\n",
       "Net:N.VCC Pin:N.U1.1 Ref:N.U1 Pin:N.R1.2 Ref:N.R1 Pin:N.U1.3",
       "N.VCC>N.U1.1 N.U1>N.U1.1 N.VCC>N.R1.2 N.R1>N.R1.2 N.VCC>N.U1.3 N.U1>N.U1.3"},
      {"comma blank separators", "VCC; U1.1, R1.2,  U1.3\n",
       "Net:N.VCC Pin:N.U1.1 Ref:N.U1 Pin:N.R1.2 Ref:N.R1 Pin:N.U1.3",
       "N.VCC>N.U1.1 N.U1>N.U1.1 N.VCC>N.R1.2 N.R1>N.R1.2 N.VCC>N.U1.3 N.U1>N.U1.3"},
      {"blank lines", "VCC; U1.1\n\n   \nGND; U1.2\n",
       "Net:N.VCC Pin:N.U1.1 Ref:N.U1 Net:N.GND Pin:N.U1.2",
       "N.VCC>N.U1.1 N.U1>N.U1.1 N.GND>N.U1.2 N.U1>N.U1.2"},
      {"sharp in net name", "  A#B#C ; U1.1\n", "Net:N.A[SHARP]B#C Pin:N.U1.1 Ref:N.U1",
       "N.A[SHARP]B#C>N.U1.1 N.U1>N.U1.1"},
      {"dotless tokens join no part", "VCC; TP1 TP2\nGND; TP3\n",
       "Net:N.VCC Pin:N.TP1 Pin:N.TP2 Net:N.GND Pin:N.TP3", "N.VCC>N.TP1 N.VCC>N.TP2 N.GND>N.TP3"},
      {"empty designator joins no part", "VCC; .1\n", "Net:N.VCC Pin:N..1", "N.VCC>N..1"},
      {"nothing after the semicolon", "NC;\n", "Net:N.NC", ""},
      {"two dots split at the first", "VCC; U1.A.1\n", "Net:N.VCC Pin:N.U1.A.1 Ref:N.U1",
       "N.VCC>N.U1.A.1 N.U1>N.U1.A.1"},
      {"pins before any net line", "U9.1\nVCC; U1.1\n", "Net:N.VCC Pin:N.U1.1 Ref:N.U1",
       "N.VCC>N.U1.1 N.U1>N.U1.1"},
      {"same net twice", "VCC; U1.1\nVCC; U1.1\n",
       "Net:N.VCC Pin:N.U1.1 Ref:N.U1 Net:N.VCC Pin:N.U1.1",
       "N.VCC>N.U1.1 N.U1>N.U1.1 N.VCC>N.U1.1 N.U1>N.U1.1"},
  };
  for (const auto& c : cases) {
    // The line after $END is in all cases, and no expected string mentions X or U7, so the table
    // also checks that reading stops at $END.
    cNetFile* r = Load(dir, "$PACKAGES\n$NETS\n" + c.nets + "$END\nX; U7.1\n");
    EXPECT_EQ(Units(*r), c.units) << c.what;
    EXPECT_EQ(Cons(*r), c.cons) << c.what;
  }
}

TEST(NetlistReader, SectionMarkersBoundTheNets) {
  ts::TempDir dir;
  // The VCC line stands before $NETS and is ignored. The text has neither $END nor a final line
  // end, so the end of the file must close the section without losing the GND line.
  EXPECT_EQ(Units(*Load(dir, "VCC; U1.1\n$NETS\nGND; U2.1")), "Net:N.GND Pin:N.U2.1 Ref:N.U2");
}

// Reads `text` as a.net expecting a failure; returns the message box lines.
std::string Refused(const ts::TempDir& dir, const std::string& text) {
  ts::WriteText(dir / "a.net", text);
  cNetFile r;
  // Capturing has to begin before the read. The check below is an EXPECT, so a wrong result still
  // reaches GetCapturedStderr, which ends the capture; googletest allows one stderr capture at a
  // time.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r.LoadNetFile(dir / "a.net", "N")) << text;
  return testing::internal::GetCapturedStderr();
}

TEST(NetlistReader, FileFromWhichNothingIsReadIsNotANetlist) {
  ts::TempDir dir;
  const std::string net = "$PACKAGES\nSOP8!LT1763; U1\n$NETS\nVCC; U1.1\n$END\n";
  // A well-formed packages section alone is refused too, since package lines create no units. With
  // $END first, the $NETS after it is not reached. The last text is the good netlist with its line
  // ends removed, so no marker stands on a line of its own.
  for (const std::string& text : {std::string(), std::string("GND; U2.1\n"),
                                  std::string("$END\n$NETS\nGND; U2.1\n"),
                                  std::string("$PACKAGES\nSOP8!LT1763; U1\n"), std::string("$NETS\n$END\n"),
                                  Replace(net, "\n", "")})
    EXPECT_EQ(Refused(dir, text),
              "Error: [File2Net] *** error  " + dir / "a.net" + ": not a netlist; no net and no part was read from it\n")
        << text;
}

TEST(NetlistReader, NameThatCannotBeAKeyEndsTheReadAtItsLine) {
  ts::TempDir dir;
  struct Case {
    // `name` is the piece the message quotes: the whole net name, or for a pin token just the side
    // of the "." at fault, as UnitNumber:J9 for UnitNumber:J9.1. A TAB is shown as a backslash and
    // a t.
    std::string nets, name, fault;
  } cases[] = {
      {"+2V5,A; U1.1\n", "+2V5,A", "a comma"},
      {"+2V5:VAL:X; U1.1\n", "+2V5:VAL:X", "the tag word VAL and \":\""},
      {"CAT:X; U1.1\n", "CAT:X", "the tag word CAT and \":\""},  // harmless in the KEY, not in ALIAS
      {"VCC; U1.1 UnitNumber:J9.1\n", "UnitNumber:J9", "the tag word UnitNumber and \":\""},
      {"VCC; U1.1 J9.InfoNumber:1\n", "InfoNumber:1", "the tag word InfoNumber and \":\""},
      {"SPARE\tX; U1.1\n", "SPARE\\tX", "a TAB"},  // the readers drop TABs: SPARE<TAB>X would be SPAREX
      {"VCC; U1.1 J\t9.1\n", "J\\t9", "a TAB"},
      {"VCC; U1.1 J9.1\t\n", "1\\t", "a TAB"},  // a TAB is no blank: it stays in the PIN
  };
  for (const Case& c : cases)
    EXPECT_EQ(Refused(dir, "$PACKAGES\n$NETS\nGND; U1.2\n" + c.nets + "$END\n"),
              "Error: [File2Net] *** error  " + dir / "a.net" + " line 4: the name \"" + c.name +
                  "\" holds " + c.fault + ", which the list files cannot keep in a key\n")
        << c.nets;
}

TEST(NetlistReader, DeviceNameIsMadeFitForTheListFiles) {
  ts::TempDir dir;
  cNetFile* r = Load(dir, "$PACKAGES\nSOP8!LT1763,A:CAT:B; U1\n$NETS\nVCC; U1.1\n$END\n");
  // A device name is altered where a net name would be refused: the comma becomes a blank, and so
  // does the ":" after the tag word CAT. The ":" after A follows no tag word and stays.
  EXPECT_EQ(SearchRefUnit(r->ul, "U1")->GetData(MODEL), "LT1763 A:CAT B");
}

TEST(NetlistReader, UnitEntriesFollowTheKeySchemeWithThePathAsPrefix) {
  ts::TempDir dir;
  // With an empty symbol the file's path takes the place of the prefix. The blanks around the
  // device name and the net name are dropped.
  cNetFile* r = Load(dir, "$PACKAGES\nSOP8! LT1763 ; IC12\n$NETS\n A#1 ; IC12.3 TP1\n", "");
  const std::string P = dir / "a.net";
  cULPart* p = r->ul->first->next;
  EXPECT_EQ(ts::entries(p->unit),
            "KEY=" + P + ".A[SHARP]1;DEVKEY=" + P + ".A[SHARP]1;TYPE=Net;ALIAS=A[SHARP]1;");
  // A pin's DEVKEY is the key of its part, not its own. The pin gets the MODEL as well, but IMP
  // goes to the Ref unit alone.
  p = p->next;
  EXPECT_EQ(ts::entries(p->unit), "KEY=" + P + ".IC12.3;DEVKEY=" + P +
                                  ".IC12;TYPE=Pin;RTYPE=IC;REFNUM=12;REF=IC12;PIN=3;MODEL=LT1763;");
  p = p->next;
  EXPECT_EQ(ts::entries(p->unit), "KEY=" + P + ".IC12;DEVKEY=" + P +
                                  ".IC12;TYPE=Ref;RTYPE=IC;REFNUM=12;REF=IC12;MODEL=LT1763;IMP=1;");
  // Without a "." the whole token is the PIN, the part entries are present but empty, and DEVKEY
  // falls back to the pin's own key.
  p = p->next;
  EXPECT_EQ(ts::entries(p->unit),
            "KEY=" + P + ".TP1;DEVKEY=" + P + ".TP1;TYPE=Pin;RTYPE=;REFNUM=;REF=;PIN=TP1;");
}

TEST(NetlistReader, PackageLinesGiveModelToTheirDesignatorOnly) {
  ts::TempDir dir;
  struct Case {
    // NotHit is what GetData gives for an entry the unit lacks. A second blank after the
    // semicolon, a trailing blank or a second designator is enough to leave U1 without a MODEL.
    std::string line, u1_model, u1_imp;
  } cases[] = {
      {"SOP8!LT1763; U1", "LT1763", "1"},
      {"SOP8!  LT1763  ; U1", "LT1763", "1"},
      {"SOP8!LT1763;U1", "LT1763", "1"},  // without a blank the whole rest is the designator
      {"SOP8!LT1763;  U1", NotHit, NotHit},
      {"SOP8!LT1763; U1 U2", NotHit, NotHit},
      {"SOP8!LT1763; U1 ", NotHit, NotHit},
      {"SOP8 LT1763 U1", NotHit, NotHit},
  };
  for (const auto& c : cases) {
    cNetFile* r = Load(dir, "$PACKAGES\n" + c.line + "\n$NETS\nVCC; U1.1 U2.1\n$END\n");
    cUnit* u1 = SearchRefUnit(r->ul, "U1");
    EXPECT_EQ(u1->GetData(MODEL), c.u1_model) << c.line;
    EXPECT_EQ(u1->GetData(IMP), c.u1_imp) << c.line;
    EXPECT_EQ(r->ul->first->next->next->unit->GetData(MODEL), c.u1_model) << c.line;  // pin U1.1
    // U2 must stay without a MODEL even for the line that lists U1 and U2.
    EXPECT_EQ(SearchRefUnit(r->ul, "U2")->GetData(MODEL), NotHit) << c.line;
  }
}

TEST(NetlistReader, NetsAfterPackagesMarkerOrderGiveNoModel) {
  ts::TempDir dir;
  cNetFile* r = Load(dir, "$NETS\nVCC; U1.1\n$PACKAGES\nSOP8!LT1763; U1\n$END\n");
  EXPECT_EQ(SearchRefUnit(r->ul, "U1")->GetData(MODEL), NotHit);
  // Once the nets section is open, $PACKAGES is no marker. It has no ";", so it continues VCC as a
  // pin token, even though the line before ends without a comma. The package line is then read as
  // a net whose pin has the same key as the Ref N.U1; the reader itself does not separate them.
  EXPECT_EQ(Units(*r), "Net:N.VCC Pin:N.U1.1 Ref:N.U1 Pin:N.$PACKAGES Net:N.SOP8!LT1763 Pin:N.U1");
}

TEST(NetlistReader, CrLfAndLoneCrLinesReadLikeLfLines) {
  ts::TempDir dir;
  const std::string lf = "$PACKAGES\nSOP8!LT1763; U1\n$NETS\nVCC; U1.1,\n R1.2\nGND; U1.2\n$END\n";
  cNetFile* a = Load(dir, lf);
  for (const char* line_end : {"\r\n", "\r"}) {
    cNetFile* b = Load(dir, Replace(lf, "\n", line_end));
    EXPECT_EQ(Units(*a), Units(*b));
    EXPECT_EQ(Cons(*a), Cons(*b));
    // This loop ends with the shorter list, so a difference in length is caught by the Units
    // comparison above.
    for (cULPart *p = a->ul->first->next, *q = b->ul->first->next; p && q; p = p->next, q = q->next)
      EXPECT_EQ(ts::entries(p->unit), ts::entries(q->unit));
  }
}

TEST(NetlistReader, RefIndexAgreesWithSearchRefUnit) {
  ts::TempDir dir;
  cNetFile* r = Load(dir, "$NETS\nA; U1.1 R1.1 U2.1\nB; R1.2 U1.2 U3.1,\nU2.2\n$END\n");
  for (cCon* c = r->cl->first->next; c; c = c->next) {
    // Connections whose keyA is a net are skipped, leaving those from a part to its pin. The
    // prefix test works because no designator here begins with A or B.
    if (c->keyA.rfind("N.A", 0) == 0 || c->keyA.rfind("N.B", 0) == 0) continue;
    cUnit* pin = r->ul->SearchUnit(KEY, c->keyB);
    EXPECT_EQ(SearchRefUnit(r->ul, pin->GetData(REF))->GetData(KEY), c->keyA);
  }
  // An unknown or empty designator yields a placeholder unit rather than null, so callers can
  // chain GetData and get NotHit.
  EXPECT_TRUE(IsPlaceholder(SearchRefUnit(r->ul, "U9")));
  EXPECT_TRUE(IsPlaceholder(SearchRefUnit(r->ul, "")));
}

TEST(NetlistReader, UnopenableFileIsReportedByName) {
  cNetFile r;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r.LoadNetFile("/no/such/a.net", "N"));
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  // The same message goes to both streams, but the "Error: " prefix and the system's reason appear
  // on stderr alone.
  EXPECT_EQ(out, u8"[File2Net] *** error  入力ファイル(/no/such/a.net)を開けません\n");
  EXPECT_EQ(err, u8"Error: [File2Net] *** error  入力ファイル(/no/such/a.net)を開けません: "
                 u8"No such file or directory\n");
}

}  // namespace
