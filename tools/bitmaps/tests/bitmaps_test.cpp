// The installed path-picture bitmaps and end-word icons, and the tool that
// draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

uint32_t Le(const std::string& s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// Checks the header and size of an installed 24-bit bitmap of a width that
// needs no row padding, and returns whether anything but white is drawn.
bool ExpectInstalled(const std::string& name, uint32_t width, uint32_t height) {
  const std::string bmp = ts::ReadText(std::string(TARVEX_BIN_DIR) + "/DATA/IMAGES/" + name);
  EXPECT_GE(bmp.size(), 54u) << name;
  if (bmp.size() < 54) return false;
  const uint32_t stride = width * 3;
  EXPECT_EQ(stride % 4, 0u) << name;
  EXPECT_EQ(bmp.substr(0, 2), "BM") << name;
  EXPECT_EQ(Le(bmp, 2, 4), bmp.size()) << name;
  EXPECT_EQ(Le(bmp, 10, 4), 54u) << name;
  EXPECT_EQ(Le(bmp, 18, 4), width) << name;
  EXPECT_EQ(Le(bmp, 22, 4), height) << name;
  EXPECT_EQ(Le(bmp, 28, 2), 24u) << name;
  EXPECT_EQ(Le(bmp, 30, 4), 0u) << name;  // uncompressed
  EXPECT_EQ(bmp.size(), 54 + stride * height) << name;
  return bmp.find_first_not_of('\xFF', 54) != std::string::npos;
}

TEST(Bitmaps, EveryNamedBitmapIsInstalledAtItsSize) {
  const char* names[] = {
      BMP_RES,     BMP_CAP,          BMP_IND,
      BMP_IC,      BMP_IC_ST,        BMP_IC_KP,
      BMP_IC_ED,   BMP_CN,           BMP_CN_ST,
      BMP_CN_KP,   BMP_CN_ED,        BMP_TR,
      BMP_XXX,     BMP_NON_40,       BMP_TANSI_HIDARI,
      BMP_TANSI_MIGIHIDARI, BMP_TANSI_MIGI, BMP_TANSI,
      BMP_NON_20,  BMP_NET_HIDARI_MIGI, BMP_NET_HIDARI_MIGI_SITA,
      BMP_NET_UE_MIGI, BMP_NET_UE_MIGI_SITA, BMP_NET_UE_SITA,
      BMP_NET_NC,  BMP_POW,          BMP_GND,
      BMP_PASSED,
  };
  for (const std::string name : names) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(name, m, std::regex("_(\\d+)x25")));
    // Every picture but the blank ones has some drawing in it.
    EXPECT_EQ(ExpectInstalled(name, std::stoul(m[1]), 25), name.find("_NON_") == std::string::npos) << name;
  }
}

// The icons are asked for by the same lookup the icon rows use, one word per
// entry of its table, so an icon the pages can link to cannot go missing.
TEST(Bitmaps, EveryEndWordIconIsInstalledAt20x20) {
  const char* words[] = {"DirectH", "DirectL", "PD",    "PU",    "PATHCAP", "NonConnect", "i-IC", "io-IC",
                         "o-IC",    "?-IC",    "?-D",   "?-Q",   "?-U",     "?-CN",       "OPEN"};
  std::set<std::string> icons;
  for (const char* word : words) {
    const std::string icon = PathTermIconFile(word);
    ASSERT_FALSE(icon.empty()) << word;
    icons.insert(icon);
    EXPECT_TRUE(ExpectInstalled(icon, 20, 20)) << icon;
  }
  EXPECT_EQ(icons.size(), std::size(words));
}

// The pixels of an installed 40x25 picture, top row first, "#" for anything
// drawn and "." for white.
std::vector<std::string> Pixels(const std::string& name) {
  const std::string bmp = ts::ReadText(std::string(TARVEX_BIN_DIR) + "/DATA/IMAGES/" + name);
  std::vector<std::string> rows(25, std::string(40, '.'));
  if (bmp.size() != 54 + 40 * 3 * 25) {
    ADD_FAILURE() << name << " is not a 40x25 picture";
    return rows;
  }
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 40; ++x)
      if (bmp.compare(54 + (24 - y) * 120 + x * 3, 3, "\xFF\xFF\xFF") != 0) rows[y][x] = '#';
  return rows;
}

