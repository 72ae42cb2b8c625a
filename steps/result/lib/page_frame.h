// The frame of every result and check page: the head linking the style
// sheet, the header with the title, the content and menu columns, the footer,
// and the side menu of the parts. Pieces return or append text and keep no
// state. The whole-design checks step builds its pages from the same pieces.
#pragma once

#include <string>

#include "core/unit_list.h"

// Titles are page text: a caller passing a design text (a KEY) escapes it.

// The footer line of every page.
extern const char kFooterLine[];

std::string HTML_Page(bool fHTML, const std::string& body, const std::string& title, const std::string& level);
std::string HTML_InnerHeader(bool fHTML, const std::string& content);
std::string HTML_MainHeader(bool fHTML, const std::string& content);
std::string HTML_SideHeader(bool fHTML, const std::string& content);
std::string HTML_MainFooter(bool fHTML);
std::string HTML_Ret(bool fHTML);

// The side menu: a break, the Top block and the block of every part that is
// not a resistor, capacitor or inductor, in unit-list order.
std::string OStr_ObjectALL(cUnitList* ul, bool fHTML, const std::string& level);
std::string OStr_MenuBreak();
std::string OStr_TopLinks(bool fHTML, const std::string& level);
std::string OStr_ObjectLinks(cUnitList* ul, bool fHTML, const std::string& level);

// The check pages' pieces: the head up to the wrapper, the header, and the
// footer to the end of the page. Together they give HTML_Page's text.
std::string PStr_Header(bool fHTML, const std::string& title, const std::string& level);
std::string Default_Header(bool fHTML, const std::string& title);
std::string HTML_PageFooter(bool fHTML);

// A result page written piece by piece into its text, for writers of many
// pages: everything before the page's own content (head, header, the start
// of the inner block and of the main column), then, once the content is
// appended, everything after it (the end of the main column, the side column
// with `menu`, the end of the page). The page reads as
// HTML_Page(HTML_InnerHeader(HTML_MainHeader(content) + HTML_SideHeader(menu))).
// `menu` is OStr_ObjectALL's text, which callers build once per page level.
void AppendFrameStart(std::string& out, const std::string& title, const std::string& level);
void AppendFrameEnd(std::string& out, const std::string& menu);
// AppendFrameEnd in the two parts around the menu, for a writer that sends
// the menu to the file from its own text rather than copying it into every
// page: the end of the main column and the start of the side column, then
// (as one text made once) the end of the side column and of the page.
void AppendFrameEndToMenu(std::string& out);
const std::string& FrameEndAfterMenu();
