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

TEST(PageFile, AFileThatCannotBeWrittenIsReportedWithTheSystemsReason) {
  ts::TempDir dir;
  ts::WriteText(dir / "folder.html/.keep", "");
  struct Case {
    std::string path;
    const char* why;
  } cases[] = {
      {dir / "no/p.html", "No such file or directory"},  // the open fails
      {dir / "folder.html", "Is a directory"},
      {"/dev/full", "No space left on device"},  // the open works, the write fails
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePage(c.path, "x")) << c.path;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: page cannot be written: " + c.path + ": " + c.why + "\n");
  }
}

}  // namespace
