// Writing page files: made anew once, then the page with
// "<br>" after it.
#include "steps/result/lib/page_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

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
      {dir / "big.html", "File too large"},  // the open works, the write fails
  };
  // A file size limit below the page's size fails its write, as a full disk
  // would (the line on standard error stays below it); the signal it raises
  // is ignored, so the write reports it instead.
  struct rlimit kept {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
  const sighandler_t earlier = signal(SIGXFSZ, SIG_IGN);
  for (const Case& c : cases) {
    struct rlimit small = kept;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStderr();
    const bool written = WritePage(c.path, std::string(100000, 'x'));
    const std::string err = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &kept);
    EXPECT_FALSE(written) << c.path;
    EXPECT_EQ(err, "Error: page cannot be written: " + c.path + ": " + c.why + "\n");
  }
  signal(SIGXFSZ, earlier);
}

}  // namespace
