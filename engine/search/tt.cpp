#include "search/tt.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace tavoli {

std::atomic<bool> ttInUse{false};

namespace {

// Both arrays or neither.
bool allocateZeroed(TTSlot* (&tables)[2]) {
  auto* bottom = static_cast<TTSlot*>(std::calloc(TT::Entries, sizeof(TTSlot)));
  auto* top = static_cast<TTSlot*>(std::calloc(TT::Entries, sizeof(TTSlot)));
  if (bottom == nullptr || top == nullptr) {
    std::free(bottom);
    std::free(top);
    return false;
  }
  tables[Bottom] = bottom;
  tables[Top] = top;
  return true;
}

constexpr std::size_t TableBytes = TT::Entries * sizeof(TTSlot);

// Kept storage is mapped zero pages: the kernel supplies each 4 KB page at
// its first touch, so a short search pays only for the pages it uses. (Huge
// pages would save TLB misses on probes, but their first touch can stall for
// compaction long enough to cost the shortest level its depth-4 iteration.)
TTSlot* mapZeroed() {
  void* p = mmap(nullptr, TableBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  return static_cast<TTSlot*>(p);
}

}  // namespace

TTStorage::~TTStorage() {
  for (TTSlot* t : tables) {
    if (t != nullptr) munmap(t, TableBytes);
  }
}

TT::TT(bool withTables, TTStorage* storage) {
  if (!withTables) return;
  if (storage == nullptr) {
    // Fresh zero pages carry stamp 0, which is this table's.
    if (allocateZeroed(tables)) ownsTables = true;
    return;
  }
  if (storage->tables[0] == nullptr) {
    TTSlot* bottom = mapZeroed();
    TTSlot* top = bottom != nullptr ? mapZeroed() : nullptr;
    if (top == nullptr) {
      if (bottom != nullptr) munmap(bottom, TableBytes);
      return;
    }
    storage->tables[Bottom] = bottom;
    storage->tables[Top] = top;
  }
  if (++storage->lastStamp == StampLimit) {
    // When the table numbers run out they start again from clean memory.
    std::memset(storage->tables[0], 0, Entries * sizeof(TTSlot));
    std::memset(storage->tables[1], 0, Entries * sizeof(TTSlot));
    storage->lastStamp = 1;
  }
  tables[0] = storage->tables[0];
  tables[1] = storage->tables[1];
  stamp = storage->lastStamp;
}

TT::~TT() {
  if (ownsTables) {
    std::free(tables[0]);
    std::free(tables[1]);
  }
}

}  // namespace tavoli
