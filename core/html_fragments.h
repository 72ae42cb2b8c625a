// The small HTML pieces that the device judging, the whole-design checks and
// the result pages all write: the escape of design texts, the image and link
// tags, and the icon row of a pin's end words (PATH_TERMS).
#pragma once

#include <string>
#include <string_view>

#include "core/unit.h"

// Design texts (keys, names, values, models) as page text: "&", "<", ">" and
// the double quote become entities. CP932 trail bytes never take these values,
// so the escape is safe byte by byte.
std::string HtmlEscape(const std::string& text);
// The same, appended to `out`.
void AppendHtmlEscaped(std::string& out, std::string_view text);

// "<img src = \"" + file + "\">". The file is escaped, so it cannot leave the
// quotes.
std::string ImgTagHTML(const std::string& file);
// The same, appended to `out`.
void AppendImgTag(std::string& out, const std::string& file);

// "<A Href=" + href + " Title=\"" + title + "\">" + text + "</A>". The href is
// written unquoted and as it stands: callers pass a safe page name (Linked) or
// a fixed page name. The title is escaped here; the text is HTML (an image tag,
// a fixed word) and a caller passing a design text escapes it first.
std::string LinkTagHTML(const std::string& text, const std::string& title, const std::string& href);
// The link tag in two pieces around a text that the caller appends between
// them: everything up to the text, and "</A>".
void AppendLinkStart(std::string& out, const std::string& title, const std::string& href);
void AppendLinkEnd(std::string& out);

// The bitmap of one end word, or "" when the word has none. The tests run in a
// fixed order and look for their text anywhere in the word, so the KEY and
// NAME carried by an end signature can decide the icon.
std::string PathTermIconFile(const std::string& word);

// The icon row of a blank-separated word list: for each word (empty words
// included) a link to the pin's own page (Linked, titled with its KEY) around
// the word's bitmap, or the escaped word and one blank when it has no bitmap.
// A blank inside brackets (a far pin's NAME) does not end a word, unless some
// "[" of the text is never closed.
std::string PathTermsIconsText(const cUnit* pin, const std::string& text);

// PATH_TERMS of a pin unit = the icon row of its R_TERMS; other units are
// left alone. The result pages rebuild the row with the same call.
void MakePinPathIcons(cUnit* unit);
