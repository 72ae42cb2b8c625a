// Page links and symbol pictures of the judge preparation.
#include "steps/setup/trellick/judge_prep.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

using ts::unit;

// Letters, digits, ".", "-" and "_" stay; other bytes become "~" and two uppercase hex digits, so
// "/" turns into ~2F. A double-byte character is escaped whole: the second byte of 電 is 0x64, the
// code of "d", and still becomes ~64. In the backslash case the dots remain but the separators are
// gone.
TEST(Linked, KeysBecomeSafePageNames) {
  struct Case {
    std::string key, linked;
  } cases[] = {
      {"U1.3", "($DATA_DIR)EachDevice_U1.3.html"},
      {"Board-A_v2.N1", "($DATA_DIR)EachDevice_Board-A_v2.N1.html"},
      {"/RESET", "($DATA_DIR)EachDevice_~2FRESET.html"},
      {"..\\..\\x", "($DATA_DIR)EachDevice_..~5C..~5Cx.html"},
      {"A B~", "($DATA_DIR)EachDevice_A~20B~7E.html"},
      {ts::Cp932(u8"電源"), "($DATA_DIR)EachDevice_~93~64~8C~B9.html"},
  };
  cUnitList* ua = new cUnitList;
  for (const auto& c : cases) ua->Add(unit({{TYPE, Net}, {KEY, c.key}}));
  // Without a KEY, GetData gives NotHit, and that word becomes the page name. The unit is added
  // last so that the walk below stays in step with the cases.
  cUnit* keyless = unit({{TYPE, Term}});
  ua->Add(keyless);
  _Add_LinkedPage2Unit(ua);
  cULPart* p = ua->first->next;
  for (const auto& c : cases) {
    EXPECT_EQ(p->unit->GetData(Linked), c.linked) << c.key;
    p = p->next;
  }
  EXPECT_EQ(keyless->GetData(Linked), "($DATA_DIR)EachDevice_NotHit.html");
}

TEST(Linked, DistinctKeysGiveDistinctNames) {
  // "~" itself is escaped, so no escaped key can equal a plain one.
  EXPECT_NE(SafePageName("~2F"), SafePageName("/"));
  // The plain "~2F" in the second key becomes ~7E2F, so it cannot meet the escaped slash of the
  // first.
  EXPECT_NE(SafePageName("a/b"), SafePageName("a~2Fb"));
}

// An unlisted RTYPE such as D and a missing one both fall back to the xxx picture. IO is matched
// by exact case, so "in" gets the plain pin picture, as a pin without IO does.
TEST(Symbol, TableOfSymbols) {
  struct Case {
    std::string type, key, value, file, width;
  } cases[] = {
      {Ref, RTYPE, "R", "A_res_yoko_40x25.bmp", "40"},
      {Ref, RTYPE, "C", "A_cap_yoko_40x25.bmp", "40"},
      {Ref, RTYPE, "L", "A_ind_yoko_40x25.bmp", "40"},
      {Ref, RTYPE, "IC", "A_ic_yoko_40x25.bmp", "40"},
      {Ref, RTYPE, "CN", "A_cn_yoko_40x25.bmp", "40"},
      {Ref, RTYPE, "Q", "A_tr_yoko_40x25.bmp", "40"},
      {Ref, RTYPE, "D", "A_xxx_yoko_40x25.bmp", "40"},
      {Ref, "", "", "A_xxx_yoko_40x25.bmp", "40"},
      {Pin, IO, "In", "A_tansi_yoko_hidari_20x25.bmp", "20"},
      {Pin, IO, "IO", "A_tansi_yoko_migihidari_20x25.bmp", "20"},
      {Pin, IO, "Out", "A_tansi_yoko_migi_20x25.bmp", "20"},
      {Pin, IO, "in", "A_tansi_yoko_20x25.bmp", "20"},
      {Pin, "", "", "A_tansi_yoko_20x25.bmp", "20"},
      {Net, "", "", "A_net_hidari_migi_40x25.bmp", "40"},
  };
  for (const auto& c : cases) {
    cUnit* u = unit({{TYPE, c.type}});
    if (!c.key.empty()) u->SetData(c.key, c.value);
    _Add_SymbolImage2Unit(u);
    // The folder placeholders stay unexpanded in the stored value, because the path depends on
    // where the page that shows it lies.
    EXPECT_EQ(u->GetData(SymbolFile), "($DATA_DIR)($IMAGE_DIR)" + c.file) << c.type << c.value;
    EXPECT_EQ(u->GetData(SymbolWidth), c.width) << c.type << c.value;
  }
  for (const char* other : {Term, TYPE_NULL}) {
    cUnit* u = unit({{TYPE, other}});
    _Add_SymbolImage2Unit(u);
    // A count of 1 means TYPE is still the only entry, so neither symbol entry was set.
    EXPECT_EQ(u->count, 1) << other;
  }
}

}  // namespace
