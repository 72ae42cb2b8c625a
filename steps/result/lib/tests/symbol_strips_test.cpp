// Symbol strips: cells from paths, end pictures, merging of neighbouring
// rows, and the HTML of a row.
#include "steps/result/lib/symbol_strips.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

const std::string kImg = "($DATA_DIR)($IMAGE_DIR)";

// Units as the judge preparation leaves them: Linked, SymbolFile and
// SymbolWidth on each.
cUnit* Drawn(cUnit* u, const std::string& bitmap, const std::string& width) {
  u->SetData(Linked, "($DATA_DIR)EachDevice_" + u->GetData(KEY) + ".html");
  u->SetData(SymbolFile, kImg + bitmap);
  u->SetData(SymbolWidth, width);
  return u;
}
cUnit* Part(const std::string& key, const std::string& rtype) {
  cUnit* u = ts::part(key);
  u->SetData(RTYPE, rtype);
  u->SetData(REF, key);
  return Drawn(u, "A_ic_yoko_40x25.bmp", "40");
}
cUnit* Pin(const std::string& part, const std::string& n) {
  return Drawn(ts::pin(part, n), "A_tansi_yoko_20x25.bmp", "20");
}
cUnit* Net(const std::string& key) { return Drawn(ts::net(key), "A_net_hidari_migi_40x25.bmp", "40"); }

cULList* Rows(std::initializer_list<cUnitList*> paths) {
  cULList* rows = new cULList;
  for (cUnitList* p : paths) rows->Add(SetSymbolCellData(p));
  return rows;
}
cUnitList* Row(cULList* rows, int i) {
  cUnitList* r = rows->first->next;
  while (i-- > 0) r = r->next;
  return r;
}
cUnit* Cell(cUnitList* row, int i) {
  cULPart* p = row->first->next;
  while (i-- > 0) p = p->next;
  return p->unit;
}
std::string States(cUnitList* row) {
  std::string s;
  for (cULPart* p = row->first->next; p; p = p->next) {
    std::string st = p->unit->GetData(IP_Status);
    s += (s.empty() ? "" : " ") + (st.rfind("IPS_", 0) == 0 ? st.substr(4) : st);
  }
  return s;
}

TEST(StripCells, CopiesValuesAndDrawsUQAndXAsIcs) {
  cUnit* q = Part("Q1", "Q");
  q->SetData(MODEL, "2SC");
  cUnit* bare = ts::net("N9");
  cUnitList* row = SetSymbolCellData(ts::list({q, Part("U1", "IC"), bare}));
  cUnit* c = Cell(row, 0);
  EXPECT_NE(c, q);
  EXPECT_EQ(c->GetData(MODEL), "2SC");
  EXPECT_EQ(c->GetData(IP_BmpFile), kImg + "A_ic_yoko_40x25.bmp");
  EXPECT_EQ(c->GetData(IP_Linked), "($DATA_DIR)EachDevice_Q1.html");
  EXPECT_EQ(c->GetData(IP_BmpWidth), "40");
  EXPECT_EQ(c->GetData(jSIG), NotHit);
  EXPECT_EQ(Cell(row, 2)->GetData(IP_BmpFile), NotHit);
  c->SetData(KEY, "changed");
  EXPECT_EQ(q->GetData(KEY), "Q1");
}

TEST(StripCells, EndPinAndEndNetPictures) {
  cUnit* u1 = Part("U1", "IC");
  cUnit* high = Net("N5");
  high->SetData(jLOGIC, "H");
  // A part's start pin and a net: no end pin, the power end.
  cUnitList* r = SetSymbolCellData(ts::list({u1, Pin("U1", "3"), high}));
  SetPathEndCells(r);
  EXPECT_EQ(Cell(r, 1)->GetData(IP_BmpFile), kImg + "A_tansi_yoko_20x25.bmp");
  EXPECT_EQ(Cell(r, 2)->GetData(IP_BmpFile), kImg + "A_pow_yoko_migi_60x25.bmp");
  EXPECT_EQ(Cell(r, 2)->GetData(IP_BmpWidth), "60");
  // A net page row: the pin before the part is the end pin.
  cUnit* in = Pin("U2", "1");
  in->SetData(IO, "In");
  r = SetSymbolCellData(ts::list({Net("N5"), in, Part("U2", "IC")}));
  SetPathEndCells(r);
  EXPECT_EQ(Cell(r, 1)->GetData(IP_BmpFile), kImg + "A_tansi_yoko_migi_20x25.bmp");
  // The pass end is tested before the level.
  cUnit* passed = Net("N6");
  passed->SetData(PATHEND_TYPE, ET_Passed);
  passed->SetData(jLOGIC, "H");
  cUnit* out = Pin("R1", "2");
  out->SetData(IO, "Out");
  r = SetSymbolCellData(ts::list({u1, Pin("U1", "1"), Net("N1"), out, passed}));
  SetPathEndCells(r);
  EXPECT_EQ(Cell(r, 3)->GetData(IP_BmpFile), kImg + "A_tansi_yoko_hidari_20x25.bmp");
  EXPECT_EQ(Cell(r, 4)->GetData(IP_BmpFile), kImg + "A_Passed_60x25.bmp");
  cUnit* nc = Net("N7");
  nc->SetData(PATHEND_TYPE, ET_NonConnect);
  r = SetSymbolCellData(ts::list({u1, Pin("U1", "2"), nc}));
  SetPathEndCells(r);
  EXPECT_EQ(Cell(r, 2)->GetData(IP_BmpFile), kImg + "A_net_NC_40x25.bmp");
  EXPECT_EQ(Cell(r, 2)->GetData(IP_BmpWidth), "60");
}

