// The sample board project run by the runner up to the other-file step: the
// saved lists hold what its netlist, bill of materials, cable file and
// library file say, whichever line ends those files were saved with.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "steps/convert/lib/other_file.h"
#include "tests/support/testsupport.h"

namespace {

std::string RunToNostrel(const ts::TempDir& dir) {
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "nostrel", "sample/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  std::string stage;
  for (const char* f : kListFileNames)
    stage += std::string(f) + ":\n" + ts::ReadText(dir / "sample/backup/nostrel" + f);
  return stage;
}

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

TEST(SampleRun, InputsWithLoneCrLineEndsGiveTheSameModelAsTheirLfCopies) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  // The library scrambled, as users get it: its line ends are found only
  // after descrambling.
  setenv(LIB_PASS_ENV, "kpzh", 1);
  const std::string lib = ts::ReadText(dir / "sample/lib/board_lib.txt");
  std::string project = ts::ReadText(dir / "sample/board.prj");
  ASSERT_NE(project.find("lib\\board_lib.txt"), std::string::npos);
  project = Replace(project, "lib\\board_lib.txt", "lib\\board_lib.dremlib");
  const std::string netlist = ts::ReadText(dir / "sample/board.net");
  const std::string bom = ts::ReadText(dir / "sample/board_bom.csv");
  const std::string cable = ts::ReadText(dir / "sample/cable.txt");
  auto write_all = [&](const char* line_end) {
    ts::WriteText(dir / "sample/lib/board_lib.dremlib", Buf2Enc(Replace(lib, "\n", line_end), "kpzh"));
    ts::WriteText(dir / "sample/board.prj", Replace(project, "\n", line_end));
    ts::WriteText(dir / "sample/board.net", Replace(netlist, "\n", line_end));
    ts::WriteText(dir / "sample/board_bom.csv", Replace(bom, "\n", line_end));
    ts::WriteText(dir / "sample/cable.txt", Replace(cable, "\n", line_end));
  };
  write_all("\n");
  const std::string lf = RunToNostrel(dir);
  write_all("\r");
  const std::string cr = RunToNostrel(dir);
  unsetenv(LIB_PASS_ENV);
  EXPECT_EQ(cr, lf);
  // The model is the sample's, with every input read.
  EXPECT_NE(lf.find("CAT:ACycIII_ConfigMode,VAL:AS,;"), std::string::npos);
  EXPECT_NE(lf.find("KEY_A:B1.CN3.2,KEY_B:B1.CN1.2,"), std::string::npos);
  EXPECT_NE(lf.find("CAT:MAKER,VAL:MURATA,;"), std::string::npos);
}

}  // namespace
