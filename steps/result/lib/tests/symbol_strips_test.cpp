// Symbol strips: cells from paths, end pictures, merging of neighbouring
// rows, and the HTML of a row.
#include "steps/result/lib/symbol_strips.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// Follows paths from units to HTML. Test units get a link, a picture and a width, `cStripUnits`
// turns them into strip units, and SetSymbolCellData makes a path of these into a row of cells.
// SetPathEndCells then changes pictures at a path's end, MergeSimplePathRows compares neighbouring
// rows and gives cells their status, and the drawing functions write the result at a running x
// position. Each test keeps one `Strips` alive as long as its rows, because the cells point to
// strip units, and completes a unit's data before handing it to a row.
const std::string kImg = "($DATA_DIR)($IMAGE_DIR)";

// Units as the judge preparation leaves them: Linked, SymbolFile and
// SymbolWidth on each.
cUnit* Drawn(cUnit* u, const std::string& bitmap, const std::string& width) {
  u->SetData(Linked, "($DATA_DIR)EachDevice_" + u->GetData(KEY) + ".html");
  u->SetData(SymbolFile, kImg + bitmap);
  u->SetData(SymbolWidth, width);
  return u;
}
// Gives each part the same ic picture whatever its type. A cn picture in a merged row therefore
// shows that the merge picks the picture by RTYPE and does not extend the old name.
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

// The strip units of a test: one set per test, like one per run.
struct Strips {
  cStripUnits units;
  cStripPath Path(std::initializer_list<cUnit*> us) {
    cStripPath p;
    for (cUnit* u : us) p.push_back(units.Of(u));
    return p;
  }
  // Only fills the cells. End pictures are a separate step, so the merge tests see plain net
  // pictures, and a test of path ends has to call SetPathEndCells itself.
  cStripRow Row(std::initializer_list<cUnit*> us) {
    cStripRow row;
    SetSymbolCellData(Path(us), row);
    return row;
  }
  std::vector<cStripRow> Rows(std::initializer_list<std::initializer_list<cUnit*>> paths) {
    std::vector<cStripRow> rows;
    for (const auto& p : paths) rows.push_back(Row(p));
    return rows;
  }
};

// Puts a row's states on one line, with the leading "IPS_" cut off to keep the expected texts
// short. A cell whose status is still null reads as NotHit, which tells a row that was not merged
// from one whose cells are NOTCHANGE.
std::string States(const cStripRow& row) {
  std::string s;
  for (const cStripCell& c : row) {
    const std::string st = c.status ? c.status : NotHit;
    s += (s.empty() ? "" : " ") + (st.rfind("IPS_", 0) == 0 ? st.substr(4) : st);
  }
  return s;
}

TEST(StripCells, CellsStartFromTheUnitAndDrawUQAndXAsIcs) {
  Strips s;
  cUnit* q = Part("Q1", "Q");
  q->SetData(MODEL, "2SC");
  // Made with ts::net and not with Net, so it has neither picture nor width; its cell must then
  // read NotHit and 0.
  cUnit* bare = ts::net("N9");
  cUnit* u1 = Part("U1", "IC");
  const cStripRow row = s.Row({q, u1, bare});
  const cStripCell& c = row[0];
  EXPECT_EQ(*c.unit->model, "2SC");
  EXPECT_EQ(*c.bitmap, kImg + "A_ic_yoko_40x25.bmp");
  EXPECT_EQ(*c.unit->linked, "($DATA_DIR)EachDevice_Q1.html");
  EXPECT_EQ(c.width, 40);
  // Filling the cells leaves the status null; it is set by the merge.
  EXPECT_EQ(c.status, nullptr);
  EXPECT_EQ(*row[1].bitmap, kImg + "A_ic_yoko_40x25.bmp");
  EXPECT_EQ(*row[2].bitmap, NotHit);
  EXPECT_EQ(row[2].width, 0);
}

TEST(StripUnits, EachUnitAndStoredPathIsReadOnce) {
  cStripUnits units;
  cUnit* u1 = Part("U1", "IC");
  cUnit* p1 = Pin("U1", "1");
  cUnit* n1 = Net("N1");
  EXPECT_EQ(units.Of(u1), units.Of(u1));
  EXPECT_EQ(*units.Of(p1)->key, "U1.1");
  EXPECT_TRUE(units.Of(p1)->is_pin);
  cUnitList* stored = ts::list({u1, p1, n1});
  // The addresses are compared, not the contents: a second call for the same list must return the
  // very same path object.
  EXPECT_EQ(&units.Path(stored), &units.Path(stored));
  // Stretches read forwards, backwards, and empty.
  std::vector<cStripPath> paths;
  // A stretch is a list, its first and last index, both counted from 0 and included, and whether
  // to read it backwards. {0, 1, true} gives U1.1 then U1; {2, 1, true} has its first index behind
  // its last and gives an empty path, which still takes a place in the result.
  units.Paths({{stored, 1, 2, false}, {stored, 0, 1, true}, {stored, 2, 1, true}}, paths);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0], (cStripPath{units.Of(p1), units.Of(n1)}));
  EXPECT_EQ(paths[1], (cStripPath{units.Of(p1), units.Of(u1)}));
  EXPECT_TRUE(paths[2].empty());
}