// The strip writes a part's designator at x+6, 0px from the row's top, into
// the picture drawn 6px above it: the art leaves that place empty so the
// label is not read together with lines of the picture.
TEST(Bitmaps, PartPicturesLeaveTheLabelPlaceFree) {
  for (const char* name : {BMP_IC, BMP_IC_ST, BMP_IC_KP, BMP_IC_ED, BMP_CN, BMP_CN_ST, BMP_CN_KP, BMP_CN_ED,
                           BMP_XXX}) {
    const std::vector<std::string> px = Pixels(name);
    for (int y = 6; y <= 18; ++y)
      EXPECT_EQ(px[y].substr(6, 28), std::string(28, '.')) << name << " row " << y;
  }
}

// Rows of a strip are 25px apart and the pictures 25px high, so the pieces
// of a part that spans rows meet edge to edge: each open edge must continue
// exactly where the next piece goes on, and the closed ends shut the outline.
TEST(Bitmaps, SpanningPiecesJoinIntoOneOutline) {
  const struct {
    const char *whole, *start, *middle, *end;
  } kinds[] = {{BMP_IC, BMP_IC_ST, BMP_IC_KP, BMP_IC_ED}, {BMP_CN, BMP_CN_ST, BMP_CN_KP, BMP_CN_ED}};
  for (const auto& k : kinds) {
    const auto whole = Pixels(k.whole), st = Pixels(k.start), kp = Pixels(k.middle), ed = Pixels(k.end);
    const std::string sides = kp[0];
    EXPECT_EQ(std::count(sides.begin(), sides.end(), '#'), 2) << k.middle;
    EXPECT_EQ(kp[24], sides) << k.middle;
    EXPECT_EQ(st[24], sides) << k.start;
    EXPECT_EQ(ed[0], sides) << k.end;
    // The start piece is the whole symbol's top half, the end piece its bottom.
    for (int y = 0; y < 12; ++y) EXPECT_EQ(st[y], whole[y]) << k.start << " row " << y;
    for (int y = 13; y < 25; ++y) EXPECT_EQ(ed[y], whole[y]) << k.end << " row " << y;
    EXPECT_EQ(whole[0], std::string(40, '.')) << k.whole;
    EXPECT_EQ(whole[24], std::string(40, '.')) << k.whole;
  }
}

TEST(Bitmaps, BadArtIsRejectedWithItsFileAndLine) {
  ts::TempDir dir;
  ts::WriteText(dir / "A_ragged_3x2.txt", "...\n..\n");
  ts::WriteText(dir / "A_wrong_4x2.txt", "...\n...\n");
  ts::WriteText(dir / "A_odd_3x1.txt", ".x.\n");
  ts::WriteText(dir / "A_good_3x2.txt", ".#.\nBRG\n");
  ts::RunResult r = ts::Run(BMPDRAW, {dir.path(), dir / "A_ragged_3x2.txt", dir / "A_wrong_4x2.txt",
                                      dir / "A_odd_3x1.txt", dir / "A_good_3x2.txt"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("A_ragged_3x2.txt:2: row is 2 pixels wide"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("A_wrong_4x2.txt: is 3x2, its name says 4x2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("A_odd_3x1.txt:1: unknown pixel character 'x'"), std::string::npos) << r.err;
  EXPECT_FALSE(ts::Exists(dir / "A_ragged_3x2.bmp"));
  // Rows bottom up, blue-green-red, padded to four bytes.
  const std::string good = ts::ReadText(dir / "A_good_3x2.bmp");
  ASSERT_EQ(good.size(), 54u + 12 * 2);
  EXPECT_EQ(good.substr(54, 12), std::string("\xE0\0\0\0\0\xD0\0\x90\0\0\0\0", 12));
  EXPECT_EQ(good.substr(66, 12), std::string("\xFF\xFF\xFF\0\0\0\xFF\xFF\xFF\0\0\0", 12));
}

}  // namespace
