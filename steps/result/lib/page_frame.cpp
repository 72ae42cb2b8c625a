// The page frame and the side menu of the result and check pages.
#include "steps/result/lib/page_frame.h"

#include <unordered_map>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/page_texts.h"

// Builds the fixed HTML around a page's content, and the side menu, as plain strings. Two routes
// share the same private texts and so give the same markup: wrappers that return a string and are
// nested into HTML_Page, and Append functions that grow one string in page order. Elements opened
// by one piece are closed by a later one, which makes the order binding: AppendFrameStart, the
// content, then either AppendFrameEnd or AppendFrameEndToMenu, the menu and FrameEndAfterMenu. The
// level decides how relative links are spelled.
const char kFooterLine[] = "Tarvex design check";

namespace {

// The pages are CP932 bytes; naming the encoding first in the head spares
// every browser a guess, which a mostly-ASCII page makes easy to get wrong.
std::string HeadLine(const std::string& level) {
  // A page of level RDATA links the sheet by its bare name; a page of any other level reaches it
  // through DIR_DATA.
  const std::string sheet = (level == RDATA ? std::string() : std::string(DIR_DATA)) + PG_STYLE_CSS;
  return "<html><head><meta charset=\"Shift_JIS\"><link rel=\"stylesheet\" type=\"text/css\" href=\"" + sheet +
         "\" ><!-- a:hover { color:#ff0000; position:relative; top:2; left:2; } --></style></head>\n";
}

// The head line of a level, made once: every page of a run repeats it.
const std::string& HeadLineOf(const std::string& level) {
  // Kept for the whole run. References to elements of an unordered_map stay valid when later
  // levels are added, so the returned reference can be held.
  static std::unordered_map<std::string, std::string> lines;
  auto found = lines.find(level);
  if (found == lines.end()) found = lines.emplace(level, HeadLine(level)).first;
  return found->second;
}

// Leaves the body and the wrap div open; FooterToEnd closes them.
void AppendHeadToWrap(std::string& out, const std::string& title, const std::string& level) {
  out += HeadLineOf(level);
  out += "<title>";
  out += title;
  out += "</title>\n<body>\n<div id = \"wrap\">\n";
}

std::string HeadToWrap(const std::string& title, const std::string& level) {
  std::string s;
  AppendHeadToWrap(s, title, level);
  return s;
}

void AppendHeaderBlock(std::string& out, const std::string& title) {
  out += "<div id=\"header\"><h1>";
  out += title;
  out += "</h1></div><br>\n";
}

std::string HeaderBlock(const std::string& title) {
  std::string s;
  AppendHeaderBlock(s, title);
  return s;
}

// Closes its own footer div and then the wrap div from AppendHeadToWrap, so the inner block has to
// be closed before this text.
const std::string& FooterToEnd() {
  static const std::string footer =
      std::string("<div id=\"footer\">") + kFooterLine + "</div>\n" + "</div>\n" + "</body>\n</html>\n";
  return footer;
}

// The wrappers' own texts before and after what they wrap.
const char kInnerStart[] = "<div id = \"inner\">\n";
// Two closing tags: one for the clear div opened here, one for the inner div of kInnerStart.
const char kInnerEnd[] = "<div class=\"clear\">\n<hr/>\n</div>\n</div>\n";
const char kMainStart[] = "<div id = \"mainWrap\">\n";
const char kSideStart[] = "<div id = \"sideWrap\">\n";
const char kColumnEnd[] = "</div>\n";

}  // namespace

std::string HTML_Page(bool fHTML, const std::string& body, const std::string& title, const std::string& level) {
  if (!fHTML) return "";
  return GuardedText("HTML_Page(bool fHTML, string body, string title, string level)", "",
                     [&] { return HeadToWrap(title, level) + HeaderBlock(title) + body + FooterToEnd(); });
}

std::string HTML_InnerHeader(bool fHTML, const std::string& content) {
  if (!fHTML) return "";
  return GuardedText("HTML_InnerHeader(bool fHTML, string str)", "", [&] { return kInnerStart + content + kInnerEnd; });
}

std::string HTML_MainHeader(bool fHTML, const std::string& content) {
  if (!fHTML) return "";
  return GuardedText("HTML_MainHeader(bool fHTML, string str)", "", [&] { return kMainStart + content + kColumnEnd; });
}

