#include "search/searchengine.h"

#include <typeinfo>

#include "eval/varuvoeval.h"

namespace tavoli {

void SearchEngine::setEvaluator(ChessEvaluation* e) {
  evaluator = e;
  fastVaruvo = e != nullptr && typeid(*e) == typeid(varuvoEval);
}

}  // namespace tavoli
