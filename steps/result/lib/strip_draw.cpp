// Writing the symbol strips: each row a relatively positioned block, each
// cell an absolutely positioned linked bitmap with its label.
#include <charconv>
#include <unordered_map>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/symbol_strips.h"

namespace {

const char kRowStart[] = "<div style=\"position:relative; height:";
const char kRowStartEnd[] = ";\">\n";
const char kCellStart[] = "<div style=\"position:absolute; left:";
const char kTop[] = "px; top:";
const char kTagEnd[] = "px; \">";
const char kEmptyEnd[] = "px; \"></div>\n";
const char kPinLabelStart[] = "<div class=\"TREE_PIN\" style=\"position:absolute; left:";
const char kOpenLabelEnd[] = "px; \">[OPEN]</div>\n";
const char kRefLabelStart[] = "<div class=\"TREE_REF\" style=\"position:absolute; left:";
const char kDivEnd[] = "</div>\n";

void Num(std::string& out, int n) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// "start" x "top" y, the opening of a positioned block.
void Place(std::string& out, const char* start, int x, int y) {
  out += start;
  Num(out, x);
  out += kTop;
  Num(out, y);
}

const std::string& LinkStart(const cStripUnit* u, const std::string& level) {
  if (u->drawn_level != level || u->link_start.empty()) {
    std::string link;
    AppendDataDir(link, *u->linked, level);
    std::string title = *u->key + "|" + *u->model;
    if (u->open) title += " [OPEN]";
    u->link_start.clear();
    AppendLinkStart(u->link_start, title, link);
    u->drawn_level = level;
  }
  return u->link_start;
}

// The image tag of a cell's picture and whether it draws a blank, on pages
// of one level. Pictures are few (the bitmaps of the strips and the symbol
// files of the units), so they are kept by their text.
struct Image {
  std::string tag;
  bool blank;
};

const Image& ImageOf(const std::string& bitmap, const std::string& level) {
  static thread_local std::string images_level;
  static thread_local std::unordered_map<std::string, Image> images;
  if (images_level != level) {
    images.clear();
    images_level = level;
  }
  auto found = images.find(bitmap);
  if (found != images.end()) return found->second;
  std::string resolved;
  AppendBothDirs(resolved, bitmap, level);
  Image image;
  AppendImgTag(image.tag, resolved);
  image.blank = resolved.find(BMP_NON_40) != std::string::npos || resolved.find(BMP_NON_20) != std::string::npos;
  return images.emplace(bitmap, std::move(image)).first->second;
}

}  // namespace

void ULStr_SimpleSymbolHTML(std::string& out, const cStripCell& cell, int& x, int y, const std::string& level) {
  GuardedAppend(out, "ULStr_SimpleSymbolHTML(cUnit* u, int& x, int y, string level)", "", [&] {
    const cStripUnit* u = cell.unit;
    const Image& image = ImageOf(*cell.bitmap, level);
    const int w = cell.width;
    Place(out, kCellStart, x, y - 6);
    out += kTagEnd;
    out += LinkStart(u, level);
    out += image.tag;
    AppendLinkEnd(out);
    out += kDivEnd;
    if (u->open) {
      Place(out, kPinLabelStart, x + w + 3, y);
      out += kOpenLabelEnd;
    }
    if (!image.blank && u->labelled) {
      if (u->is_pin)
        Place(out, kPinLabelStart, x + 2, y - 6);
      else
        // Passive parts sit higher: their label stands above the drawn body.
        Place(out, kRefLabelStart, x + 6, u->passive ? y - 9 : y);
      out += kTagEnd;
      out += u->label;
      out += kDivEnd;
    } else {
      Place(out, kCellStart, x, y);
      out += kEmptyEnd;
    }
    x += w;
  });
}

void ULStr_SimpleSymbolRow(std::string& out, const cStripRow& row, const std::string& level) {
  GuardedAppend(out, "ULStr_SimpleSymbolRow(cUnitList* ul, string level)", "", [&] {
    int x = 0;
    const int y = 0;
    for (const cStripCell& c : row) ULStr_SimpleSymbolHTML(out, c, x, y, level);
  });
}

void ULStr_HTML_SimplePath(std::string& out, const cStripRow& row, const std::string& level) {
  GuardedAppend(out, "ULStr_HTML_SimplePath(cUnitList* ul, string level)", "", [&] {
    out += kRowStart;
    out += "25";
    out += kRowStartEnd;
    ULStr_SimpleSymbolRow(out, row, level);
    out += kDivEnd;
  });
}

void PStr_SimplePath(std::string& out, std::vector<cStripRow>& rows, const std::string& level) {
  GuardedAppend(out, "PStr_SimplePath(cULList* ull, string level)", "", [&] {
    for (cStripRow& r : rows) SetPathEndCells(r);
    MergeSimplePathRows(rows);
    for (const cStripRow& r : rows) ULStr_HTML_SimplePath(out, r, level);
    out += "<br>\n";
  });
}
