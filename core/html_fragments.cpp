// HTML fragments shared by the judging, the checks and the result pages, and
// the icon row that shows a pin's end words.
#include "core/html_fragments.h"

#include <exception>
#include <string_view>
#include <vector>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

struct IconTest {
  const char* contains;
  const char* bitmap;
};

// The first test the word passes decides. Order matters: "io-IC" must be met
// before "o-IC", which it contains, and every text before the generic "-IC".
constexpr IconTest kIconTests[] = {
    {DirectH, "DirectH.bmp"},  {DirectL, "DirectL.bmp"},      {PD, "pd.bmp"},
    {PU, "pu.bmp"},            {PATHCAP, "pathcap.bmp"},      {NonConnect, "NonConnect.bmp"},
    {EK_i_IC, "IC_i.bmp"},     {EK_io_IC, "IC_io.bmp"},       {EK_o_IC, "IC_o.bmp"},
    {"-IC", "IC_x.bmp"},       {"-D", "D_x.bmp"},             {"-Q", "Q_x.bmp"},
    {"-U", "U_x.bmp"},         {"-CN", "CN_x.bmp"},           {OPEN, "OPEN.bmp"},
};

const IconTest* IconTestOf(std::string_view word) {
  for (const IconTest& t : kIconTests)
    if (word.find(t.contains) != std::string_view::npos) return &t;
  return nullptr;
}

// The image tag of a test's icon, made once.
const std::string& IconImage(const IconTest* t) {
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> v;
    for (const IconTest& i : kIconTests) {
      v.emplace_back();
      AppendImgTag(v.back(), std::string(PH_DATA_DIR) + PH_IMAGE_DIR + i.bitmap);
    }
    return v;
  }();
  return tags[static_cast<size_t>(t - kIconTests)];
}

// True when every "[" of the text is closed by a later "]".
bool BracketsClose(std::string_view text) {
  int open = 0;
  for (char c : text) {
    if (c == '[')
      ++open;
    else if (c == ']' && open > 0)
      --open;
  }
  return open == 0;
}

// Where the word starting at `start` ends: at the next blank, but with
// `keep_brackets` not at a blank inside brackets. An end signature carries
// the far pin's NAME in brackets, and a NAME may hold a blank ("DATA1[COMMA]
// ASDO"): cut there, its tail would stand beside the icons as a stray word.
size_t WordEnd(std::string_view words, size_t start, bool keep_brackets) {
  int open = 0;
  for (size_t i = start; i < words.size(); ++i) {
    const char c = words[i];
    if (c == ' ' && open == 0) return i;
    if (!keep_brackets) continue;
    if (c == '[')
      ++open;
    else if (c == ']' && open > 0)
      --open;
  }
  return words.size();
}

std::string IconRow(const cUnit* pin, const std::string& text) {
  const std::string key = pin->GetData(KEY);
  const std::string link = pin->GetData(Linked);
  std::string row;
  // Every piece between blanks is a word, empty ones included; every pin's
  // row is rebuilt on every run, so it is appended in place.
  const std::string_view words(text);
  // In a text with a "[" that never closes, brackets hold nothing together:
  // that word would otherwise swallow every end word after it.
  const bool keep_brackets = BracketsClose(words);
  for (size_t start = 0;;) {
    const size_t end = WordEnd(words, start, keep_brackets);
    const std::string_view word = words.substr(start, end - start);
    if (const IconTest* t = IconTestOf(word)) {
      AppendLinkStart(row, key, link);
      row += IconImage(t);
      AppendLinkEnd(row);
    } else {
      AppendHtmlEscaped(row, word);
      row += " ";
    }
    if (end == words.size()) break;
    start = end + 1;
  }
  return row;
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  AppendHtmlEscaped(out, text);
  return out;
}

void AppendHtmlEscaped(std::string& out, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* entity;
    switch (text[i]) {
      case '&':
        entity = "&amp;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '"':
        entity = "&quot;";
        break;
      default:
        continue;
    }
    out.append(text, start, i - start);
    out += entity;
    start = i + 1;
  }
  out.append(text, start, std::string::npos);
}

void AppendImgTag(std::string& out, const std::string& file) {
  out += "<img src = \"";
  AppendHtmlEscaped(out, file);
  out += "\">";
}

std::string ImgTagHTML(const std::string& file) {
  try {
    std::string out;
    AppendImgTag(out, file);
    return out;
  } catch (const std::exception&) {
    platform::ReportFailure("ImgTagHTML(string file)");
    return "";
  }
}

void AppendLinkStart(std::string& out, const std::string& title, const std::string& href) {
  out += "<A Href=";
  out += href;
  out += " Title=\"";
  AppendHtmlEscaped(out, title);
  out += "\">";
}

void AppendLinkEnd(std::string& out) { out += "</A>"; }

std::string LinkTagHTML(const std::string& text, const std::string& title, const std::string& href) {
  try {
    std::string out;
    AppendLinkStart(out, title, href);
    out += text;
    AppendLinkEnd(out);
    return out;
  } catch (const std::exception&) {
    platform::ReportFailure("LinkTagHTML(string txt, string title, string href)");
    return "";
  }
}

std::string PathTermIconFile(const std::string& word) {
  const IconTest* t = IconTestOf(word);
  return t ? t->bitmap : "";
}

std::string PathTermsIconsText(const cUnit* pin, const std::string& text) {
  try {
    return IconRow(pin, text);
  } catch (const std::exception&) {
    platform::ReportFailure("PathTermsIconsText(cUnit* u, string txt)");
    return "";
  }
}

void MakePinPathIcons(cUnit* unit) {
  try {
    if (!unit->Is(TYPE, Pin)) return;
    // On a failure PATH_TERMS keeps its earlier row rather than an empty one.
    unit->SetData(PATH_TERMS, IconRow(unit, unit->GetData(R_TERMS)));
  } catch (const std::exception&) {
    platform::ReportFailure("MakePinPathIcons(cUnit* u)");
  }
}
