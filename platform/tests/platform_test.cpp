// The Linux layer: conversion at the OS boundary, path mapping and splitting,
// the line reader and the failure line.
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/project_lock.h"
#include "platform/whole_files.h"
#include "tests/support/testsupport.h"

namespace {

// "ソ表" in CP932: both characters end in the byte 0x5C.
const std::string kSoHyo = "\x83\x5C\x95\x5C";

TEST(Platform, JapaneseLiteralEqualsTextReadFromCp932File) {
  ts::TempDir dir;
  // 失敗 written as CP932 bytes by hand, as a Windows tool writes it.
  ts::WriteText(dir / "f.txt", "\x8E\xB8\x94\x73\r\n");
  std::ifstream in;
  platform::OpenIn(in, dir / "f.txt");
  std::string line;
  ASSERT_TRUE(platform::ReadLine(in, line));
  EXPECT_EQ(line, msg::SHIPPAI);
}

TEST(Platform, ConvertsBothWays) {
  std::string utf8, back;
  ASSERT_TRUE(platform::Cp932ToUtf8(kSoHyo, utf8));
  EXPECT_EQ(utf8, u8"ソ表");  // u8: test literals are CP932 otherwise
  ASSERT_TRUE(platform::Utf8ToCp932(utf8, back));
  EXPECT_EQ(back, kSoHyo);
  EXPECT_FALSE(platform::Utf8ToCp932("\xff\xfe", back));
}

TEST(Platform, PathMappingKeepsTrailBytesOfDoubleByteNames) {
  std::string os;
  ASSERT_TRUE(platform::OsPath("dir\\" + kSoHyo + "\\backup\\x.txt", os));
  EXPECT_EQ(os, u8"dir/ソ表/backup/x.txt");
}

TEST(Platform, SplitsPathsWithBothSeparators) {
  struct Case {
    std::string path, dir, fname, ext;
  } cases[] = {
      {"/home/u/board.prj", "/home/u/", "board", ".prj"},
      {"C:\\work\\board.prj", "C:\\work\\", "board", ".prj"},
      {"a/b\\c.d.e", "a/b\\", "c.d", ".e"},
      {"noext", "", "noext", ""},
      {"dir.x/file", "dir.x/", "file", ""},
      {kSoHyo + "\\f.txt", kSoHyo + "\\", "f", ".txt"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    std::string drive = "x", dir, fname, ext;
    platform::SplitPath(c.path, drive, dir, fname, ext);
    EXPECT_EQ(drive, "") << c.path;
    EXPECT_EQ(dir, c.dir) << c.path;
    EXPECT_EQ(fname, c.fname) << c.path;
    EXPECT_EQ(ext, c.ext) << c.path;
  }
}

TEST(Platform, RelativePathTest) {
  EXPECT_TRUE(platform::IsRelativePath("a\\b.net"));
  EXPECT_TRUE(platform::IsRelativePath(""));
  EXPECT_FALSE(platform::IsRelativePath("/abs"));
  EXPECT_FALSE(platform::IsRelativePath("\\abs"));
  EXPECT_FALSE(platform::IsRelativePath("C:\\x"));
  EXPECT_FALSE(platform::IsRelativePath("\\\\server\\x"));
}

TEST(Platform, AClosingSeparatorIsNoSecondByteOfADoubleByteName) {
  EXPECT_TRUE(platform::EndsWithSeparator("result\\"));
  EXPECT_TRUE(platform::EndsWithSeparator("a/"));
  EXPECT_TRUE(platform::EndsWithSeparator(kSoHyo + "\\"));
  EXPECT_FALSE(platform::EndsWithSeparator("result"));
  EXPECT_FALSE(platform::EndsWithSeparator(kSoHyo));
  EXPECT_FALSE(platform::EndsWithSeparator(""));
}

// A held folder lies where its parents lead as the folders stand: a link
// inside the project that leads out is outside, one that stays inside is
// inside, and a folder swapped for a link after it was opened is still the
// folder that was opened, files and all.
TEST(Platform, AHeldFolderLiesWhereItsParentsLead) {
  ts::TempDir dir;
  ts::WriteText(dir / "p/in/.keep", "");
  ts::WriteText(dir / "out/.keep", "");
  std::filesystem::create_directory_symlink(dir / "out", dir / "p/link");
  std::filesystem::create_directory_symlink(dir / "p/in", dir / "p/inlink");
  platform::Folder project;
  ASSERT_TRUE(project.Open(dir / "p/"));
  struct Case {
    std::string path;
    bool within;
  } cases[] = {{dir / "p/in/", true}, {dir / "p/inlink\\", true}, {dir / "p/link/", false},
               {dir / "p", true},     {dir.path(), false}};
  for (const Case& c : cases) {
    platform::Folder f;
    ASSERT_TRUE(f.Open(c.path)) << c.path;
    EXPECT_EQ(f.Within(project), c.within) << c.path;
  }
  platform::Folder held;
  ASSERT_TRUE(held.OpenIn(project, "in"));
  std::filesystem::rename(dir / "p/in", dir / "p/in.moved");
  std::filesystem::create_directory_symlink(dir / "out", dir / "p/in");
  EXPECT_TRUE(held.Within(project));
  platform::OutFile out;
  ASSERT_TRUE(out.Open(held, "page.html") && out.Write("x", 1) && out.Close());
  EXPECT_TRUE(ts::Exists(dir / "p/in.moved/page.html"));
  EXPECT_FALSE(ts::Exists(dir / "out/page.html"));
  int error = 0;
  EXPECT_FALSE(held.OpenIn(held, ".keep", &error));
  EXPECT_EQ(error, ENOTDIR);  // a file is never opened as a folder

  EXPECT_TRUE(platform::IsWithinFolder("/x/a", "/x/a"));
  EXPECT_TRUE(platform::IsWithinFolder("/x/a/b", "/x/a"));
  EXPECT_TRUE(platform::IsWithinFolder("/x", "/"));
  EXPECT_FALSE(platform::IsWithinFolder("/x/ab", "/x/a"));
  EXPECT_FALSE(platform::IsWithinFolder("/x", "/x/a"));
}

TEST(Platform, LineReaderTakesLfCrLfAndLoneCrAndLastLineWithoutEnd) {
  ts::TempDir dir;
  const std::string text = "a\r\nb\n\r\nc\rd\r\re\n\n";
  ts::WriteText(dir / "f.txt", text + "f");
  std::ifstream in;
  platform::OpenIn(in, dir / "f.txt");
  std::vector<std::string> lines;
  std::string line;
  while (platform::ReadLine(in, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "c", "d", "", "e", "", "f"}));
  // A whole text gets the same line ends.
  EXPECT_EQ(platform::WithLfLineEnds(text + "\r"), "a\nb\n\nc\nd\n\ne\n\n\n");
}

TEST(Platform, FoldersAreMadeOneLevelAndListedSorted) {
  ts::TempDir dir;
  EXPECT_TRUE(platform::MakeDir(dir / "sub"));
  EXPECT_TRUE(platform::MakeDir(dir / "sub"));  // existing is fine
  EXPECT_FALSE(platform::MakeDir(dir / "no/such/deep"));
  ts::WriteText(dir / "sub/b.bmp", "");
  ts::WriteText(dir / "sub/a.bmp", "");
  ts::WriteText(dir / u8"sub/ソ.bmp", "");
  platform::MakeDir(dir / "sub/folder");
  std::vector<platform::FolderEntry> entries;
  ASSERT_TRUE(platform::ListEntries(dir / "sub", entries));
  std::string listed;
  for (const auto& e : entries) listed += e.name + (e.folder ? "/ " : " ");
  EXPECT_EQ(listed, "a.bmp b.bmp folder/ \x83\x5C.bmp ");
}

TEST(Platform, FailureLineNamesTheSignature) {
  testing::internal::CaptureStderr();
  platform::ReportFailure("cUnit::GetData(string cat)");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, u8"Error: [cUnit::GetData(string cat)] *** error  異常発生\n");
}