TEST(StripUnits, SimplifyingDropsContainedPathsAndPartDetoursLikeThePathList) {
  Strips s;
  // r1 and r1b are two units with one key. The path from r1 to r1b must go as well, which shows
  // that coming back to a part is judged by key and not by unit.
  cUnit *r1 = Part("R1", "R"), *r1b = Part("R1", "R"), *r2 = Part("R2", "R"), *p = Pin("R1", "1"), *q = Pin("R2", "1"),
        *n = Net("n");
  std::vector<cStripPath> paths = {s.Path({r1, p, r1}),      s.Path({r1, p, r2}), s.Path({p, r1, q, n}),
                                   s.Path({r1, p, r1b}),     s.Path({r2, q}),     s.Path({q, r2}),
                                   s.Path({r2, q, n, p, r1})};
  // Works on the vector in place, and the paths that remain keep their order.
  SimplifyStripPaths(paths);
  std::vector<std::string> keys;
  for (const cStripPath& path : paths) {
    std::string k;
    for (const cStripUnit* u : path) k += (k.empty() ? "" : " ") + *u->key;
    keys.push_back(k);
  }
  // [R2 R2.1] lies in the later [R2.1 R2] read backwards; the two paths
  // that leave R1 and come back to it go.
  EXPECT_EQ(keys, (std::vector<std::string>{"R1 R1.1 R2", "R1.1 R1 R2.1 n", "R2.1 R2", "R2 R2.1 n R1.1 R1"}));
}

TEST(StripCells, EndPinAndEndNetPictures) {
  Strips s;
  cUnit* u1 = Part("U1", "IC");
  cUnit* high = Net("N5");
  high->SetData(jLOGIC, "H");
  // A part's start pin and a net: no end pin, the power end.
  cStripRow r = s.Row({u1, Pin("U1", "3"), high});
  // The level "H" changes the last cell's picture and also its width, from 40 to 60. Both belong
  // to the cell, so another row through the same net is not affected.
  SetPathEndCells(r);
  EXPECT_EQ(*r[1].bitmap, kImg + "A_tansi_yoko_20x25.bmp");
  EXPECT_EQ(*r[2].bitmap, kImg + "A_pow_yoko_migi_60x25.bmp");
  EXPECT_EQ(r[2].width, 60);
  // The unit keeps its own picture.
  EXPECT_EQ(high->GetData(SymbolFile), kImg + "A_net_hidari_migi_40x25.bmp");
  // A net page row: the pin before the part is the end pin.
  cUnit* in = Pin("U2", "1");
  // Set before the row is made. With "In" the end pin gets the migi picture; the "Out" pin further
  // down gets the hidari one.
  in->SetData(IO, "In");
  r = s.Row({Net("N5"), in, Part("U2", "IC")});
  SetPathEndCells(r);
  EXPECT_EQ(*r[1].bitmap, kImg + "A_tansi_yoko_migi_20x25.bmp");
  // The pass end is tested before the level.
  cUnit* passed = Net("N6");
  passed->SetData(PATHEND_TYPE, ET_Passed);
  // The net has both a pass end and a level, so the order of the two tests shows: were the level
  // looked at first, the power picture would be drawn.
  passed->SetData(jLOGIC, "H");
  cUnit* out = Pin("R1", "2");
  out->SetData(IO, "Out");
  r = s.Row({u1, Pin("U1", "1"), Net("N1"), out, passed});
  SetPathEndCells(r);
  EXPECT_EQ(*r[3].bitmap, kImg + "A_tansi_yoko_hidari_20x25.bmp");
  EXPECT_EQ(*r[4].bitmap, kImg + "A_Passed_60x25.bmp");
  cUnit* nc = Net("N7");
  nc->SetData(PATHEND_TYPE, ET_NonConnect);
  r = s.Row({u1, Pin("U1", "2"), nc});
  SetPathEndCells(r);
  EXPECT_EQ(*r[2].bitmap, kImg + "A_net_NC_40x25.bmp");
  // The width is 60 although the picture's name says 40x25, so a cell's width cannot be read off
  // its file name.
  EXPECT_EQ(r[2].width, 60);
}

