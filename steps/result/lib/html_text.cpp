// Placeholder resolution for the page builders.
#include "steps/result/lib/html_text.h"

#include <cstring>

#include "core/keys.h"
#include "core/text.h"

// Turns the folder placeholders of stored links and pictures into folder prefixes, either as a new
// string or straight onto the end of a page being built. The data prefix depends on the page's
// level, the image prefix does not.
void AppendReplaced(std::string& out, const std::string& text, const char* old_str, const char* new_str) {
  const size_t old_size = std::strlen(old_str);
  size_t start = 0;
  for (size_t pos = text.find(old_str); pos != std::string::npos; pos = text.find(old_str, start)) {
    out.append(text, start, pos - start);
    out += new_str;
    // The search goes on behind the match, so inserted text is not searched again. An empty
    // old_str would never move it forward.
    start = pos + old_size;
  }
  out.append(text, start, std::string::npos);
}

namespace {

const char* DataDirFor(const std::string& level) { return level == RDATA ? "" : DIR_DATA; }

}  // namespace

std::string ResolveDataDir(const std::string& text, const std::string& level) {
  return Replace(text, PH_DATA_DIR, DataDirFor(level));
}

std::string ResolveImageDir(const std::string& text) { return Replace(text, PH_IMAGE_DIR, DIR_IMAGES); }

std::string ResolveBothDirs(const std::string& text, const std::string& level) {
  return ResolveImageDir(ResolveDataDir(text, level));
}

void AppendDataDir(std::string& out, const std::string& text, const std::string& level) {
  AppendReplaced(out, text, PH_DATA_DIR, DataDirFor(level));
}

void AppendBothDirs(std::string& out, const std::string& text, const std::string& level) {
  // The image folder is resolved in what the data folder's resolution gave,
  // as ResolveBothDirs does; most texts hold neither placeholder.
  if (text.find('(') == std::string::npos) {
    // Both placeholders start with a parenthesis, so text without one is appended unchanged.
    out += text;
    return;
  }
  // Only what is appended from here on is searched for the image placeholder; earlier page text
  // stays untouched.
  const size_t mark = out.size();
  AppendDataDir(out, text, level);
  const size_t old_size = std::strlen(PH_IMAGE_DIR);
  for (size_t pos = out.find(PH_IMAGE_DIR, mark); pos != std::string::npos;
       pos = out.find(PH_IMAGE_DIR, pos + std::strlen(DIR_IMAGES)))
    out.replace(pos, old_size, DIR_IMAGES);
}
