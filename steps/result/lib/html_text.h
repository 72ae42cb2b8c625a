// Small text helpers shared by every page builder of the result pages and the
// check pages: resolving the folder placeholders of stored links and
// pictures, and the failure guards of a builder. Escaping design texts is
// core's HtmlEscape (core/html_fragments.h).
#pragma once

#include <string>

#include "platform/platform.h"

// "($DATA_DIR)" becomes "" on a page of the level "RDATA" and "DATA\" on any
// other level; "($IMAGE_DIR)" becomes "IMAGES\".
std::string ResolveDataDir(const std::string& text, const std::string& level);
std::string ResolveImageDir(const std::string& text);
// Both placeholders, the data folder first.
std::string ResolveBothDirs(const std::string& text, const std::string& level);
// The same, appended to `out`.
void AppendDataDir(std::string& out, const std::string& text, const std::string& level);
void AppendBothDirs(std::string& out, const std::string& text, const std::string& level);
// `text` appended with every `old_str` replaced by `new_str`, in one pass as
// Replace makes it.
void AppendReplaced(std::string& out, const std::string& text, const char* old_str, const char* new_str);

// Runs a builder; an exception it lets out is reported under `signature` and
// the builder's failure text is given instead, so the page shows the failure
// and the step goes on.
template <class Build>
std::string GuardedText(const char* signature, const char* failure_text, Build build) {
  try {
    return build();
  } catch (...) {
    platform::ReportFailure(signature);
    return failure_text;
  }
}

// The guard of a builder that appends to a page: what it appended before an
// exception is taken back and the failure text stands in its place, so the
// page reads as if the builder had returned the failure text.
template <class Build>
void GuardedAppend(std::string& out, const char* signature, const char* failure_text, Build build) {
  const size_t mark = out.size();
  try {
    build();
  } catch (...) {
    out.resize(mark);
    platform::ReportFailure(signature);
    out += failure_text;
  }
}
