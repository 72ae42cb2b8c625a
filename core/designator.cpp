// Designator and path utilities of the input converters.
#include "core/designator.h"

#include "platform/platform.h"

namespace {

size_t FirstDigit(const std::string& s) {
  size_t pos = s.find_first_of("0123456789");
  // Without a digit the size makes Ref2RefType return the whole text and Ref2RefNum an empty one,
  // since substr accepts a start equal to the size.
  return pos == std::string::npos ? s.size() : pos;
}

}  // namespace

std::string Ref2RefType(const std::string& ref) { return ref.substr(0, FirstDigit(ref)); }

std::string Ref2RefNum(const std::string& ref) { return ref.substr(FirstDigit(ref)); }

std::string MakeAbsolutePath(const std::string& path, const std::string& folder) {
  return platform::IsRelativePath(path) ? folder + path : path;
}
