#include "game/gamereview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "game/chessboard.h"
#include "game/tchessimage.h"

namespace tavoli {

// The board as it stood: background, grid or picture, river, markers and
// pieces, painted from what the game's own controls look like.
class GameReview::Overlay : public QWidget {
 public:
  struct Picture {
    QPixmap pixmap;
    QRect place;  // in the overlay's coordinates
  };

  Overlay(ChessBoard& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("reviewBoard"));
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(GameReview::tr("Reviewing the game: End returns to it."));
    hide();
  }

  void compose(const Board& board, std::optional<Move> last) {
    pictures_.clear();
    QRect area = game_.boardImage->geometry();
    QSize pieceSize(game_.geometry.pitch);
    for (const auto& list : game_.pieceControls) {
      if (!list.empty()) pieceSize = list.front()->size();
    }
    area |= QRect(game_.geometry.placeFor({1, 1}, pieceSize), pieceSize);
    area |= QRect(game_.geometry.placeFor({9, 10}, pieceSize), pieceSize);
    setGeometry(area);
    const QPoint offset = -area.topLeft();
    const auto add = [&](const QPixmap& pixmap, const QRect& place) {
      pictures_.push_back({pixmap, place.translated(offset)});
    };
    background_.clear();
    for (QLabel* label : {game_.boardImage, game_.riverImage}) {
      if (label->isVisible()) background_.push_back({label->pixmap(), label->geometry().translated(offset)});
    }
    if (last) {
      add(game_.fromMarker->pixmap(),
          QRect(game_.geometry.placeFor(last->from(), game_.fromMarker->size()), game_.fromMarker->size()));
      add(game_.toMarker->pixmap(),
          QRect(game_.geometry.placeFor(last->to(), game_.toMarker->size()), game_.toMarker->size()));
    }
    for (int y = 1; y <= BoardHeight; ++y) {
      for (int x = 1; x <= BoardWidth; ++x) {
        const PieceCode code = board.at(x, y);
        if (!isPieceCode(code) || game_.pieceControls[static_cast<std::size_t>(code)].empty()) continue;
        const TChessImage* sample = game_.pieceControls[static_cast<std::size_t>(code)].front();
        add(sample->picture(), QRect(game_.geometry.placeFor({x, y}, sample->size()), sample->size()));
      }
    }
    offset_ = offset;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
    if (game_.drawsBoardLines()) {
      painter.save();
      painter.translate(offset_);
      game_.drawBoardLines(painter);
      painter.restore();
    }
    for (const Picture& p : background_) painter.drawPixmap(p.place, p.pixmap);
    for (const Picture& p : pictures_) painter.drawPixmap(p.place, p.pixmap);
  }

 private:
  ChessBoard& game_;
  std::vector<Picture> background_;
  std::vector<Picture> pictures_;
  QPoint offset_;
};

GameReview::GameReview(ChessBoard& game, QWidget* canvas) : game_(game) {
  overlay_ = new Overlay(game, canvas);
  overlay_->installEventFilter(this);
  game_.historyList->installEventFilter(this);
  // A click on the board gives it the keys.
  canvas->setFocusPolicy(Qt::ClickFocus);
  canvas->window()->installEventFilter(this);
  connect(game_.historyList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { show(game_.historyList->row(item) + 1); });
}

GameReview::~GameReview() { delete overlay_.data(); }

int GameReview::shown() const { return shown_.value_or(static_cast<int>(game_.history.size())); }

void GameReview::show(int moves) {
  if (overlay_ == nullptr) return;
  const int total = static_cast<int>(game_.history.size());
  moves = std::max(moves, 0);
  if (moves >= total) {
    end();
    return;
  }
  if (!shown_) savedStatus_ = game_.statusText(1);
  shown_ = moves;
  board_ = game_.gameBoards()[static_cast<std::size_t>(moves)];
  overlay_->compose(board_, moves > 0 ? std::optional<Move>(game_.history[static_cast<std::size_t>(moves - 1)].move)
                                      : std::nullopt);
  overlay_->show();
  overlay_->raise();
  game_.historyList->setCurrentRow(moves - 1);
  if (moves == 0) game_.historyList->clearSelection();
  showStatus();
}

void GameReview::step(int delta) {
  if (game_.history.empty()) return;
  show(shown() + delta);
}

void GameReview::end() {
  if (!shown_) return;
  shown_.reset();
  // The keys stay with the move list, so Left starts a review again.
  if (overlay_ != nullptr && overlay_->hasFocus()) game_.historyList->setFocus();
  if (overlay_ != nullptr) overlay_->hide();
  game_.setStatusText(1, savedStatus_);
  const int total = static_cast<int>(game_.history.size());
  if (total > 0) game_.historyList->setCurrentRow(total - 1);
}

void GameReview::gameChanged() {
  if (!shown_) return;
  // What the move said about the game is what the status shows on return.
  savedStatus_ = game_.statusText(1);
  if (overlay_ != nullptr) overlay_->raise();
  game_.historyList->setCurrentRow(*shown_ - 1);
  showStatus();
}

void GameReview::showStatus() {
  game_.setStatusText(1, tr("The board shows move %1 of %2. Press End to return to the game.")
                             .arg(*shown_)
                             .arg(game_.history.size()));
}

bool GameReview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Home:
      if (!game_.history.empty()) show(0);
      return true;
    case Qt::Key_End:
      end();
      return true;
    case Qt::Key_Left:
      step(-1);
      return true;
    case Qt::Key_Right:
      step(1);
      return true;
    default:
      return false;
  }
}

}  // namespace tavoli
