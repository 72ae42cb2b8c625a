// The generated style sheet against its golden copy, and how it is written.
#include "steps/result/lib/style_sheet.h"

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

// Compares the generated style sheet with a stored copy, so a wanted change to the sheet needs the
// golden file changed with it. Each test writes into its own temporary folder.
const std::string kGolden = std::string(TARVEX_SOURCE_DIR) + "/steps/result/lib/tests/golden/style1.css";

TEST(StyleSheet, WrittenSheetMatchesTheGoldenCopyAndIsNotDoubledByASecondRun) {
  ts::TempDir dir;
  ASSERT_TRUE(WriteStyleSheet(true, dir / "style1.css"));
  // The second write must replace the first; appending would double the sheet.
  ASSERT_TRUE(WriteStyleSheet(true, dir / "style1.css"));
  EXPECT_EQ(ts::ReadText(dir / "style1.css"), ts::ReadText(kGolden));
}

TEST(StyleSheet, WithoutHtmlTheFileExistsEmpty) {
  ts::TempDir dir;
  ts::WriteText(dir / "style1.css", "old");
  // With the flag false the old content still goes, leaving an empty file.
  ASSERT_TRUE(WriteStyleSheet(false, dir / "style1.css"));
  EXPECT_TRUE(ts::Exists(dir / "style1.css"));
  EXPECT_EQ(ts::ReadText(dir / "style1.css"), "");
}

TEST(StyleSheet, AFolderThatIsNotThereIsReportedByPath) {
  ts::TempDir dir;
  testing::internal::CaptureStderr();
  // The missing folder is not created; the call returns false.
  EXPECT_FALSE(WriteStyleSheet(true, dir / "missing/style1.css"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: page cannot be written: " + dir / "missing/style1.css: No such file or directory\n");
}

}  // namespace
