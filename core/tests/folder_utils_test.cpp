// Folder and file utilities on real scratch folders.
#include "core/folder_utils.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

TEST(NqMkDir, MakesOneLevelAndAcceptsATrailingSeparator) {
  ts::TempDir dir;
  // The stored form with a closing backslash must create "backup" itself, not a folder with the
  // backslash in its name, which the next line checks.
  EXPECT_TRUE(NqMkDir(dir / "backup\\"));
  EXPECT_TRUE(ts::Exists(dir / "backup"));
  EXPECT_TRUE(NqMkDir(dir / "backup\\"));  // existing: not an error
}

TEST(NqMkDir, MissingParentIsReportedAndFails) {
  ts::TempDir dir;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(NqMkDir(dir / "no\\backup\\"));
  std::string err = testing::internal::GetCapturedStderr();
  // The "/" joins before the "+", so the scratch path is put in front of the whole rest of the
  // message. The path is reported with forward slashes although it was passed with backslashes.
  EXPECT_EQ(err, "Error: folder cannot be created: " + dir / "no/backup/: No such file or directory\n");
  // Only the last level may be created; making the missing parent as well would leave "no" behind.
  EXPECT_FALSE(ts::Exists(dir / "no"));
}

TEST(NqFileCopyReadWrite, ReplacesTheTargetCompletely) {
  ts::TempDir dir;
  // The explicit length 4 keeps the zero byte and the one after it; built from the literal alone,
  // the string would end at "BM" and the test would no longer cover binary content.
  ts::WriteText(dir / "a.bmp", std::string("BM\0\x01", 4));
  ts::WriteText(dir / "b.bmp", "a much longer old content");
  EXPECT_EQ(NqFileCopyReadWrite(dir / "a.bmp", dir / "b.bmp"), 0);
  EXPECT_EQ(ts::ReadText(dir / "b.bmp"), std::string("BM\0\x01", 4));
  // An empty source must still cut the target down to nothing, not count as nothing to copy.
  ts::WriteText(dir / "empty.bmp", "");
  EXPECT_EQ(NqFileCopyReadWrite(dir / "empty.bmp", dir / "b.bmp"), 0);
  EXPECT_EQ(ts::ReadText(dir / "b.bmp"), "");
}

// The target must be neither emptied nor created before the source is known to be readable: an
// existing one keeps its content and a new one does not appear.
TEST(NqFileCopyReadWrite, MissingSourceLeavesTheTargetAndIsReported) {
  ts::TempDir dir;
  ts::WriteText(dir / "b.bmp", "keep");
  testing::internal::CaptureStderr();
  EXPECT_EQ(NqFileCopyReadWrite(dir / "missing.bmp", dir / "b.bmp"), 255);
  EXPECT_EQ(NqFileCopyReadWrite(dir / "missing.bmp", dir / "new.bmp"), 255);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("missing.bmp"), std::string::npos) << err;
  EXPECT_EQ(ts::ReadText(dir / "b.bmp"), "keep");
  EXPECT_FALSE(ts::Exists(dir / "new.bmp"));
}

TEST(NqFileCopyReadWrite, UnwritableTargetIsReported) {
  ts::TempDir dir;
  // The source exists, so the missing target folder is the only possible cause of the 255.
  ts::WriteText(dir / "a.bmp", "x");
  testing::internal::CaptureStderr();
  EXPECT_EQ(NqFileCopyReadWrite(dir / "a.bmp", dir / "no\\b.bmp"), 255);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: file cannot be written: " + dir / "no/b.bmp: No such file or directory\n");
}

TEST(NqFileCopyReadWrite, ACopyThatFailsLeavesNoPartialTarget) {
  ts::TempDir dir;
  ts::WriteText(dir / "a.bmp", std::string(100000, 'x'));
  // Files stop growing at 1,000 bytes, as on a full disk.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // Only the soft limit is lowered, since a process without privileges cannot raise its hard limit
  // again afterwards.
  small.rlim_cur = 1000;
  // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored the
  // write fails with an error instead, which is the case the copy has to handle.
  void (*earlier)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStderr();
  const int code = NqFileCopyReadWrite(dir / "a.bmp", dir / "b.bmp");
  // Limit and signal handler are put back before the first check, so a failing expectation cannot
  // leave them changed for later tests.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, earlier);
  EXPECT_EQ(code, 255);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("b.bmp"), std::string::npos);
  EXPECT_FALSE(ts::Exists(dir / "b.bmp"));
}

// Joins the paths in list order, each closed by "|", so one string comparison checks content and
// order together. It also checks that every unit holds the type "SYS" and two entries in all.
std::string FilePaths(cUnitList* ul) {
  std::string s;
  // The list starts with a head element that carries no unit of the list, so the walk begins at
  // the one after it.
  for (cULPart* p = ul->first->next; p; p = p->next) {
    EXPECT_EQ(p->unit->GetData(FTYPE), "SYS");
    EXPECT_EQ(p->unit->count, 2);
    s += p->unit->GetData(FILEPATH) + "|";
  }
  return s;
}

// The files of "sub" come where the folder's name sorts among its neighbours, between "a.bmp" and
// "z.bmp", not after all files of the upper level. Paths below the folder are written with
// backslashes.
TEST(AddSysLibFile, ListsFilesBelowTheFolderWithSubfoldersInPlace) {
  ts::TempDir dir;
  ts::WriteText(dir / "IMAGES/a.bmp", "");
  ts::WriteText(dir / "IMAGES/sub/c.bmp", "");
  ts::WriteText(dir / "IMAGES/z.bmp", "");
  std::string folder = dir.path() + "IMAGES\\";
  EXPECT_EQ(FilePaths(_AddSysLibFile(folder, "*")),
            folder + "a.bmp|" + folder + "sub\\c.bmp|" + folder + "z.bmp|");
}

// Both separators count. Only a part that is exactly ".." climbs, so "..result" stays inside,
// while "result\..\..\evil\" goes down one level and up two and so ends outside.
TEST(LeavesProjectFolder, AbsolutePathsAndDotDotPartsLeaveIt) {
  const struct {
    std::string path;
    bool leaves;
  } cases[] = {
      {"result\\", false},
      {"", false},
      {"out\\sub\\", false},
      {"..result\\", false},
      // The second byte of this character is 0x5C, so "..\" in its bytes
      // is no part of its own.
      {ts::Cp932(u8"表..\\"), false},
      {"..\\", true},
      {"..", true},
      {"result\\..\\..\\evil\\", true},
      {"a/../../evil/", true},
      {"\\evil\\", true},
      {"/tmp/", true},
      {"C:\\evil\\", true},
  };
  for (const auto& c : cases) EXPECT_EQ(LeavesProjectFolder(c.path), c.leaves) << c.path;
}

TEST(AddSysLibFile, MissingFolderGivesAnEmptyList) {
  ts::TempDir dir;
  cUnitList* ul = _AddSysLibFile(dir / "none\\", "*");
  // The result is an empty list rather than null, so a caller can walk it without a check of its
  // own.
  EXPECT_EQ(ul->count, 0);
}

}  // namespace
