// The sample board project run by the runner up to the other-file step: the
// saved lists hold what its netlist, bill of materials, cable file and
// library file say.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

TEST(SampleRun, ConvertersFillTheModelFromTheSampleProject) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;

  cUnitList* ua = cUL2File::Load(dir / "sample/backup/nostrel_UnitList.txt");
  struct Want {
    const char *key, *cat, *val;
  } wants[] = {
      {"B1.C1", MODEL, "GRM155R61A105KE15"},  // netlist packages, kept by the BOM
      {"B1.C1", VALUE, "1uF"},                // bill of materials
      {"B1.C1", MAKER, "MURATA"},
      {"B1.IC4", "ACycIII_ConfigMode", "AS"},  // library file
      {"B1.IC6", "XSprtnVI_ConfigMode", "MasterSerial"},
  };
  for (const auto& w : wants)
    EXPECT_EQ(ua->SearchUnit(KEY, w.key)->GetData(w.cat), w.val) << w.key << " " << w.cat;
  // Every pin of C1 carries its part's values.
  int pins = 0;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    if (!p->unit->Is(DEVKEY, "B1.C1") || !p->unit->Is(TYPE, Pin)) continue;
    ++pins;
    EXPECT_EQ(p->unit->GetData(MAKER), "MURATA") << p->unit->GetData(KEY);
  }
  EXPECT_EQ(pins, 2);

  const std::string cons = ts::ReadText(dir / "sample/backup/nostrel_ConList.txt");
  EXPECT_NE(cons.find("KEY_A:B1.CN3.2,KEY_B:B1.CN1.2,"), std::string::npos);  // cable file
  const std::string prm = ts::ReadText(dir / "sample/backup/nostrel_PrjParam.txt");
  for (const char* word : {"cQuarrow", "cLorvane", "cNostrel"})
    EXPECT_NE(prm.find(std::string("CAT:PSD_") + word + ",VAL:PASSED,;"), std::string::npos)
        << word;
}

}  // namespace
