// Memory for the model's small records (entries, units, list nodes, lists,
// connections, pins, objects). A step holds hundreds of thousands of them for
// its whole life, so they are cut from large blocks instead of asked from
// malloc one by one. A record given back with delete is kept for the next
// record of its size, so steps that make and drop many temporary lists or
// units do not grow.
#pragma once

#include <cstddef>

// Storage for one record of `bytes`; never null (throws std::bad_alloc).
void* TakeRecord(std::size_t bytes);
// Gives back what TakeRecord handed out for the same size.
void GiveRecord(void* record, std::size_t bytes) noexcept;
// The bytes of records cut from the blocks so far; records handed out again
// after they were given back do not count.
std::size_t RecordBytesCut();

// The base of every pooled record class: `new` and `delete` of the class go
// to the pool, whoever calls them. The placement form keeps
// `new (storage) T` working, as for a unit constructed in zeroed storage.
struct cPooledRecord {
  static void* operator new(std::size_t bytes) { return TakeRecord(bytes); }
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void* record, std::size_t bytes) noexcept { GiveRecord(record, bytes); }
  static void operator delete(void*, void*) noexcept {}
};
