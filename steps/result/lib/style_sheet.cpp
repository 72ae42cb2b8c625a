// The style sheet of the result pages, built from fixed pieces in a fixed
// order. Every declaration piece carries a blank at each end, so neighbours
// are two blanks apart; the pages and the judge's check pages rely on the
// class words, and users compare sheets between runs, so the bytes are kept.
#include "steps/result/lib/style_sheet.h"

#include <initializer_list>

#include "core/keys.h"
#include "core/text.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/page_file.h"

namespace {

std::string Block(const std::string& opener, std::initializer_list<const char*> pieces) {
  std::string b = opener;
  for (const char* p : pieces) b += p;
  return b + " }\n";
}

// Openers of the status classes come from the status words themselves.
std::string ClassOpener(const std::string& word) { return "." + word + " { "; }

}  // namespace

std::string StyleSheetText() {
  const char* kXX = " font-size: xx-small; ";
  const char* kPad = " padding: 1px; ";
  const char* kCond = " font-stretch: condensed; ";
  const char* kCenter = " text-align: center; ";
  const char* kBlack = " color: #000000; ";
  std::string s;
  s += "a:hover { color:#ff0000; position:relative; top:1; left:1; }";
  s += ".sampleB{ border:solid 0px #dddddd; }";
  s += Block("html{", {" font-family: \"Ubuntu\", Helvetica, Arial, sans-serif; "});
  s += Block(".TREE_PIN { ", {kXX, kPad, kCond, kBlack});
  s += Block(".TREE_REF { ", {kXX, kPad, kCond, " font-weight: bold; ", kBlack});
  s += Block("table { ", {kXX, " border-collapse: collapse; ", kPad, " border-top: solid 1px #000000; ",
                          " border-left: solid 1px #000000; ", kCond, " background-color: #ffffff; ", kBlack});
  s += Block("th { ", {kXX, " white-space: nowrap; ", kPad, " border-right: solid 1px #000000; ",
                       " border-bottom: solid 1px #000000; ", kCond, " background-color: #ccccff; ", kBlack});
  s += Block("td { ", {kXX, " text-align: left; ", " white-space: nowrap; ", " border-right: solid 1px #000000; ",
                       " border-bottom: solid 1px #000000; "});
  s += Block(".ROW_" + std::string(NG) + " { ",
             {" font-size: x-small; ", kPad, kCond, " background-color: #FFCCFF; ", kBlack});
  s += Block(ClassOpener(OK), {kXX, kCenter, kPad, kCond, " background-color: #9CA7E2; ", kBlack});
  s += Block(ClassOpener(NG), {kXX, kCenter, kPad, kCond, " background-color: #FF0037; ", " color: #FFFFFF; "});
  s += Block(ClassOpener(Warning), {kXX, kCenter, kPad, kCond, " background-color: #F4FA25; ", kBlack});
  s += Block(ClassOpener(NON), {kXX, kCenter, kPad, kCond, " background-color: #ffffff; ", " color: #cccccc; "});
  s += Block(ClassOpener(NORM), {kXX, kPad, kCond, " background-color: #ffffff; ", kBlack});
  s += Block("#wrap {", {kXX, " width:1280px; ", " text-align:left; "});
  s += Block("#header { ",
             {kXX, " width:1280px; ", " height: border-bottom:solid 1px #dddddd; ", " text-align:center; "});
  s += Block("#mainWrap{ ", {kXX, " width:1140px; ", " border-left:solid 1px #dddddd; ", " float:right; "});
  s += Block("#sideWrap{ ", {kXX, " width:100px; ", " float:left; "});
  s += Block("#footer { ", {kXX, " width:1280px; ", " border-top:solid 1px #dddddd; ", " margin:0 10px; ",
                            " text-align:center; ", " margin:20px; ", " padding:20px; "});
  s += ".clear{ clear:both; }\n";
  s += ".clear hr{ display:none; }\n";
  return s;
}

bool WriteStyleSheet(bool fHTML, const platform::Folder& folder, const std::string& path) {
  // One open empties the file and takes the sheet, so two writers cannot
  // put it in twice, and a failure is reported with the system's reason.
  const std::string text =
      fHTML ? GuardedText("WriteStyleSheet(bool fHTML, string path)", "", StyleSheetText) : std::string();
  if (!text.empty()) return WritePage(folder, path, text);
  // A sheet that could not be built leaves the file empty, as the failure
  // convention has it; only a sheet that cannot be written ends the step.
  cPageFile file;
  return file.Open(folder, path) && file.Close();
}

bool WriteStyleSheet(bool fHTML, const std::string& path) {
  platform::Folder folder;
  return OpenPageFolder(path, folder) && WriteStyleSheet(fHTML, folder, path);
}
