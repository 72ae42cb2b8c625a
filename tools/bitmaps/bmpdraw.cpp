// Draws the path-picture bitmaps and end-word icons at build time from their
// text sources: each art file is a grid of characters, one per pixel, and
// becomes an uncompressed 24-bit BMP of the same name in DATA/IMAGES.
//
//   bmpdraw <output folder> <art files...>
//
// Legend: "." white, "#" black, "B" blue (nets), "R" red (power, no-connect),
// "G" green (passed). A file whose name ends in "_<width>x<height>" (before
// the extension, or before a "_st"-like suffix) must have that size.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Rgb {
  uint8_t r, g, b;
};

bool Colour(char c, Rgb& out) {
  switch (c) {
    case '.': out = {255, 255, 255}; return true;
    case '#': out = {0, 0, 0}; return true;
    case 'B': out = {0, 0, 224}; return true;
    case 'R': out = {208, 0, 0}; return true;
    case 'G': out = {0, 144, 0}; return true;
  }
  return false;
}

void Put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool Fail(const std::string& file, int line, const std::string& what) {
  std::cerr << "bmpdraw: " << file;
  if (line > 0) std::cerr << ":" << line;
  std::cerr << ": " << what << "\n";
  return false;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool Draw(const std::string& art, const std::string& folder) {
  std::ifstream in(art, std::ios::binary);
  if (!in) return Fail(art, 0, "cannot be read");
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rows.push_back(line);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  if (rows.empty() || rows[0].empty()) return Fail(art, 0, "holds no pixels");
  const size_t width = rows[0].size();
  for (size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].size() != width)
      return Fail(art, static_cast<int>(y + 1), "row is " + std::to_string(rows[y].size()) +
                                                    " pixels wide, the first is " + std::to_string(width));
    Rgb unused;
    for (char c : rows[y])
      if (!Colour(c, unused))
        return Fail(art, static_cast<int>(y + 1), std::string("unknown pixel character '") + c + "'");
  }
  const std::string name = BaseName(art);
  std::smatch size;
  if (std::regex_search(name, size, std::regex("_(\\d+)x(\\d+)(_[a-z]+)?$")) &&
      (std::stoul(size[1]) != width || std::stoul(size[2]) != rows.size()))
    return Fail(art, 0, "is " + std::to_string(width) + "x" + std::to_string(rows.size()) +
                            ", its name says " + size[1].str() + "x" + size[2].str());

  // Rows are stored bottom up, blue-green-red, each padded to four bytes.
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t pixels = stride * static_cast<uint32_t>(rows.size());
  std::string bmp = "BM";
  Put32(bmp, 14 + 40 + pixels);
  Put32(bmp, 0);
  Put32(bmp, 14 + 40);
  Put32(bmp, 40);
  Put32(bmp, static_cast<uint32_t>(width));
  Put32(bmp, static_cast<uint32_t>(rows.size()));
  Put16(bmp, 1);   // planes
  Put16(bmp, 24);  // bits per pixel
  Put32(bmp, 0);   // no compression
  Put32(bmp, pixels);
  Put32(bmp, 2835);  // 72 dots per inch
  Put32(bmp, 2835);
  Put32(bmp, 0);
  Put32(bmp, 0);
  for (size_t y = rows.size(); y-- > 0;) {
    std::string row;
    for (char c : rows[y]) {
      Rgb p;
      Colour(c, p);
      row += static_cast<char>(p.b);
      row += static_cast<char>(p.g);
      row += static_cast<char>(p.r);
    }
    row.resize(stride, '\0');
    bmp += row;
  }
  const std::string target = folder + "/" + name + ".bmp";
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << bmp;
  out.close();
  if (!out) return Fail(target, 0, "cannot be written");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: bmpdraw <output folder> <art files...>\n";
    return 2;
  }
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = Draw(argv[i], argv[1]) && ok;
  return ok ? 0 : 1;
}