std::string HTML_SideHeader(bool fHTML, const std::string& content) {
  if (!fHTML) return "";
  return GuardedText("HTML_SideHeader(bool fHTML, string str)", "", [&] { return kSideStart + content + kColumnEnd; });
}

std::string HTML_MainFooter(bool) { return "<hr>\n"; }

std::string HTML_Ret(bool fHTML) { return fHTML ? "<br>\n" : "\n"; }

std::string OStr_MenuBreak() { return "<br>\n"; }

std::string OStr_TopLinks(bool fHTML, const std::string& level) {
  return GuardedText("OStr_TopLinks(bool fHTML, string level)", "Error", [&] {
    // The reverse of the style sheet's rule: an RDATA page climbs one folder to reach the result
    // page, the others name it directly.
    const std::string href = (level == RDATA ? std::string("..\\") : std::string()) + PG_RESULT;
    return "<h3>Top</h3>\n" + HTML_Ret(fHTML) + LinkTagHTML("ResultTop", "", href) + HTML_Ret(fHTML) + HTML_Ret(fHTML);
  });
}

std::string OStr_ObjectLinks(cUnitList* ul, bool fHTML, const std::string& level) {
  return GuardedText("OStr_ObjectLinks(cUnitList* ul, bool fHTML, string level)", "Error", [&] {
    const std::string top = (level == RDATA ? std::string() : std::string(DIR_DATA)) + PG_ALL_DEVICE_TOP;
    std::string s = "<h3>" + std::string(pagetext::EACH_OBJECT) + "</h3>\n" + HTML_Ret(fHTML) + LinkTagHTML("DeviceTop", "", top) + HTML_Ret(fHTML);
    // The walk starts behind the list's sentinel node, which stands for no part.
    for (cULPart* p = ul->first->next; p; p = p->next) {
      const cUnit* u = p->unit;
      if (!u->Is(TYPE, Ref) || u->Is(RTYPE, RT_R) || u->Is(RTYPE, RT_C) || u->Is(RTYPE, RT_L)) continue;
      const std::string key = u->GetData(KEY);
      // The KEY is design text, so the first argument is escaped. The link is resolved for the
      // level, so a menu text built for one level must not be reused on another.
      s += LinkTagHTML(HtmlEscape(key), key, ResolveDataDir(u->GetData(Linked), level)) + HTML_Ret(fHTML);
    }
    return s + HTML_Ret(fHTML);
  });
}

std::string OStr_ObjectALL(cUnitList* ul, bool fHTML, const std::string& level) {
  return GuardedText("OStr_ObjectALL(cUnitList* ul, bool fHTML, string level)", "", [&] {
    return OStr_MenuBreak() + OStr_TopLinks(fHTML, level) + OStr_ObjectLinks(ul, fHTML, level);
  });
}

std::string PStr_Header(bool fHTML, const std::string& title, const std::string& level) {
  if (!fHTML) return "";
  return GuardedText("PStr_Header(bool fHTML, string title, string level)", "",
                     [&] { return HeadToWrap(title, level); });
}

std::string Default_Header(bool fHTML, const std::string& title) {
  if (!fHTML) return "";
  return GuardedText("Default_Header(bool fHTML, string title)", "Error", [&] { return HeaderBlock(title); });
}

std::string HTML_PageFooter(bool fHTML) {
  if (!fHTML) return "";
  return GuardedText("HTML_PageFooter(bool fHTML)", "", FooterToEnd);
}

// Leaves three divs open, wrap, inner and mainWrap, for the frame's end to close.
void AppendFrameStart(std::string& out, const std::string& title, const std::string& level) {
  AppendHeadToWrap(out, title, level);
  AppendHeaderBlock(out, title);
  out += kInnerStart;
  out += kMainStart;
}

void AppendFrameEndToMenu(std::string& out) {
  out += kColumnEnd;
  out += kSideStart;
}

const std::string& FrameEndAfterMenu() {
  // Closes sideWrap, inner and wrap, in that order. The parentheses put a std::string into both
  // additions; without them two char arrays would be added, which does not compile.
  static const std::string end = kColumnEnd + (kInnerEnd + FooterToEnd());
  return end;
}

void AppendFrameEnd(std::string& out, const std::string& menu) {
  AppendFrameEndToMenu(out);
  out += menu;
  out += FrameEndAfterMenu();
}
