// Writing page files: opened once, which empties them, then the page with
// "<br>" after it.
#include "steps/result/lib/page_file.h"

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

TEST(PageFile, APageReplacesTheOldFileAndEndsWithABreak) {
  ts::TempDir dir;
  ts::WriteText(dir / "p.html", "old page\n");
  ASSERT_TRUE(WritePage(dir / "p.html", "<html>\n</html>\n"));
  EXPECT_EQ(ts::ReadText(dir / "p.html"), "<html>\n</html>\n<br>\n");
  // A page whose builder failed is opened and closed with nothing written.
  cPageFile file;
  ASSERT_TRUE(file.Open(dir / "p.html"));
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(ts::ReadText(dir / "p.html"), "");
}

TEST(PageFile, PiecesGoOutInOrderWhateverTheirNumberOrSize) {
  ts::TempDir dir;
  const std::string big(200000, 'm');
  cPageFile file;
  ASSERT_TRUE(file.Open(dir / "p.html"));
  // More pieces than one call takes, empty ones among them.
  file.Write({"a", "", "b", big, "c", "", "d", "e", "f", "g", "h", "", "i"});
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(ts::ReadText(dir / "p.html"), "ab" + big + "cdefghi");
}

TEST(PageFile, AFileThatCannotBeWrittenIsReportedToTheCaller) {
  ts::TempDir dir;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePage(dir / "no/p.html", "x"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("page cannot be written: "), std::string::npos);
}

}  // namespace