TEST(StripMerge, BranchAtASharedNet) {
  cUnit* u1 = Part("U1", "IC");
  cUnit* u11 = Pin("U1", "1");
  cUnit* n1 = Net("N1");
  cULList* rows = Rows({ts::list({u1, u11, n1, Pin("R1", "1"), Part("R1", "R")}),
                        ts::list({u1, u11, n1, Pin("R2", "1"), Part("R2", "R")})});
  MergeSimplePathRows(rows);
  EXPECT_EQ(States(Row(rows, 0)), "NOTCHANGE NOTCHANGE NET_SAME_START NOTCHANGE NOTCHANGE");
  EXPECT_EQ(States(Row(rows, 1)), "WHITE WHITE NET_SAME_BRANCH NOTCHANGE NOTCHANGE");
  EXPECT_EQ(Cell(Row(rows, 1), 0)->GetData(IP_BmpFile), kImg + "A_NON_40x25.bmp");
  EXPECT_EQ(Cell(Row(rows, 1), 1)->GetData(IP_BmpFile), kImg + "A_NON_20x25.bmp");
  EXPECT_EQ(Cell(Row(rows, 1), 2)->GetData(IP_BmpFile), kImg + "A_net_ue_migi_40x25.bmp");
  EXPECT_EQ(Cell(Row(rows, 0), 2)->GetData(IP_BmpFile), kImg + "A_net_hidari_migi_sita_40x25.bmp");
}

TEST(StripMerge, ThreeRowsAndALineThroughABlankNet) {
  cUnit* u1 = Part("U1", "IC");
  cUnit* u11 = Pin("U1", "1");
  cUnit* n1 = Net("N1");
  cULList* rows = Rows({ts::list({u1, u11, n1, Pin("R1", "1"), Part("R1", "R")}),
                        ts::list({u1, u11, n1, Pin("R2", "1"), Part("R2", "R")}),
                        ts::list({u1, u11, n1, Pin("R3", "1"), Part("R3", "R")})});
  MergeSimplePathRows(rows);
  EXPECT_EQ(States(Row(rows, 1)), "WHITE WHITE NET_SAME_CROSS NOTCHANGE NOTCHANGE");
  EXPECT_EQ(States(Row(rows, 2)), "WHITE WHITE NET_SAME_BRANCH NOTCHANGE NOTCHANGE");

  // The middle row repeats the first through R1 and branches at N2; a
  // branch at N1 below it turns the middle row's blank N1 into a line.
  cUnit* r1 = Part("R1", "R");
  cUnit* r11 = Pin("R1", "1");
  cUnit* r12 = Pin("R1", "2");
  rows = Rows({ts::list({u1, u11, n1, r11, r1, r12, Net("N2"), Pin("C1", "1"), Part("C1", "C")}),
               ts::list({u1, u11, n1, r11, r1, r12, Net("N2"), Pin("C2", "1"), Part("C2", "C")}),
               ts::list({u1, u11, n1, Pin("R5", "1"), Part("R5", "R")})});
  MergeSimplePathRows(rows);
  EXPECT_EQ(Cell(Row(rows, 1), 2)->GetData(IP_Status), IPS_NET_SAME_STRAIGHT);
  EXPECT_EQ(Cell(Row(rows, 1), 2)->GetData(IP_BmpFile), kImg + "A_net_ue_sita_40x25.bmp");
  EXPECT_EQ(Cell(Row(rows, 0), 2)->GetData(IP_Status), IPS_NET_SAME_START);
  EXPECT_EQ(Cell(Row(rows, 1), 6)->GetData(IP_Status), IPS_NET_SAME_BRANCH);
}

