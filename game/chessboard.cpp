#include "game/chessboard.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "board/chessman.h"
#include "board/judge.h"
#include "board/kings.h"
#include "game/analysistext.h"
#include "game/boardaids.h"
#include "game/gameanalysis.h"
#include "game/gamereview.h"
#include "board/rules.h"
#include "game/handover.h"
#include "game/notation.h"
#include "game/tchessimage.h"
#include "game/thinkingmachine.h"
#include "game/userprompts.h"
#include "search/openingbook.h"
#include "search/random.h"
#include "search/zobrist.h"

namespace tavoli {

ChessBoard::ChessBoard(QPoint origin, QSize pitch, const userSetting& record, QObject* parent)
    : QObject(parent), settings_(record) {
  qRegisterMetaType<ThinkOutcome>();
  geometry.origin = origin;
  geometry.pitch = pitch;
  state.plyCount = 0;
  state.firstMover = settings_.whoseTurn ? Top : Bottom;
  board = InitialBoard;
  gameAnalysis_ = new GameAnalysis([this] { return state.aiThinking(); }, this);
}

ChessBoard::~ChessBoard() {
  // Only the worker: the controls belong to the window and may be gone.
  if (state.thinkingThread) {
    state.flags.aiThinking.store(false, std::memory_order_relaxed);
    state.flags.stopSearch.store(true, std::memory_order_relaxed);
    state.thinkingThread->requestInterruption();
    state.thinkingThread->wait();
    takeOver(this);
  }
  ++runId_;
  endEngines();
}

void ChessBoard::reseed() {
  setRandomSeed(fixedSeed_ ? *fixedSeed_ : static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() * 1000003));
}

QString ChessBoard::turnText() const {
  return state.firstMover == Top ? tr("Blue Goes First...") : tr("Red Goes First...");
}

void ChessBoard::buildView(QWidget* owner) {
  owner_ = owner;
  if (fixedSeed_) reseed();
  fillZobristKeys();
  state.positionKey = computeKey(board);
  createViewControls();
  connect(this, &ChessBoard::viewChanged, this, &ChessBoard::refreshAids);

  searcher = std::make_unique<Chess_AlphaBeta>();
  generator = std::make_unique<CMgenerator>();
  evaluator = std::make_unique<varuvoEval>();
  searchEvaluator = std::make_unique<varuvoEval>();
  movesCache = std::make_unique<TMovesHash>();
  movesCache->key = state.positionKey;
  searcher->setGenerator(generator.get());
  searcher->setEvaluator(searchEvaluator.get());
  searcher->setFlags(&state.flags);

  thinkTimer = new QTimer(this);
  connect(thinkTimer, &QTimer::timeout, this, &ChessBoard::onThinkTick);
  setStatusText(1, turnText());

  state.bookLoaded = false;
  if (settings_.openbook) {
    const BookLoadResult loaded = openingBook().loadBook(std::filesystem::path(settings_.oburl.toStdString()));
    state.bookLoaded = loaded.loaded;
    if (loaded.loaded) logInfo(tr("OpenBook Items: %1").arg(openingBook().lineCount()));
  }
  createPieces();
  review_ = std::make_unique<GameReview>(*this, owner_);
  resetEvalBar();
  state.gameActive.store(true, std::memory_order_relaxed);
  startTurn(state.firstMover);
}

void ChessBoard::newGame() {
  endReview();
  abandonTurn();  // first: the worker may be drawing from the generator
  reseed();
  state.undoCount = 0;
  state.currentGameFile.clear();
  state.plyCount = 0;
  state.gameActive.store(true, std::memory_order_relaxed);
  historyList->clear();
  state.checkState = NoCheck;
  fromMarker->hide();
  toMarker->hide();
  state.firstMover = settings_.whoseTurn ? Top : Bottom;
  setStatusText(0, QString());
  state.fromStartPosition = true;
  depthLabel->clear();
  setStatusText(1, turnText());
  clearHistory();
  clearCaptured();
  board = InitialBoard;
  for (int code = 1; code <= 14; ++code) {
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) {
      control->show();
      control->piece.position = control->piece.home;
      placeOn(control, control->piece.position);
    }
  }
  fillZobristKeys();
  state.positionKey = computeKey(board);
  resetEvalBar();
  emit viewChanged();
  startTurn(state.firstMover);
}

