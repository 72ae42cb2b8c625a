// Matching a part's model name against a family's model table, and the
// lookups by rule title and package key that every reader of the tables makes.
#include "devices/device_table.h"

#include <vector>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"

bool AsterSplitMatch(const std::string& model, const std::string& pattern) {
  // Taking the first occurrence of each piece finds a match whenever one
  // exists; empty pieces (leading, trailing or doubled '*') consume nothing.
  std::size_t from = 0;
  for (const std::string& piece : SplitAll(pattern, '*')) {
    std::size_t at = model.find(piece, from);
    if (at == std::string::npos) return false;
    from = at + piece.size();
  }
  return true;
}

bool AsterCountMatch(const std::string& model, const std::string& pattern) {
  // The length comes first: a model shorter than the pattern is never read
  // past its end.
  if (model.size() < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '*' && model[i] != pattern[i]) return false;
  }
  return true;
}

bool ModelMatch(std::string& key, const ModelTable& table, const std::string& model) {
  try {
    for (const ModelRow& row : table) {
      const std::string pattern = row.pattern;
      if (pattern.empty()) continue;
      const std::string mode = row.mode;
      if ((mode == AsterSplit0 && AsterSplitMatch(model, pattern)) ||
          (mode == AsterCount0 && AsterCountMatch(model, pattern))) {
        key = row.key;
        return true;
      }
    }
  } catch (...) {
    platform::ReportFailure("bool ModelMatch(string& key, ModelTable table, string model)");
  }
  return false;
}

int FindRuleRow(const std::string& title, const RuleTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (title == table[i].title) return static_cast<int>(i);
  }
  return -1;
}

const PackageRow* FindPackage(const std::string& key, const PackageTable& table) {
  for (const PackageRow& row : table) {
    if (key == row.key) return &row;
  }
  return nullptr;
}