TEST(StripMerge, APartReachedAfterDifferentBeginningsSpansTheRows) {
  for (const char* rtype : {"IC", "CN", "R"}) {
    cUnit* u1 = Part("U1", rtype);
    cULList* rows = Rows({ts::list({Part("R1", "R"), Pin("R1", "1"), Net("N1"), Pin("U1", "2"), u1}),
                          ts::list({Part("R2", "R"), Pin("R2", "1"), Net("N2"), Pin("U1", "3"), u1})});
    MergeSimplePathRows(rows);
    const std::string kind = std::string(rtype) == "CN" ? "cn" : "ic";
    if (std::string(rtype) == "R") {
      EXPECT_EQ(States(Row(rows, 0)), "NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE");
      EXPECT_EQ(States(Row(rows, 1)), "NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE");
      continue;
    }
    EXPECT_EQ(Cell(Row(rows, 0), 4)->GetData(IP_Status), IPS_REF_SAME_START) << rtype;
    EXPECT_EQ(Cell(Row(rows, 0), 4)->GetData(IP_BmpFile), kImg + "A_" + kind + "_yoko_40x25_st.bmp");
    EXPECT_EQ(Cell(Row(rows, 1), 4)->GetData(IP_Status), IPS_REF_SAME_END) << rtype;
    EXPECT_EQ(Cell(Row(rows, 1), 4)->GetData(IP_BmpFile), kImg + "A_" + kind + "_yoko_40x25_ed.bmp");
  }
}

TEST(StripMerge, APartReachedOnThreeRowsGetsStartMiddleAndEnd) {
  for (const char* rtype : {"IC", "CN"}) {
    cUnit* u1 = Part("U1", rtype);
    cULList* rows = Rows({ts::list({Part("R1", "R"), Pin("R1", "1"), Net("N1"), Pin("U1", "2"), u1}),
                          ts::list({Part("R2", "R"), Pin("R2", "1"), Net("N2"), Pin("U1", "3"), u1}),
                          ts::list({Part("R3", "R"), Pin("R3", "1"), Net("N3"), Pin("U1", "4"), u1})});
    MergeSimplePathRows(rows);
    const std::string kind = std::string(rtype) == "CN" ? "cn" : "ic";
    const struct {
      int row;
      const char* state;
      const char* piece;
    } want[] = {{0, IPS_REF_SAME_START, "_st"}, {1, IPS_REF_SAME_STRAIGHT, "_kp"}, {2, IPS_REF_SAME_END, "_ed"}};
    for (const auto& w : want) {
      EXPECT_EQ(Cell(Row(rows, w.row), 4)->GetData(IP_Status), w.state) << rtype << " row " << w.row;
      EXPECT_EQ(Cell(Row(rows, w.row), 4)->GetData(IP_BmpFile), kImg + "A_" + kind + "_yoko_40x25" + w.piece + ".bmp")
          << rtype << " row " << w.row;
    }
  }
}

TEST(StripMerge, ABlankCellInTheNextRowEndsASpan) {
  // The third row repeats the second up to and including U1, so its U1 is
  // left blank: the span that the first two rows started ends on the second.
  cUnit* u1 = Part("U1", "IC");
  cUnit* r2 = Part("R2", "R");
  cUnit* r21 = Pin("R2", "1");
  cUnit* n2 = Net("N2");
  cUnit* u13 = Pin("U1", "3");
  cULList* rows = Rows({ts::list({Part("R1", "R"), Pin("R1", "1"), Net("N1"), Pin("U1", "2"), u1}),
                        ts::list({r2, r21, n2, u13, u1}),
                        ts::list({r2, r21, n2, u13, u1, Pin("U1", "4"), Net("N4")})});
  MergeSimplePathRows(rows);
  EXPECT_EQ(Cell(Row(rows, 0), 4)->GetData(IP_Status), IPS_REF_SAME_START);
  EXPECT_EQ(Cell(Row(rows, 1), 4)->GetData(IP_Status), IPS_REF_SAME_END);
  EXPECT_EQ(Cell(Row(rows, 1), 4)->GetData(IP_BmpFile), kImg + "A_ic_yoko_40x25_ed.bmp");
  EXPECT_EQ(States(Row(rows, 2)), "WHITE WHITE WHITE WHITE WHITE NOTCHANGE NOTCHANGE");
}