void ChessBoard::pieceButtonDown(TChessImage* control) {
  setStatusText(0, tr("Selected: %1").arg(pieceName(control->piece.code, settings_.revimg)));
  setStatusText(1, QString());
  if (!state.active()) {
    control->dragging = false;
    setStatusText(1, tr("Disabled."));
    return;
  }
  const Side side = sideOf(control->piece.code);
  if (side == sideToMove() && !isAISide(side)) {
    control->dragging = true;
    control->raise();
    showTargetsOf(control);
    const Square at = control->piece.position;
    control->savedLeft = (at.X - 1) * 2 * control->halfPitchX + control->originX - control->width() / 2;
    control->savedTop = (at.Y - 1) * 2 * control->halfPitchY + control->originY - control->height() / 2;
    return;
  }
  control->dragging = false;
  setStatusText(1, tr("Not Your Turn."));
}

void ChessBoard::pieceButtonUp(TChessImage* control) {
  aids->clearTargets();
  dropPiece(control);
  setStatusText(0, QString());
}

void ChessBoard::putBack(TChessImage* control) { control->move(control->savedLeft, control->savedTop); }

void ChessBoard::dropPiece(TChessImage* control) {
  const std::optional<Square> to =
      squareAt(control->x() + control->halfPitchX, control->y() + control->halfPitchY, control->halfPitchX,
               control->halfPitchY, control->originX, control->originY);
  setStatusText(1, QString());
  if (!to) {
    putBack(control);
    return;
  }
  const Square from = control->piece.position;
  const PieceCode captured = board.at(*to);
  const PieceCode code = control->piece.code;
  if (movePiece(control, *to, false)) {
    logInfo(moveText(state.plyCount, makeMove(code, from, *to, 0), settings_.revimg));
    if (captured != 0) logInfo(tr("Killed: %1").arg(pieceName(captured, settings_.revimg)));
  }
}

bool ChessBoard::movePiece(TChessImage* control, Square to, bool fromAI) {
  ChessMan& piece = control->piece;
  const PieceCode code = piece.code;
  const Square from = piece.position;
  bool result = false;

  // Step 1: warn of a move played from this position at another ply.
  if (!fromAI) {
    movesCache->key = state.positionKey;
    const MovesCacheLookup seen = movesCache->lookup(sideToMove(), state.plyCount, board);
    if (seen.found && seen.plyDiffers && seen.to == to && seen.from == from) {
      const QString warning = tr("Move Repetition: %1.%2->%3")
                                  .arg(pieceName(board.at(from), settings_.revimg), squareText(from), squareText(to));
      logInfo(warning);
      setStatusText(1, warning);
    }
  }

  const Move move = makeMove(code, from, to, 0);
  bool occupied = false;
  if (!onBoard(to) || !piece.canMoveTo(to, board, occupied)) {
    putBack(control);
  } else {
    const PieceCode captured = board.at(to);

    // Step 5: a human move may not leave the mover's own King to be taken.
    if (!state.aiThinking() && isHumanSide(sideOf(code)) && captured != TopKing && captured != BottomKing &&
        settings_.forcedDefence) {
      Board scratch = board;
      scratch.at(from) = 0;
      scratch.at(to) = code;
      piece.position = to;
      const Checkers checkers = countCheckers(scratch);
      piece.position = from;
      bool acceptable = true;
      if (checkers.count > 0) {
        if (checkers.second != 0) acceptable = false;
        if (sideOf(checkers.first) != sideOf(code)) acceptable = false;
        if ((state.checkState == 0 || state.checkState == 1) && state.checkState == sideOf(checkers.first))
          acceptable = false;
      }
      if (!acceptable) {
        if (isCheckmated(sideOf(code))) {
          if (!settings_.detectDEAD) {
            userPrompts().message(UserPrompts::Kind::Plain,
                                  tr("No way for the king to run away!\r\n\r\nAI detect death is "
                                                 "disabled and Forced-defence is ticked..."));
          } else {
            gameOver(sideOf(code));
          }
        }
        putBack(control);
        if (settings_.invalidMVMsg)
          userPrompts().message(UserPrompts::Kind::Warning,
                                tr("The suicide move is not allowed: your king will be captured. "));
        setStatusText(1, tr("This move does not make any sense."));
        return false;
      }
    }

    // Find the victim's control before anything changes, so that a board and
    // controls that disagree never lose a ply without a move.
    TChessImage* victim = nullptr;
    if (occupied) {
      for (TChessImage* c : pieceControls[static_cast<std::size_t>(captured)]) {
        if (!c->isHidden() && c->piece.position == to) {
          victim = c;
          break;
        }
      }
    }
    if (occupied && victim == nullptr) {
      putBack(control);
    } else {
      ++state.plyCount;
      if (victim != nullptr) {
        applyMove(move, true, false, fromAI);
        victim->hide();
        pushCaptured(captured, to, state.plyCount);
        playSound("eat");
      } else {
        applyMove(move, true, false, fromAI);
        playSound("move");
      }
      appendHistory(move);
      if (countCheckers(board).count > 0) {
        playSound("notify");
        setStatusText(1, tr("Being Attacked..."));
      }
      result = true;
      if (const std::optional<Side> loser = findDeadKing()) {
        if (!fromAI) gameOver(*loser);
      } else if (settings_.detectDEAD && state.checkState != BothGiveCheck &&
                 isCheckmated(static_cast<Side>(sideOf(code) ^ 1))) {
        if (!fromAI) gameOver(static_cast<Side>(sideOf(code) ^ 1));
        return true;
      } else if (!fromAI) {
        applyRulings();
      }
    }
  }
  if (!fromAI) startTurn(sideToMove());
  return result;
}

