// Maps from the address of a model object, and from a text of the model, to
// a number, for the tables the result pages fill once per run and read for
// every cell they draw: one probe of a flat array where a node-based map
// chases pointers and allocates a node per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class cAddressMap {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The number stored for the address, or kNone.
  uint32_t Find(const void* key) const {
    if (slots_.empty()) return kNone;
    for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].key == key) return slots_[i].value;
      if (!slots_[i].key) return kNone;
    }
  }
  // Stores a number for an address that holds none yet.
  void Insert(const void* key, uint32_t value) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Place(key, value);
    ++used_;
  }

 private:
  struct Slot {
    const void* key;
    uint32_t value;
  };
  size_t Home(const void* key) const {
    // Records sit at multiples of their size, so the low bits say little:
    // a multiplicative hash spreads them.
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
  }
  void Place(const void* key, uint32_t value) {
    size_t i = Home(key);
    while (slots_[i].key) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {key, value};
  }
  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size(), Slot{nullptr, kNone});
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.key) Place(s.key, s.value);
  }

  std::vector<Slot> slots_;
  size_t used_ = 0;
};

// Numbers for texts: equal texts, equal numbers, given in the order the texts
// are first seen. The texts are not copied: they must outlive the table.
class cTextNumbers {
 public:
  uint32_t NumberOf(std::string_view text) {
    if (2 * (texts_.size() + 1) > slots_.size()) Grow();
    const size_t hash = std::hash<std::string_view>()(text);
    size_t i = hash & (slots_.size() - 1);
    for (; slots_[i] != kFree; i = (i + 1) & (slots_.size() - 1)) {
      const uint32_t n = slots_[i];
      if (hashes_[n] == hash && texts_[n] == text) return n;
    }
    const uint32_t n = static_cast<uint32_t>(texts_.size());
    slots_[i] = n;
    texts_.push_back(text);
    hashes_.push_back(hash);
    return n;
  }
  size_t size() const { return texts_.size(); }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  void Grow() {
    slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), kFree);
    for (uint32_t n = 0; n < texts_.size(); ++n) {
      size_t i = hashes_[n] & (slots_.size() - 1);
      while (slots_[i] != kFree) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = n;
    }
  }

  std::vector<uint32_t> slots_;
  std::vector<std::string_view> texts_;
  std::vector<size_t> hashes_;
};
