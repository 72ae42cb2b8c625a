// The kinds of table that every built-in device family is made of, and the
// matching of a part's model name against a family's model table. Linked into
// the regulator analysis, the pin assignment and the device judging.
#pragma once

#include <cstddef>
#include <string>

// Every cell points at a named text of its family or at a key constant of the
// core, so a title and the row that carries it cannot drift apart.
struct ModelRow {
  const char* pattern;
  const char* key;   // package key
  const char* mode;  // AsterSplit0 or AsterCount0
};

struct RuleRow {
  const char* family;  // written as R_CATEGORY
  const char* title;   // R_TITLE, and the lookup key
  const char* criterion;  // R_KIKAKU
};

// Columns in the order NAME, IO, SIG, LOGIC, VOLT, SETUMEI.
struct PinDefRow {
  const char* name;
  const char* io;
  const char* sig;
  const char* logic;
  const char* volt;
  const char* setumei;
};

// Levels of the mode pins (first pin first), description, I/O voltage and the
// scheme or mode key.
struct ConfigModeRow {
  const char* levels;
  const char* description;
  const char* volt;
  const char* mode;
};

// A read-only view of a constant array. The size comes from the array itself,
// never from a written count, and the view is a literal type, so every table is
// complete before any code runs.
template <class Row>
class DeviceTable {
 public:
  constexpr DeviceTable() = default;
  template <std::size_t N>
  constexpr DeviceTable(const Row (&rows)[N]) : rows_(rows), size_(N) {}

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const Row& operator[](std::size_t i) const { return rows_[i]; }
  constexpr const Row* begin() const { return rows_; }
  constexpr const Row* end() const { return rows_ + size_; }

 private:
  const Row* rows_ = nullptr;
  std::size_t size_ = 0;
};

using ModelTable = DeviceTable<ModelRow>;
using RuleTable = DeviceTable<RuleRow>;
using PinDefTable = DeviceTable<PinDefRow>;
using ConfigModeTable = DeviceTable<ConfigModeRow>;
// Ordered lists of texts: entry i of a PinOrder names pin i+1 (or the ball at
// place i of the BallOrder it goes with); DbColumns are the columns of a device
// database and the unit keys its values are stored under.
using TextList = DeviceTable<const char*>;
using PinOrder = TextList;
using BallOrder = TextList;
using DbColumns = TextList;

// How the pin assignment treats one package key: the package text it writes,
// the pin list (with its ball list for a ball-grid package) and the
// pin-definition table whose rows give the pins their catalogue values.
struct PackageRow {
  const char* key;
  const char* package;
  PinOrder pins;
  BallOrder balls;  // empty unless the package is a ball grid
  PinDefTable pindefs;
};
using PackageTable = DeviceTable<PackageRow>;

// The first row whose pattern matches the model in the row's mode sets `key`
// to the row's package key and gives true; otherwise false and `key` keeps its
// value. A row with an empty pattern never matches: it would make every part,
// even one without a MODEL, a member of the family.
bool ModelMatch(std::string& key, const ModelTable& table, const std::string& model);

// The pieces of the pattern between '*' occur in the model in order, without
// overlap, anywhere: neither end is anchored.
bool AsterSplitMatch(const std::string& model, const std::string& pattern);

// Every '*' stands for exactly one byte, every other byte must be equal, and
// the bytes of the model past the pattern's length are ignored.
bool AsterCountMatch(const std::string& model, const std::string& pattern);

// Index of the first row whose title equals `title`; -1 when none has it.
int FindRuleRow(const std::string& title, const RuleTable& table);

// The package row of `key`, or null when the family has none for it.
const PackageRow* FindPackage(const std::string& key, const PackageTable& table);