bool ChessBoard::applyMove(const Move& move, bool clearFrom, bool skipCacheStore, bool animate) {
  if (!skipCacheStore) {
    movesCache->key = state.positionKey;
    // Only a full-strength answer is stored as the AI's own, to be replayed.
    const bool asAI = animate && searchOptionsFrom(settings_).strength == FullStrength;
    movesCache->store(static_cast<Side>(sideToMove() ^ 1), move, asAI, state.plyCount - 1);
  }
  bool found = false;
  for (int code = 1; code <= 14 && !found; ++code) {
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) {
      if (code != move.piece || control->isHidden() || control->piece.position != move.from()) continue;
      found = true;
      control->piece.position = move.to();
      const QPoint target = geometry.placeFor(move.to(), control->size());
      if (clearFrom) board.at(move.from()) = 0;
      board.at(move.to()) = move.piece;
      state.positionKey ^= zobristKey(move.piece, move.fromX, move.fromY) ^ zobristKey(move.piece, move.toX, move.toY);
      if (settings_.animation && animate && animationAllowed_) {
        animateTo(control, target.x(), target.y());
      } else {
        control->move(target);
      }
      break;
    }
  }
  const Checkers checkers = countCheckers(board);
  if (checkers.count == 0) {
    state.checkState = NoCheck;
  } else if (checkers.second != 0) {
    state.checkState = BothGiveCheck;
  } else {
    state.checkState = sideOf(checkers.first);
  }
  showFromMarker(move.from());
  showToMarker(move.to());
  emit viewChanged();
  setStatusText(1, QStringLiteral("K: %1").arg(static_cast<qint64>(state.positionKey)));
  updateEvalBar();
  return found;
}

ChessBoard::Checkers ChessBoard::countCheckers(const Board& b) const {
  Checkers result;
  for (int code = 1; code <= 14 && result.count < 2; ++code) {
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) {
      if (result.count >= 2) break;
      const Square at = control->piece.position;
      if (!onBoard(at) || b.at(at) != control->piece.code || control->isHidden()) continue;
      if (!ChessMan::givesCheck(b, at)) continue;
      ++result.count;
      if (result.count == 1) {
        result.first = control->piece.code;
      } else if (ChessMan::sameSide(control->piece.code, result.first)) {
        --result.count;
      } else {
        result.second = control->piece.code;
      }
    }
  }
  return result;
}

bool ChessBoard::isInCheck(Side side) const {
  const Checkers checkers = countCheckers(board);
  if (checkers.count == 0) return false;
  if (checkers.first == TopKing || checkers.first == BottomKing || checkers.second != 0) return true;
  return sideOf(checkers.first) != side;
}

bool ChessBoard::isCheckmated(Side side) {
  if (!isInCheck(side)) return false;
  if (!findKing(board, side)) return true;
  MoveList& list = generator->listAt(1);
  const int n = generator->generateMoves(list, board, side);
  for (int i = 1; i <= n; ++i) {
    const Move m = list[static_cast<std::size_t>(i)];
    const PieceCode captured = tavoli::applyMove(board, m);
    bool escapes = true;
    for (int y = 1; y <= 10 && escapes; ++y) {
      for (int x = 1; x <= 9 && escapes; ++x) {
        const PieceCode c = board.at(x, y);
        if (c != 0 && sideOf(c) != side && ChessMan::givesCheck(board, Square{x, y})) escapes = false;
      }
    }
    undoMove(board, m, captured);
    if (escapes) return false;
  }
  return true;
}