TEST(Platform, FailureConventionHandsOutOfMemoryOn) {
  // Reported where it happened, any other exception lets the step go on;
  // running out of memory goes on up to the frame, unreported here.
  testing::internal::CaptureStderr();
  try {
    throw std::runtime_error("x");
  } catch (...) {
    EXPECT_NO_THROW(platform::ReportFailure("A"));
  }
  try {
    throw std::bad_alloc();
  } catch (...) {
    EXPECT_THROW(platform::ReportFailure("B"), std::bad_alloc);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), u8"Error: [A] *** error  異常発生\n");
}

TEST(Platform, DisplayEscapesOnlyTheBytesThatAreNoCp932) {
  struct Case {
    std::string cp932, shown;
  } cases[] = {
      {kSoHyo, u8"ソ表"},
      // 0x85 0x40 is no character; the "@" after it is one on its own.
      {"失敗(a\x85\x40" + kSoHyo + ")", u8"失敗(a\\x85@ソ表)"},
      {"\x80\xA0\xFD\xFE\xFF", "\\x80\\xA0\\xFD\\xFE\\xFF"},
      {kSoHyo + "\x81", u8"ソ表\\x81"},  // a lead byte without its second byte
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ForDisplay(c.cp932), c.shown) << c.shown;
}

TEST(Platform, OnlyRegularFilesOpenForReading) {
  ts::TempDir dir;
  ts::WriteText(dir / "f.txt", "x");
  ASSERT_EQ(symlink((dir / "f.txt").c_str(), (dir / "link.txt").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir / "zero").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);  // an open would wait for a writer
  struct Case {
    const char* name;
    bool opens;
  } cases[] = {{"f.txt", true}, {"link.txt", true}, {"zero", false}, {"pipe", false}, {"", false}};
  for (const Case& c : cases) {
    std::ifstream in;
    platform::OpenIn(in, dir / c.name);
    EXPECT_EQ(in.is_open(), c.opens) << c.name;
    EXPECT_EQ(platform::IsRegularFile(dir / c.name), c.opens) << c.name;
    std::string content;
    EXPECT_EQ(platform::ReadFile(dir / c.name, content), c.opens) << c.name;
  }
}

