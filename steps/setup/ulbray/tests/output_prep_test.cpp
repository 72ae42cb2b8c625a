// The output preparation's page paths, folders and bitmap copies, on
// parameter units built in memory and scratch folders.
#include "steps/setup/ulbray/output_prep.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// Calls the static methods of cUlbray in-process on a hand-built parameter unit, without the step
// frame or saved stages. The path tests need no disk: they compare the unit's entries, listed here
// in stored order after the empty head node, so a changed order fails as well as a changed value.
// The folder and bitmap tests work in a scratch project, where the image folder must exist before
// bitmaps are copied into it.
std::string entries(const cUnit* u) {
  std::string out;
  for (cInfo* i = u->first->next; i; i = i->next) out += i->CAT + "=" + i->VAL + "\n";
  return out;
}

TEST(PagePaths, NinePagesUnderTheResultFolder) {
  cUnit prm;
  prm.SetData(PrjDrive, "NON");  // an empty drive as the list file gives it back
  prm.SetData(PrjDir, "C:\\prj\\");
  prm.SetData(ResultPath, "res\\");
  // An entry that is already there is replaced in its place: Result.html stays fourth, ahead of
  // style1.css, although the method sets the style sheet first.
  prm.SetData(PG_RESULT, "old");
  cUlbray::_MakePath_ResultFile(&prm);
  EXPECT_EQ(entries(&prm),
            "PrjDrive=NON\nPrjDir=C:\\prj\\\nResultPath=res\\\n"
            "Result.html=C:\\prj\\res\\HTML\\Result.html\n"
            "style1.css=C:\\prj\\res\\HTML\\DATA\\style1.css\n"
            "ResultAllDeviceTop.html=C:\\prj\\res\\HTML\\DATA\\ResultAllDeviceTop.html\n"
            "ResultPowShort.html=C:\\prj\\res\\HTML\\DATA\\ResultPowShort.html\n"
            "ResultIOCheck.html=C:\\prj\\res\\HTML\\DATA\\ResultIOCheck.html\n"
            "ResultNCCheck.html=C:\\prj\\res\\HTML\\DATA\\ResultNCCheck.html\n"
            "ResultGNDMultList.html=C:\\prj\\res\\HTML\\DATA\\ResultGNDMultList.html\n"
            "ResultSpecificPath.html=C:\\prj\\res\\HTML\\DATA\\ResultSpecificPath.html\n"
            "ResultNonConnectInput.html=C:\\prj\\res\\HTML\\DATA\\ResultNonConnectInput.html\n");
}

TEST(PagePaths, MissingResultPathReadsNotHit) {
  cUnit prm;
  prm.SetData(PrjDir, "p\\");
  cUlbray::_MakePath_ResultFile(&prm);
  // A missing entry reads as the text NotHit and is joined like any value: drive NotHit, folder
  // p\, result path NotHit, then HTML\Result.html.
  EXPECT_EQ(prm.GetData(PG_RESULT), "NotHitp\\NotHitHTML\\Result.html");
}

class ResultTree : public testing::Test {
 protected:
  ts::TempDir dir;
  cUnit prm;
  // The code joins drive, folder and result path without adding separators, so each folder value
  // here has to end in one.
  void SetUp() override {
    prm.SetData(PrjDrive, "");
    prm.SetData(PrjDir, dir.path());
    prm.SetData(ResultPath, "res\\");
    prm.SetData(AppDrive, "");
    prm.SetData(AppDir, dir / "app/");
  }
  std::string images() { return dir / "res/HTML/DATA/IMAGES/"; }
};

TEST_F(ResultTree, FoldersAreMadeFromTheTopAndMayExist) {
  ASSERT_TRUE(cUlbray::_Make_ResultDir(&prm));
  EXPECT_TRUE(ts::Exists(images()));
  // The second call finds all four folders standing and must still succeed, as on a repeated run.
  ASSERT_TRUE(cUlbray::_Make_ResultDir(&prm));
}

TEST_F(ResultTree, FolderThatCannotBeMadeIsReported) {
  // Each call makes one level only, and the first level is the result folder itself, so its absent
  // parent gone makes that first step fail.
  prm.SetData(ResultPath, "gone\\res\\");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cUlbray::_Make_ResultDir(&prm));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("folder cannot be created: " + dir / "gone/res/: No such file or directory"), std::string::npos)
      << err;
  EXPECT_FALSE(ts::Exists(dir / "gone"));
}

TEST_F(ResultTree, BitmapsAreCopiedFlatAndReplaced) {
  ts::WriteText(dir / "app/DATA/IMAGES/a.bmp", "A");
  ts::WriteText(dir / "app/DATA/IMAGES/sub/b.bmp", "B");
  // The old content is longer than the new on purpose: a copy that did not truncate would leave
  // "Atale and longer".
  ts::WriteText(dir / "res/HTML/DATA/IMAGES/a.bmp", "stale and longer");
  ASSERT_TRUE(cUlbray::_Make_ResultDir(&prm));
  ASSERT_TRUE(cUlbray::_Copy_SymbolImageFile(&prm));
  EXPECT_EQ(ts::ReadText(images() + "a.bmp"), "A");
  EXPECT_EQ(ts::ReadText(images() + "b.bmp"), "B");
  EXPECT_FALSE(ts::Exists(images() + "sub"));
}

// Programs without their bitmaps copy none, and the pictures of an earlier
// run are then all the pages can show.
TEST_F(ResultTree, MissingBitmapFolderCopiesNothingAndRemovesNothing) {
  ASSERT_TRUE(cUlbray::_Make_ResultDir(&prm));
  ts::WriteText(images() + "earlier.bmp", "E");
  // With no source files the set of copied names is empty, and that ends the method before the
  // removal, which would otherwise take earlier.bmp as a bitmap not copied.
  EXPECT_TRUE(cUlbray::_Copy_SymbolImageFile(&prm));
  EXPECT_EQ(ts::ReadText(images() + "earlier.bmp"), "E");
}

TEST_F(ResultTree, BitmapThatCannotBeCopiedIsReported) {
  ts::WriteText(dir / "app/DATA/IMAGES/a.bmp", "A");
  ts::WriteText(dir / "app/DATA/IMAGES/b.bmp", "B");
  // Writing the blocker also creates the image folder, so this test needs no call to
  // _Make_ResultDir.
  ts::WriteText(images() + "a.bmp/blocker", "");  // a folder where the copy goes
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cUlbray::_Copy_SymbolImageFile(&prm));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("a.bmp"), std::string::npos) << err;
  EXPECT_EQ(ts::ReadText(images() + "b.bmp"), "B");  // the others are still copied
}

}  // namespace