std::optional<Side> ChessBoard::findDeadKing() const {
  const auto& bottomKings = pieceControls[BottomKing];
  const auto& topKings = pieceControls[TopKing];
  if (!bottomKings.empty() && bottomKings.front()->isHidden()) return Bottom;
  if (!topKings.empty() && topKings.front()->isHidden()) return Top;
  return std::nullopt;
}

void ChessBoard::gameOver(Side loser) {
  state.gameActive.store(false, std::memory_order_relaxed);
  thinkButton->setEnabled(false);
  setStatusText(1, tr("Game Over!"));
  announceWinner(loser);
}

void ChessBoard::announceWinner(Side loser) {
  const QString dead = pieceName(loser == Top ? TopKing : BottomKing, settings_.revimg);
  const QString winner = pieceName(loser == Top ? BottomKing : TopKing, settings_.revimg);
  userPrompts().message(UserPrompts::Kind::Information,
                        tr("Game Over: %1 dies...\r\n\r\n%2 wins! ").arg(dead, winner));
  logInfo(tr("Game Over: %1 Wins!").arg(winner));
}

bool ChessBoard::afterAIMove() {
  bool ended = false;
  const auto announce = [this, &ended](Side loser) {
    thinkButton->setEnabled(false);
    announceWinner(loser);
    ended = true;
  };
  if (const std::optional<Side> loser = findDeadKing()) {
    announce(*loser);
  } else if (settings_.detectDEAD && (isCheckmated(Top) || isCheckmated(Bottom))) {
    if (isCheckmated(Top)) announce(Top);
    if (isCheckmated(Bottom)) announce(Bottom);
  } else {
    applyRulings();
  }
  return ended;
}

bool ChessBoard::gameDecided() {
  return findDeadKing() || (settings_.detectDEAD && (isCheckmated(Top) || isCheckmated(Bottom)));
}

void ChessBoard::scheduleAutoPlay() {
  if (!settings_.autoplay || !state.active() || state.aiThinking() || isHumanSide(sideToMove())) return;
  if (autoPlayTimer_ == nullptr) {
    autoPlayTimer_ = new QTimer(this);
    autoPlayTimer_->setSingleShot(true);
    connect(autoPlayTimer_, &QTimer::timeout, this, &ChessBoard::autoPlayTurn);
  }
  autoPlayKey_ = state.positionKey;
  autoPlayPly_ = state.plyCount;
  autoPlayTimer_->start(autoPlayPause_);
}

bool ChessBoard::autoPlayPending() const { return autoPlayTimer_ != nullptr && autoPlayTimer_->isActive(); }

void ChessBoard::autoPlayTurn() {
  // Whatever happened during the pause decides: an undo, a load, a ruling
  // or the switch turned off each leave the board to the user.
  if (!settings_.autoplay || !state.active() || state.aiThinking() || isHumanSide(sideToMove())) return;
  if (state.positionKey != autoPlayKey_ || state.plyCount != autoPlayPly_ || gameDecided()) return;
  startTurn(sideToMove());
}

void ChessBoard::aiSurrenders() {
  userPrompts().message(UserPrompts::Kind::Information, tr("I surrender! You Win! "));
  logInfo(tr("Game Over: You Win!"));
}

bool ChessBoard::startTurn(Side side) {
  if (!state.active() || isHumanSide(side)) return false;
  searcher->setSide(side);
  searcher->setDepth(settings_.second);
  launchThinking();
  return true;
}

void ChessBoard::thinkButtonClick() {
  // While reviewing, Think only returns to the game.
  if (reviewing()) {
    endReview();
    return;
  }
  if (state.aiThinking() || findDeadKing() || !state.active()) return;
  thinkButton->setEnabled(false);
  searcher->setSide(sideToMove());
  launchThinking();
}