TEST(StripMerge, ABlankedPartNeverTakesAPartState) {
  cUnit* u1 = Part("U1", "IC");
  cULList* rows = Rows({ts::list({u1, Pin("U1", "1"), Net("N1")}), ts::list({u1, Pin("U1", "2"), Net("N2")})});
  MergeSimplePathRows(rows);
  EXPECT_EQ(States(Row(rows, 0)), "NOTCHANGE NOTCHANGE NOTCHANGE");
  EXPECT_EQ(States(Row(rows, 1)), "WHITE NOTCHANGE NOTCHANGE");
}

TEST(StripMerge, ASingleRowStaysAsPrepared) {
  cULList* rows = Rows({ts::list({Part("U1", "IC"), Pin("U1", "1"), Net("N1")})});
  MergeSimplePathRows(rows);
  EXPECT_EQ(States(Row(rows, 0)), "NOTCHANGE NOTCHANGE NOTCHANGE");
}

TEST(StripDraw, RowOfAPartAPinAndANet) {
  cUnit* u1 = Part("U1", "IC");
  u1->SetData(MODEL, "M<1>");
  cUnitList* row = SetSymbolCellData(ts::list({u1, Pin("U1", "3"), Net("N1")}));
  EXPECT_EQ(
      ULStr_HTML_SimplePath(row, RDATA),
      "<div style=\"position:relative; height:25;\">\n"
      "<div style=\"position:absolute; left:0px; top:-6px; \">"
      "<A Href=EachDevice_U1.html Title=\"U1|M&lt;1&gt;\"><img src = \"IMAGES\\A_ic_yoko_40x25.bmp\"></A></div>\n"
      "<div class=\"TREE_REF\" style=\"position:absolute; left:6px; top:0px; \">U1</div>\n"
      "<div style=\"position:absolute; left:40px; top:-6px; \">"
      "<A Href=EachDevice_U1.3.html Title=\"U1.3|NotHit\"><img src = \"IMAGES\\A_tansi_yoko_20x25.bmp\"></A></div>\n"
      "<div class=\"TREE_PIN\" style=\"position:absolute; left:42px; top:-6px; \">3</div>\n"
      "<div style=\"position:absolute; left:60px; top:-6px; \">"
      "<A Href=EachDevice_N1.html Title=\"N1|NotHit\"><img src = \"IMAGES\\A_net_hidari_migi_40x25.bmp\"></A></div>\n"
      "<div style=\"position:absolute; left:60px; top:0px; \"></div>\n"
      "</div>\n");
}

TEST(StripDraw, LabelsOfPassivesUnfittedPartsBlankCellsAndPinsWithoutNumber) {
  cUnit* r1 = Part("R1", "R");
  r1->SetData(IMP, "0");
  int x = 0;
  cUnit* c = SetSymbolCellData(ts::list({r1}))->first->next->unit;
  const std::string s = ULStr_SimpleSymbolHTML(c, x, 0, RTOP);
  EXPECT_EQ(x, 40);
  EXPECT_NE(s.find("<A Href=DATA\\EachDevice_R1.html Title=\"R1|NotHit [OPEN]\">"
                   "<img src = \"DATA\\IMAGES\\A_ic_yoko_40x25.bmp\"></A>"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("<div class=\"TREE_PIN\" style=\"position:absolute; left:43px; top:0px; \">[OPEN]</div>\n"),
            std::string::npos);
  EXPECT_NE(s.find("<div class=\"TREE_REF\" style=\"position:absolute; left:6px; top:-9px; \">R1</div>\n"),
            std::string::npos);

  c->SetData(IP_BmpFile, kImg + "A_NON_40x25.bmp");
  c->SetData(IMP, "1");
  x = 100;
  EXPECT_EQ(ULStr_SimpleSymbolHTML(c, x, 0, RDATA),
            "<div style=\"position:absolute; left:100px; top:-6px; \">"
            "<A Href=EachDevice_R1.html Title=\"R1|NotHit\"><img src = \"IMAGES\\A_NON_40x25.bmp\"></A></div>\n"
            "<div style=\"position:absolute; left:100px; top:0px; \"></div>\n");

  cUnit* nameless = ts::unit({{TYPE, ::Pin}, {KEY, "U9.x"}, {SymbolWidth, "20"}});
  c = SetSymbolCellData(ts::list({nameless}))->first->next->unit;
  x = 0;
  EXPECT_NE(
      ULStr_SimpleSymbolHTML(c, x, 0, RDATA).find("<div style=\"position:absolute; left:0px; top:0px; \"></div>\n"),
      std::string::npos);
}

TEST(StripDraw, APageWithoutPathsWritesOnlyABreak) {
  cULList rows;
  EXPECT_EQ(PStr_SimplePath(&rows, RDATA), "<br>\n");
  cULList* prepared = PrepareSymbolCells(&rows);
  EXPECT_EQ(prepared->count, 0);
}

}  // namespace
