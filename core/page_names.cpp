// The file names of the unit pages, made and recognised by one rule.
#include "core/page_names.h"

#include "core/keys.h"
#include "platform/platform.h"

namespace {

constexpr char kPageSuffix[] = ".html";

bool IsSafeByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string SafePageName(const std::string& key) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(key.size());
  auto escape = [&](unsigned char c) {
    out += '~';
    out += hex[c >> 4];
    out += hex[c & 0x0F];
  };
  for (size_t i = 0; i < key.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(key[i]);
    if (platform::IsLeadByte(c) && i + 1 < key.size()) {
      // The second byte of a double-byte character may look like a letter
      // ("d" in the code of one kanji); it is part of the character.
      escape(c);
      escape(static_cast<unsigned char>(key[++i]));
    } else if (IsSafeByte(c)) {
      out += static_cast<char>(c);
    } else {
      escape(c);
    }
  }
  return out;
}

std::string UnitPageName(const std::string& key) { return PAGE_PREFIX + SafePageName(key) + kPageSuffix; }

bool IsUnitPageName(const std::string& name) {
  const std::string prefix = PAGE_PREFIX, suffix = kPageSuffix;
  if (name.size() < prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const size_t end = name.size() - suffix.size();
  for (size_t i = prefix.size(); i < end; ++i) {
    const char c = name[i];
    if (c == '~') {
      if (i + 2 >= end || !IsHexDigit(name[i + 1]) || !IsHexDigit(name[i + 2])) return false;
      i += 2;
    } else if (!IsSafeByte(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}