TEST(StripMerge, BranchAtASharedNet) {
  Strips s;
  cUnit* u1 = Part("U1", "IC");
  cUnit* u11 = Pin("U1", "1");
  cUnit* n1 = Net("N1");
  std::vector<cStripRow> rows =
      s.Rows({{u1, u11, n1, Pin("R1", "1"), Part("R1", "R")}, {u1, u11, n1, Pin("R2", "1"), Part("R2", "R")}});
  // Both rows begin with U1, U1.1 and N1. The second row blanks the first two and turns N1, the
  // last shared cell, into the branch, while the first row's N1 gets the picture that leads down
  // to it. The blanks are 40 and 20 wide like the cells they replace, which keeps the columns in
  // line.
  MergeSimplePathRows(rows);
  EXPECT_EQ(States(rows[0]), "NOTCHANGE NOTCHANGE NET_SAME_START NOTCHANGE NOTCHANGE");
  EXPECT_EQ(States(rows[1]), "WHITE WHITE NET_SAME_BRANCH NOTCHANGE NOTCHANGE");
  EXPECT_EQ(*rows[1][0].bitmap, kImg + "A_NON_40x25.bmp");
  EXPECT_EQ(*rows[1][1].bitmap, kImg + "A_NON_20x25.bmp");
  EXPECT_EQ(*rows[1][2].bitmap, kImg + "A_net_ue_migi_40x25.bmp");
  EXPECT_EQ(*rows[0][2].bitmap, kImg + "A_net_hidari_migi_sita_40x25.bmp");
}

TEST(StripMerge, ThreeRowsAndALineThroughABlankNet) {
  Strips s;
  cUnit* u1 = Part("U1", "IC");
  cUnit* u11 = Pin("U1", "1");
  cUnit* n1 = Net("N1");
  std::vector<cStripRow> rows = s.Rows({{u1, u11, n1, Pin("R1", "1"), Part("R1", "R")},
                                        {u1, u11, n1, Pin("R2", "1"), Part("R2", "R")},
                                        {u1, u11, n1, Pin("R3", "1"), Part("R3", "R")}});
  MergeSimplePathRows(rows);
  // The middle row's net is a crossing because the third row goes on from the same net; only the
  // last row of the group ends in a branch.
  EXPECT_EQ(States(rows[1]), "WHITE WHITE NET_SAME_CROSS NOTCHANGE NOTCHANGE");
  EXPECT_EQ(States(rows[2]), "WHITE WHITE NET_SAME_BRANCH NOTCHANGE NOTCHANGE");

  // The middle row repeats the first through R1 and branches at N2; a
  // branch at N1 below it turns the middle row's blank N1 into a line.
  cUnit* r1 = Part("R1", "R");
  cUnit* r11 = Pin("R1", "1");
  cUnit* r12 = Pin("R1", "2");
  // Net("N2") is called once per row, so the two N2 cells come from different units and are
  // matched by key. Rows one and two share seven cells, up to N2 at index 6, where row two
  // branches. Row three shares only three, up to N1 at index 2, so its line has to pass through
  // the N1 that row two left blank.
  rows = s.Rows({{u1, u11, n1, r11, r1, r12, Net("N2"), Pin("C1", "1"), Part("C1", "C")},
                 {u1, u11, n1, r11, r1, r12, Net("N2"), Pin("C2", "1"), Part("C2", "C")},
                 {u1, u11, n1, Pin("R5", "1"), Part("R5", "R")}});
  MergeSimplePathRows(rows);
  // A blank here would break the line between the first row's N1 and the branch in the third.
  EXPECT_EQ(std::string(rows[1][2].status), IPS_NET_SAME_STRAIGHT);
  EXPECT_EQ(*rows[1][2].bitmap, kImg + "A_net_ue_sita_40x25.bmp");
  EXPECT_EQ(std::string(rows[0][2].status), IPS_NET_SAME_START);
  EXPECT_EQ(std::string(rows[1][6].status), IPS_NET_SAME_BRANCH);
}