bool ChessBoard::requestHint() {
  if (state.aiThinking()) {
    logInfo(tr("Hint Disabled When AI is Thinking..."));
    return false;
  }
  if (reviewing()) endReview();
  if (!state.active() || findDeadKing() || gameDecided()) {
    logInfo(tr("Hint N/A: the game is over."));
    return false;
  }
  if (isAISide(sideToMove())) {
    logInfo(tr("Hint N/A: the AI is to move."));
    return false;
  }
  clearHint();
  setStatusText(0, tr("Looking for a hint..."));
  searcher->setSide(sideToMove());
  launchThinking(true);
  return true;
}

void ChessBoard::clearHint() {
  shownHint_.reset();
  if (aids != nullptr) aids->setArrow(std::nullopt);
}

void ChessBoard::showHint(const ThinkOutcome& outcome) {
  const Move& move = outcome.chosen;
  if (outcome.deepestDepth == 0 || !isPieceCode(move.piece)) {
    hintText_ = tr("Hint N/A: no search finished in time.");
  } else {
    const MoveWriting writing = moveWriting(settings_, notationStyle());
    const Side side = sideToMove();
    hintText_ = tr("Hint: %1 (%2, depth %3)")
                    .arg(writtenMove(writing, board, move),
                         redScoreText(outcome.deepestScore, side, notationStyle().red))
                    .arg(outcome.deepestDepth);
    shownHint_ = move;
    aids->setArrow(std::make_pair(move.from(), move.to()));
    aids->raise();
  }
  updateEvalBar();  // the search's progress gave it back to the position
  setStatusText(0, hintText_);
  logInfo(hintText_);
  emit hintShown(hintText_);
}

void ChessBoard::launchThinking(bool hint) {
  if (!hint && isAISide(sideToMove()) && enginePlayer(sideToMove())) {
    launchEngineTurn(sideToMove());
    return;
  }
  // A worker that has decided may still be leaving its body.
  if (state.thinkingThread) {
    state.thinkingThread->wait();
    takeOver(this);
  }

  ThinkRequest request;
  request.run = ++runId_;
  request.board = board;
  request.side = sideToMove();
  request.plyCount = state.plyCount;
  request.history.reserve(history.size());
  request.keys.reserve(history.size());
  for (const HistoryEntry& e : history) {
    request.history.push_back(e.move);
    request.keys.push_back(e.key);
  }
  request.useBook = !hint && state.fromStartPosition && state.bookLoaded;
  request.options = searchOptionsFrom(settings_);
  // A hint is the AI's best, whatever strength it plays at.
  if (hint) request.options.strength = FullStrength;
  request.hint = hint;
  if (settings_.rulings) {
    std::vector<Move> legal = legalMoves(board, request.side);
    request.banned = losingRepetitions(startBoard(), state.firstMover, request.history, legal,
                                       JudgeOptions{settings_.naturalLimit, 3});
  }
  // A weaker step must not replay the answer of a stronger one.
  Move cached;
  if (!hint && request.options.strength == FullStrength && cachedMove(cached)) request.cached = cached;
  for (const Move& b : request.banned) {
    if (request.cached && b.from() == request.cached->from() && b.to() == request.cached->to()) request.cached.reset();
  }
  request.deepest = settings_.deepmove;
  request.stopBeyondDepth = iterationLimitOverride_.value_or(0);
  thinkTimer->setInterval(thinkIntervalOverride_ ? *thinkIntervalOverride_ : settings_.second * 10);

  // Taken here rather than when the worker gets going, so that no command
  // slips in between the turn starting and the worker running.
  state.flags.aiThinking.store(true, std::memory_order_relaxed);
  state.gameActive.store(false, std::memory_order_relaxed);
  turnRunning_ = true;
  hintTurn_ = hint;
  emit commandsLocked();
  gameAnalysis_->followAI();

  auto* thread = new ThinkingMachine(this, std::move(request));
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  connect(thread, &ThinkingMachine::decided, this, &ChessBoard::finishTurn, Qt::QueuedConnection);
  state.thinkingThread = thread;
  thread->start(ThinkingMachine::priorityFor(settings_.thinking));
}

