// Placeholder resolution for the page builders.
#include "steps/result/lib/html_text.h"

#include "core/keys.h"
#include "core/text.h"

std::string ResolveDataDir(const std::string& text, const std::string& level) {
  return Replace(text, PH_DATA_DIR, level == RDATA ? "" : DIR_DATA);
}

std::string ResolveImageDir(const std::string& text) { return Replace(text, PH_IMAGE_DIR, DIR_IMAGES); }

std::string ResolveBothDirs(const std::string& text, const std::string& level) {
  return ResolveImageDir(ResolveDataDir(text, level));
}