TEST(StripMerge, APartReachedAfterDifferentBeginningsSpansTheRows) {
  Strips s;
  for (const char* rtype : {"IC", "CN", "R"}) {
    cUnit* u1 = Part("U1", rtype);
    // The rows differ from their first cell on, so nothing is blanked, yet both reach U1 at index
    // 4. An IC or a CN there is drawn as one tall part, its upper piece in the first row and its
    // lower piece in the second. An R is not joined and keeps its own picture in both rows.
    std::vector<cStripRow> rows = s.Rows({{Part("R1", "R"), Pin("R1", "1"), Net("N1"), Pin("U1", "2"), u1},
                                          {Part("R2", "R"), Pin("R2", "1"), Net("N2"), Pin("U1", "3"), u1}});
    MergeSimplePathRows(rows);
    const std::string kind = std::string(rtype) == "CN" ? "cn" : "ic";
    if (std::string(rtype) == "R") {
      EXPECT_EQ(States(rows[0]), "NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE");
      EXPECT_EQ(States(rows[1]), "NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE NOTCHANGE");
      continue;
    }
    EXPECT_EQ(std::string(rows[0][4].status), IPS_REF_SAME_START) << rtype;
    EXPECT_EQ(*rows[0][4].bitmap, kImg + "A_" + kind + "_yoko_40x25_st.bmp");
    EXPECT_EQ(std::string(rows[1][4].status), IPS_REF_SAME_END) << rtype;
    EXPECT_EQ(*rows[1][4].bitmap, kImg + "A_" + kind + "_yoko_40x25_ed.bmp");
  }
}

TEST(StripMerge, APartReachedOnThreeRowsGetsStartMiddleAndEnd) {
  Strips s;
  for (const char* rtype : {"IC", "CN"}) {
    cUnit* u1 = Part("U1", rtype);
    std::vector<cStripRow> rows = s.Rows({{Part("R1", "R"), Pin("R1", "1"), Net("N1"), Pin("U1", "2"), u1},
                                          {Part("R2", "R"), Pin("R2", "1"), Net("N2"), Pin("U1", "3"), u1},
                                          {Part("R3", "R"), Pin("R3", "1"), Net("N3"), Pin("U1", "4"), u1}});
    MergeSimplePathRows(rows);
    const std::string kind = std::string(rtype) == "CN" ? "cn" : "ic";
    const struct {
      int row;
      const char* state;
      const char* piece;
    } want[] = {{0, IPS_REF_SAME_START, "_st"}, {1, IPS_REF_SAME_STRAIGHT, "_kp"}, {2, IPS_REF_SAME_END, "_ed"}};
    for (const auto& w : want) {
      EXPECT_EQ(std::string(rows[w.row][4].status), w.state) << rtype << " row " << w.row;
      EXPECT_EQ(*rows[w.row][4].bitmap, kImg + "A_" + kind + "_yoko_40x25" + w.piece + ".bmp")
          << rtype << " row " << w.row;
    }
  }
}

TEST(StripMerge, ABlankCellInTheNextRowEndsASpan) {
  // The third row repeats the second up to and including U1, so its U1 is
  // left blank: the span that the first two rows started ends on the second.
  Strips s;
  cUnit* u1 = Part("U1", "IC");
  cUnit* r2 = Part("R2", "R");
  cUnit* r21 = Pin("R2", "1");
  cUnit* n2 = Net("N2");
  cUnit* u13 = Pin("U1", "3");
  std::vector<cStripRow> rows = s.Rows({{Part("R1", "R"), Pin("R1", "1"), Net("N1"), Pin("U1", "2"), u1},
                                        {r2, r21, n2, u13, u1},
                                        {r2, r21, n2, u13, u1, Pin("U1", "4"), Net("N4")}});
  MergeSimplePathRows(rows);
  EXPECT_EQ(std::string(rows[0][4].status), IPS_REF_SAME_START);
  // If the blank U1 below counted as the same part, this row would take the middle piece and the
  // tall part would have no lower end.
  EXPECT_EQ(std::string(rows[1][4].status), IPS_REF_SAME_END);
  EXPECT_EQ(*rows[1][4].bitmap, kImg + "A_ic_yoko_40x25_ed.bmp");
  EXPECT_EQ(States(rows[2]), "WHITE WHITE WHITE WHITE WHITE NOTCHANGE NOTCHANGE");
}

TEST(StripMerge, ABlankedPartNeverTakesAPartState) {
  Strips s;
  cUnit* u1 = Part("U1", "IC");
  std::vector<cStripRow> rows = s.Rows({{u1, Pin("U1", "1"), Net("N1")}, {u1, Pin("U1", "2"), Net("N2")}});
  MergeSimplePathRows(rows);
  // The upper U1 stays NOTCHANGE and does not become a span start, since the U1 below it is
  // blanked as a repeated beginning. The rows part at a pin and not at a net, so no branch is
  // drawn either.
  EXPECT_EQ(States(rows[0]), "NOTCHANGE NOTCHANGE NOTCHANGE");
  EXPECT_EQ(States(rows[1]), "WHITE NOTCHANGE NOTCHANGE");
}

