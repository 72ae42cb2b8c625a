// The order of the paths of a page before they are drawn as strips.
#include "steps/result/lib/path_sort.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

cUnit* Part(const std::string& key, const std::string& rtype) {
  cUnit* u = ts::part(key);
  u->SetData(RTYPE, rtype);
  return u;
}

// The strip units of every test; units are never freed, so the views stay
// right.
cStripUnits units;

cStripPath* Path(std::initializer_list<cUnit*> us) {
  cStripPath* p = new cStripPath;
  for (cUnit* u : us) p->push_back(units.Of(u));
  return p;
}

std::string Keys(const cStripPath& p) {
  std::string s;
  for (const cStripUnit* u : p) s += (s.empty() ? "" : " ") + *u->key;
  return s;
}

std::string Sorted(std::initializer_list<const cStripPath*> paths) {
  cSortMS sort;
  for (const cStripPath* p : paths) sort.Add(p);
  std::string s;
  for (const cStripPath* p : sort.MergeSort()) s += "[" + Keys(*p) + "]";
  return s;
}

TEST(PathSort, EmptyAndSingle) {
  EXPECT_EQ(Sorted({}), "");
  EXPECT_EQ(Sorted({Path({ts::part("U1")})}), "[U1]");
}

TEST(PathSort, FirstDifferenceDecides) {
  cUnit* u1 = Part("U1", "IC");
  cUnit* u1p1 = ts::pin("U1", "1");
  cUnit* n1 = ts::net("N1");
  auto via = [&](cUnit* pin, cUnit* part) { return Path({u1, u1p1, n1, pin, part}); };
  const struct {
    const char* what;
    const cStripPath* a;
    const cStripPath* b;
    const char* order;
  } cases[] = {
      {"same reference type: the part's KEY ascending", via(ts::pin("R2", "1"), Part("R2", "R")),
       via(ts::pin("R1", "1"), Part("R1", "R")), "[U1 U1.1 N1 R1.1 R1][U1 U1.1 N1 R2.1 R2]"},
      {"reference types descending: R before IC", via(ts::pin("U2", "3"), Part("U2", "IC")),
       via(ts::pin("R1", "1"), Part("R1", "R")), "[U1 U1.1 N1 R1.1 R1][U1 U1.1 N1 U2.3 U2]"},
      {"pins of one part by number", Path({u1, ts::pin("U1", "10")}), Path({u1, ts::pin("U1", "2")}),
       "[U1 U1.2][U1 U1.10]"},
      {"balls of one part by row then number", Path({u1, ts::pin("U1", "B1")}), Path({u1, ts::pin("U1", "A12")}),
       "[U1 U1.A12][U1 U1.B1]"},
      {"the longer path first", Path({u1, u1p1, n1}), via(ts::pin("R1", "1"), Part("R1", "R")),
       "[U1 U1.1 N1 R1.1 R1][U1 U1.1 N1]"},
      {"a part before a pin before a net", Path({u1, ts::net("N9")}), Path({u1, ts::pin("U1", "7")}),
       "[U1 U1.7][U1 N9]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sorted({c.a, c.b}), c.order) << c.what;
    EXPECT_EQ(Sorted({c.b, c.a}), c.order) << c.what;
  }
}

TEST(PathSort, UnorderedPathsFollowTheMergePairing) {
  // Paths that first differ at two nets are unordered both ways: a merge then
  // takes the second list's path first, and the pairing of the passes shows.
  cUnit* u1 = Part("U1", "IC");
  const cStripPath* p[6];
  for (int i = 0; i < 6; ++i) p[i] = Path({u1, ts::net("N" + std::to_string(i + 1))});
  // Passes: (1,2) and (3,5) give [2 1] and [5 3]; then [5 3 2 1]; then 4; then 6.
  EXPECT_EQ(Sorted({p[0], p[1], p[2], p[3], p[4], p[5]}), "[U1 N6][U1 N4][U1 N5][U1 N3][U1 N2][U1 N1]");
  const cStripPath* same = Path({u1});
  const cStripPath* again = Path({u1});
  cSortMS sort;
  sort.Add(same);
  sort.Add(again);
  EXPECT_EQ(sort.MergeSort().front(), again);
}

}  // namespace
