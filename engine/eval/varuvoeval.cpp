// placeholder until the evaluation lands
#include "eval/varuvoeval.h"
namespace tavoli {
std::int32_t varuvoEval::evaluate(const Board&, Side) { return 0; }
}  // namespace tavoli
