// The lorvane program after quarrow on scratch projects: bill-of-materials
// values reach the parts and their pins in the saved unit list.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "steps/convert/lib/tests/project_fixture.h"

namespace {

const char kNet[] =
    "$PACKAGES\nSOP8!LT1763; U1\nR0603!R0603; R1\nC0603!C0603; C1\n$NETS\n"
    "VCC; U1.1 R1.1, C1.1\nGND; U1.4 R1.2 C1.2\n$END\n";
const char kBom[] =
    "Ref;Value;Model;Maker;Fit\nR1,\"1,5k\",RC0603,MakerA,1\n\nU1;LT1763EDE;LT1763EDE;Linear;1\n";

// The quoted value "1,5k" as stored: its comma became 0x02.
const char kOneComma5k[] = "1\x02" "5k";

struct BomProject : ProjectFixture {
  BomProject() {
    SetBomColumns("1 0 1 2 3 4");
    AddFile(NET, "a.net", "S");
    AddFile(BOM, "a.csv", "S");
  }
  // quarrow, then lorvane on its output; lorvane's exit code.
  ts::RunResult Convert(const std::string& out) {
    ts::RunResult r = Run("quarrow", "in", "q" + out);
    EXPECT_EQ(r.code, 0) << r.err;
    return Run("lorvane", "q" + out, out);
  }
};

TEST(LorvaneProgram, BomValuesReachPartsAndPins) {
  BomProject p;
  p.Write("a.net", kNet);
  p.Write("a.csv", kBom);
  ASSERT_TRUE(p.Save());
  ts::RunResult r = p.Convert("out");
  ASSERT_EQ(r.code, 0) << r.err;
  cUnitList* ua = cUL2File::Load(p.dir / "backup/out_UnitList.txt");
  struct Want {
    const char *key, *model, *value, *maker, *imp;
  } wants[] = {
      {"S.R1", "RC0603", kOneComma5k, "MakerA", "1"},
      {"S.R1.2", "RC0603", kOneComma5k, "MakerA", "1"},
      {"S.U1.4", "LT1763EDE", "LT1763EDE", "Linear", "1"},
      {"S.C1", "C0603", NotHit, NotHit, "1"},  // in no bill of materials
      {"S.C1.1", "C0603", NotHit, NotHit, "1"},
  };
  for (const auto& w : wants) {
    cUnit* u = ua->SearchUnit(KEY, w.key);
    EXPECT_EQ(u->GetData(MODEL), w.model) << w.key;
    EXPECT_EQ(u->GetData(VALUE), w.value) << w.key;
    EXPECT_EQ(u->GetData(MAKER), w.maker) << w.key;
    EXPECT_EQ(u->GetData(IMP), w.imp) << w.key;
  }
  EXPECT_NE(p.Saved("out", FN_PRJPARAM).find("CAT:PSD_cLorvane,VAL:PASSED,;"), std::string::npos);
  // A second run on its own output changes no unit.
  ASSERT_EQ(p.Run("lorvane", "out", "again").code, 0);
  EXPECT_EQ(p.Saved("again", FN_UNITLIST), p.Saved("out", FN_UNITLIST));
}

TEST(LorvaneProgram, CrLfInputsSaveTheSameBytesAsLf) {
  BomProject p;
  ASSERT_TRUE(p.Save());
  p.Write("a.net", kNet);
  p.Write("a.csv", kBom);
  ASSERT_EQ(p.Convert("lf").code, 0);
  p.Write("a.net", Replace(kNet, "\n", "\r\n"));
  p.Write("a.csv", Replace(kBom, "\n", "\r\n"));
  ASSERT_EQ(p.Convert("crlf").code, 0);
  for (const char* fn : {FN_UNITLIST, FN_CONLIST, FN_PRJPARAM})
    EXPECT_EQ(p.Saved("crlf", fn), p.Saved("lf", fn)) << fn;
}

TEST(LorvaneProgram, UnopenableBomEndsTheStepSavingNothing) {
  BomProject p;
  p.Write("a.net", kNet);
  ASSERT_TRUE(p.Save());
  ts::RunResult r = p.Convert("out");
  p.ExpectUnopenedInput(r, "[_PFile2UA]", "a.csv");
}

}  // namespace