void ChessBoard::finishTurn(const ThinkOutcome& outcome) {
  takeOver(this);
  if (!isCurrentRun(outcome.run)) return;
  turnRunning_ = false;
  state.gameActive.store(true, std::memory_order_relaxed);
  thinkButton->setEnabled(true);
  if (outcome.hint) {
    state.flags.aiThinking.store(false, std::memory_order_relaxed);
    showHint(outcome);
    emit commandsUnlocked();
    emit aiTurnEnded();
    return;
  }
  lastOutcome_ = std::make_unique<ThinkOutcome>(outcome);
  const Move& move = outcome.chosen;
  bool playOn = false;
  if (outcome.depth > 4 && isPieceCode(move.piece)) {
    TChessImage* control = nullptr;
    for (TChessImage* c : pieceControls[static_cast<std::size_t>(move.piece)]) {
      if (c->piece.position == move.from()) {
        control = c;
        break;
      }
    }
    if (control != nullptr) {
      const PieceCode captured = board.at(move.to());
      if (movePiece(control, move.to(), true)) {
        logInfo(moveText(state.plyCount, makeMove(move.piece, move.from(), move.to(), 0), settings_.revimg));
        if (captured != 0) logInfo(tr("Killed: %1").arg(pieceName(captured, settings_.revimg)));
      }
    }
    playOn = !afterAIMove();
  } else if (outcome.depth < 256) {
    depthLabel->setText(tr("Please allow me more time!"));
    logInfo(tr("AI needs more time."));
  } else {
    state.gameActive.store(false, std::memory_order_relaxed);
    thinkButton->setEnabled(false);
    depthLabel->setText(tr("I Lose. You Win."));
    logInfo(tr("I Lose, You Win."));
    setStatusText(1, tr("Game Over!"));
    aiSurrenders();
  }
  state.flags.aiThinking.store(false, std::memory_order_relaxed);
  if (outcome.fromBook) setStatusText(0, tr("Open Book Move Applies."));
  emit commandsUnlocked();
  emit aiTurnEnded();
  if (playOn) scheduleAutoPlay();
}

void ChessBoard::abandonTurn() {
  if (autoPlayTimer_ != nullptr) autoPlayTimer_->stop();
  state.flags.aiThinking.store(false, std::memory_order_relaxed);
  if (thinkButton != nullptr) thinkButton->setEnabled(true);
  if (state.thinkingThread) {
    state.flags.stopSearch.store(true, std::memory_order_relaxed);
    state.thinkingThread->requestInterruption();
    state.thinkingThread->wait();
    takeOver(this);
    // The root search raises aiThinking as it starts; the turn is over.
    state.flags.aiThinking.store(false, std::memory_order_relaxed);
  }
  ++runId_;  // whatever the worker handed over is dropped
  if (engineTurn_) {
    // Its answer would come too late to count; a fresh start is cheaper
    // than telling a late answer from the next one.
    retireEngine(*engineTurn_);
    engineTurn_.reset();
  }
  if (!turnRunning_) return;
  turnRunning_ = false;
  thinkTimer->stop();
  if (hintTurn_) {
    // The game's own markers stay: nothing of it was touched.
    state.gameActive.store(true, std::memory_order_relaxed);
    setStatusText(0, tr("Hint cancelled."));
    logInfo(tr("Hint cancelled."));
    emit commandsUnlocked();
    emit aiTurnEnded();
    return;
  }
  fromMarker->hide();
  toMarker->hide();
  emit commandsUnlocked();
  emit aiTurnEnded();
}

void ChessBoard::onThinkTick() {
  const int position = evalBar->value();
  depthLabel->setText(QStringLiteral("%1 % (%2)").arg(position).arg(searcher->getDepth()));
  const int next = std::min(position + 1, 100);
  evalBar->setValue(next);
  thinkProgress_.store(next, std::memory_order_relaxed);
  if (next >= 100) {
    thinkTimer->stop();
    state.flags.stopSearch.store(true, std::memory_order_relaxed);
  }
}

bool ChessBoard::cachedMove(Move& move) {
  movesCache->key = state.positionKey;
  const MovesCacheLookup seen = movesCache->lookup(sideToMove(), state.plyCount, board);
  if (!seen.found || seen.plyDiffers) return false;
  TChessImage* control = controlAt(seen.from);
  if (control == nullptr || !seen.byAI) return false;
  bool occupied = false;
  if (!control->piece.canMoveTo(seen.to, board, occupied)) return false;
  move = makeMove(control->piece.code, seen.from, seen.to, 0);
  return true;
}

TChessImage* ChessBoard::controlAt(Square s) const {
  if (!onBoard(s)) return nullptr;
  const PieceCode code = board.at(s);
  if (!isPieceCode(code)) return nullptr;
  for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) {
    if (control->piece.position == s) return control;
  }
  return nullptr;
}

}  // namespace tavoli
