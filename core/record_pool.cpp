// The record pool: one growing run of large blocks cut front to back, and a
// list of given-back records per size.
#include "core/record_pool.h"

#include <new>

#include "platform/whole_files.h"

namespace {

constexpr std::size_t kGrain = 8;        // every record is a multiple of this
constexpr std::size_t kLargest = 256;    // larger ones go to the global heap
constexpr std::size_t kFirstBlock = std::size_t{1} << 20;
constexpr std::size_t kLargestBlock = std::size_t{64} << 20;

struct FreeRecord {
  FreeRecord* next;
};

struct Pool {
  char* at = nullptr;
  char* end = nullptr;
  std::size_t next_block = kFirstBlock;
  std::size_t cut = 0;
  FreeRecord* free[kLargest / kGrain + 1] = {};
};

// Never destroyed: records may be given back while the program ends.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t Rounded(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* TakeRecord(std::size_t bytes) {
  const std::size_t size = Rounded(bytes ? bytes : 1);
  if (size > kLargest) return ::operator new(bytes);
  Pool& pool = ThePool();
  if (FreeRecord*& head = pool.free[size / kGrain]) {
    FreeRecord* r = head;
    head = r->next;
    return r;
  }
  if (static_cast<std::size_t>(pool.end - pool.at) < size) {
    // The rest of the old block is left unused; it is less than one record.
    const std::size_t block = pool.next_block;
    pool.at = static_cast<char*>(platform::TakeBlock(block));
    pool.end = pool.at + block;
    if (pool.next_block < kLargestBlock) pool.next_block *= 2;
  }
  void* r = pool.at;
  pool.at += size;
  pool.cut += size;
  return r;
}

std::size_t RecordBytesCut() { return ThePool().cut; }

void GiveRecord(void* record, std::size_t bytes) noexcept {
  if (!record) return;
  const std::size_t size = Rounded(bytes ? bytes : 1);
  if (size > kLargest) {
    ::operator delete(record);
    return;
  }
  FreeRecord*& head = ThePool().free[size / kGrain];
  head = new (record) FreeRecord{head};
}
