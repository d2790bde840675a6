#pragma once
// Small hand-made positions for rule tests.

#include <initializer_list>

#include "board/types.h"

namespace tavoli::testing {

struct Placed {
  PieceCode code;
  int x, y;
};

inline Board boardWith(std::initializer_list<Placed> pieces) {
  Board b{};
  for (const Placed& p : pieces) b.at(p.x, p.y) = p.code;
  return b;
}

}  // namespace tavoli::testing
