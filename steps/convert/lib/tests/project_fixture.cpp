// Scratch projects for the converter programs' end-to-end tests.
#include "steps/convert/lib/tests/project_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/keys.h"
#include "core/project.h"
#include "core/text.h"

// Keeps one model in memory and one scratch folder on disk, and drives a converter program between
// them. The constructor fills in the project parameters, tests add file entries and column
// settings to the model, and Save writes it under backup/. Run reads that folder and not the
// model, so changes made after Save do not reach the program.
ProjectFixture::ProjectFixture() {
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, dir.path());
  m.PrjParam->SetData(BUPath, BACKUP_DIR);
  ts::WriteText(dir / "backup/.keep", "");
}

cUnit* ProjectFixture::AddFile(const std::string& ftype, const std::string& filepath,
                               const std::string& symbol, const std::string& format) {
  cUnit* e = ts::unit({{FTYPE, ftype}, {FILEPATH, filepath}});
  // A key left out reads as "NotHit" through GetData, which readers tell apart from an empty text.
  if (!symbol.empty()) e->SetData(SYMBOL, symbol);
  if (!format.empty()) e->SetData(FORMAT, format);
  m.FileList->Add(e);
  return e;
}

void ProjectFixture::SetBomColumns(const std::string& format) {
  const char* const keys[] = {SetBOMRowStart, SetBOMColRef,   SetBOMColVal,
                              SetBOMColModel, SetBOMColMaker, SetBOMColImp};
  const std::vector<std::string> numbers = SplitAll(format, ' ');
  // "1 0 2" sets the start row to 1, Ref to 0 and Val to 2, and leaves the other three settings as
  // they were; a seventh number is ignored.
  for (size_t i = 0; i < 6 && i < numbers.size(); ++i) m.PrjParam->SetData(keys[i], numbers[i]);
}

bool ProjectFixture::Save(const std::string& prefix) {
  return cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                m.RuleList, m.AllResultList, BackupFolder(m.PrjParam), prefix);
}

ts::RunResult ProjectFixture::Run(const std::string& program, const std::string& in,
                                  const std::string& out) const {
  return ts::Run(std::string(TARVEX_BIN_DIR) + "/" + program, {dir.path(), "backup/", in, out});
}

std::string ProjectFixture::Saved(const std::string& prefix, const std::string& fn) const {
  return ts::Unsealed(ts::ReadText(dir / ("backup/" + prefix + fn)));
}

bool ProjectFixture::SavedAnything(const std::string& prefix) const {
  for (const char* fn : kListFileNames)
    if (ts::Exists(dir / ("backup/" + prefix + fn))) return true;
  return false;
}

void ProjectFixture::ExpectUnopenedInput(const ts::RunResult& r, const std::string& head,
                                         const std::string& path, const std::string& out) const {
  EXPECT_EQ(r.code, 1);
  const std::string line = head + u8" *** error  入力ファイル(" + dir / path + u8")を開けません";
  // Compares the whole output, so one extra console line fails the test.
  EXPECT_EQ(r.out, line + "\n");
  // Standard error, where a script looks, names the file too, and the
  // system's reason follows it on the same line.
  EXPECT_EQ(r.err.rfind("Error: " + line + ": ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // Only names led by `out` are looked up, so the lists saved as input under another prefix do not
  // count.
  EXPECT_FALSE(SavedAnything(out));
}
