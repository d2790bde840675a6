#include "search/tt.h"

#include <cstdlib>
#include <cstring>

namespace tavoli {

std::atomic<bool> ttInUse{false};

namespace {

// Both arrays or neither.
bool allocateZeroed(TCACHE* (&tables)[2]) {
  auto* bottom = static_cast<TCACHE*>(std::calloc(TT::Entries, sizeof(TCACHE)));
  auto* top = static_cast<TCACHE*>(std::calloc(TT::Entries, sizeof(TCACHE)));
  if (bottom == nullptr || top == nullptr) {
    std::free(bottom);
    std::free(top);
    return false;
  }
  tables[Bottom] = bottom;
  tables[Top] = top;
  return true;
}

}  // namespace

TTStorage::~TTStorage() {
  std::free(tables[0]);
  std::free(tables[1]);
}

TT::TT(bool withTables, TTStorage* storage) {
  if (!withTables) return;
  if (storage == nullptr) {
    // Fresh zero pages carry stamp 0, which is this table's.
    if (allocateZeroed(tables)) ownsTables = true;
    return;
  }
  if (storage->tables[0] == nullptr && !allocateZeroed(storage->tables)) return;
  if (++storage->lastStamp == 0) {
    // After 2^32 - 1 tables the stamps start again from clean memory.
    std::memset(storage->tables[0], 0, Entries * sizeof(TCACHE));
    std::memset(storage->tables[1], 0, Entries * sizeof(TCACHE));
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