TEST(StripMerge, ASingleRowStaysAsPrepared) {
  Strips s;
  std::vector<cStripRow> rows = s.Rows({{Part("U1", "IC"), Pin("U1", "1"), Net("N1")}});
  MergeSimplePathRows(rows);
  // Without a neighbour there is nothing to compare, but the merge still replaces each null status
  // with NOTCHANGE.
  EXPECT_EQ(States(rows[0]), "NOTCHANGE NOTCHANGE NOTCHANGE");
}

// One cell drawn on its own.
std::string CellHtml(const cStripCell& c, int& x, const std::string& level) {
  std::string out;
  // `x` is passed on by reference: the call draws at the x it is given and moves it on by the
  // cell's width, ready for the next cell.
  ULStr_SimpleSymbolHTML(out, c, x, 0, level);
  return out;
}

TEST(StripDraw, RowOfAPartAPinAndANet) {
  Strips s;
  cUnit* u1 = Part("U1", "IC");
  u1->SetData(MODEL, "M<1>");
  std::string out = "before ";
  // The row is added behind the text already in `out`. The cells start at 0, 40 and 60, each at
  // the sum of the widths before it, and the labels are set off from their cell, U1 by 6 and the
  // pin number by 2. The net gets an empty label box. A Title is the key and the model, escaped,
  // with NotHit where no model is set.
  ULStr_HTML_SimplePath(out, s.Row({u1, Pin("U1", "3"), Net("N1")}), RDATA);
  EXPECT_EQ(
      out,
      "before "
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
  Strips s;
  cUnit* r1 = Part("R1", "R");
  // IMP "0" makes the part count as unfitted, which adds [OPEN] to the Title and as a label of its
  // own.
  r1->SetData(IMP, "0");
  int x = 0;
  const std::string unfitted = CellHtml(s.Row({r1})[0], x, RTOP);
  EXPECT_EQ(x, 40);
  EXPECT_NE(unfitted.find("<A Href=DATA\\EachDevice_R1.html Title=\"R1|NotHit [OPEN]\">"
                          "<img src = \"DATA\\IMAGES\\A_ic_yoko_40x25.bmp\"></A>"),
            std::string::npos)
      << unfitted;
  // 43 is the part's width of 40 plus 3, so the label stands to the right of the picture. The name
  // of this R is raised to -9px, while the IC in the row test has its name at 0px.
  EXPECT_NE(unfitted.find("<div class=\"TREE_PIN\" style=\"position:absolute; left:43px; top:0px; \">[OPEN]</div>\n"),
            std::string::npos);
  EXPECT_NE(unfitted.find("<div class=\"TREE_REF\" style=\"position:absolute; left:6px; top:-9px; \">R1</div>\n"),
            std::string::npos);

  cStripCell blank = s.Row({Part("R1", "R")})[0];
  // Only the picture is exchanged. The cell keeps its link and Title, but its label box must come
  // out empty, or the name of a repeated part would show again on the blank.
  blank.bitmap = StripBitmap(BMP_NON_40);
  x = 100;
  EXPECT_EQ(CellHtml(blank, x, RDATA),
            "<div style=\"position:absolute; left:100px; top:-6px; \">"
            "<A Href=EachDevice_R1.html Title=\"R1|NotHit\"><img src = \"IMAGES\\A_NON_40x25.bmp\"></A></div>\n"
            "<div style=\"position:absolute; left:100px; top:0px; \"></div>\n");

  // `::Pin` is the global type constant; a plain Pin would find the helper function of this
  // namespace. The unit has no PIN entry, so its label box stays empty.
  cUnit* nameless = ts::unit({{TYPE, ::Pin}, {KEY, "U9.x"}, {SymbolWidth, "20"}});
  x = 0;
  EXPECT_NE(
      CellHtml(s.Row({nameless})[0], x, RDATA).find("<div style=\"position:absolute; left:0px; top:0px; \"></div>\n"),
      std::string::npos);
}

TEST(StripDraw, APageWithoutPathsWritesOnlyABreak) {
  std::vector<cStripRow> rows;
  // No paths give no rows, so no row frame is written and the closing break is all that remains.
  PrepareSymbolCells({}, rows);
  EXPECT_TRUE(rows.empty());
  std::string out;
  PStr_SimplePath(out, rows, RDATA);
  EXPECT_EQ(out, "<br>\n");
}

}  // namespace
