#include "search/tt.h"

#include <cstdlib>

namespace tavoli {

std::atomic<bool> ttInUse{false};

TT::TT(bool withTables) {
  if (!withTables) return;
  // calloc hands out fresh zero pages for a block this size, so the cost is
  // paid only for the slots the search actually touches.
  auto* bottom = static_cast<TCACHE*>(std::calloc(Entries, sizeof(TCACHE)));
  auto* top = static_cast<TCACHE*>(std::calloc(Entries, sizeof(TCACHE)));
  if (bottom == nullptr || top == nullptr) {
    std::free(bottom);
    std::free(top);
    return;
  }
  tables[Bottom] = bottom;
  tables[Top] = top;
}

TT::~TT() {
  std::free(tables[0]);
  std::free(tables[1]);
}

}  // namespace tavoli