// A written file takes the place of whatever stands there and never opens
// it: a link of either kind, a FIFO (whose open would wait for a reader);
// the file outside stays as it was. A folder is refused.
TEST(Platform, AWrittenFileReplacesWhatStandsInItsPlace) {
  ts::TempDir dir, outside;
  ts::WriteText(outside / "own.txt", "the user's own file");
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    bool append;
    int error;  // 0 when the file is written
  } cases[] = {
      {"a hard link", [&](const std::string& at) { ASSERT_EQ(link((outside / "own.txt").c_str(), at.c_str()), 0); },
       false, 0},
      {"a symbolic link", [&](const std::string& at) { std::filesystem::create_symlink(outside / "own.txt", at); },
       false, 0},
      {"a FIFO", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, false, 0},
      {"a folder", [](const std::string& at) { std::filesystem::create_directory(at); }, false, EISDIR},
      {"a file", [](const std::string& at) { ts::WriteText(at, "old"); }, false, 0},
      {"a hard link, added to", [&](const std::string& at) { ASSERT_EQ(link((outside / "own.txt").c_str(), at.c_str()), 0); },
       true, EMLINK},
      {"a symbolic link, added to",
       [&](const std::string& at) { std::filesystem::create_symlink(outside / "own.txt", at); }, true, ELOOP},
      {"a FIFO, added to", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, true, ENXIO},
      {"a file, added to", [](const std::string& at) { ts::WriteText(at, "old"); }, true, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string at = dir / std::to_string(n++);
    c.make(at);
    platform::OutFile out;
    const bool written = out.Open(at, c.append) && out.Write("new", 3) && out.Close();
    EXPECT_EQ(written, c.error == 0) << c.what;
    EXPECT_EQ(out.error(), c.error) << c.what;
    if (written) {
      EXPECT_EQ(ts::ReadText(at), c.append ? "oldnew" : "new") << c.what;
    }
    EXPECT_EQ(ts::ReadText(outside / "own.txt"), "the user's own file") << c.what;
  }
}

// The project folder is locked; where it cannot be for a reason other than
// another holder, the lock file of the backup folder (made when missing)
// stands in. Any other failure is reported, not worked round.
TEST(Platform, AFolderThatCannotBeLockedFallsBackToTheLockFile) {
  struct Case {
    int error;  // the folder lock's, 0 when it holds
    platform::LockState state;
    const char* locked;
  } cases[] = {
      {0, platform::LockState::kHeld, ""},
      {EBADF, platform::LockState::kHeld, "backup/.lock"},
      {ENOLCK, platform::LockState::kHeld, "backup/.lock"},
      {EOPNOTSUPP, platform::LockState::kHeld, "backup/.lock"},
      {EINVAL, platform::LockState::kHeld, "backup/.lock"},
      {EIO, platform::LockState::kFailed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    ts::TempDir dir;
    if (c.error) setenv(platform::kFolderLockErrorVariable, std::to_string(c.error).c_str(), 1);
    const platform::ProjectLock lock = platform::LockProject(dir / "backup/");
    unsetenv(platform::kFolderLockErrorVariable);
    EXPECT_EQ(lock.state, c.state);
    EXPECT_EQ(lock.path, dir / c.locked);
    EXPECT_EQ(ts::Exists(dir / "backup"), *c.locked != '\0');
    if (lock.state == platform::LockState::kFailed) {
      EXPECT_EQ(platform::LockFailureText(lock), "the project lock cannot be taken: " + dir.path() + ": " + strerror(EIO));
    }
    if (lock.fd >= 0) close(lock.fd);
  }
}

TEST(Platform, OwnProgramPathIsAbsolute) {
  std::string p = platform::OwnProgramPath();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p[0], '/');
}

}  // namespace
