// The controller's view: the controls on the board canvas, piece pictures,
// placing and sliding, markers, the evaluation bar, the drawn grid, the
// board-picture choice and the sounds.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QSoundEffect>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "game/chessboard.h"
#include "board/kings.h"
#include "board/rules.h"
#include "game/boardaids.h"
#include "game/filenumbers.h"
#include "game/gameanalysis.h"
#include "game/gamereview.h"
#include "game/notation.h"
#include "game/tchessimage.h"
#include "game/vectorart.h"

namespace tavoli {

namespace {

// A move's line is "N.Piece<tab>(x,y)->(x,y)": the squares are drawn in one
// column, whatever the width of the piece's name, which a plain tab in a
// proportional font does not give.
class MoveLineDelegate : public QStyledItemDelegate {
 public:
  // `markOf` answers the whole-game analysis's mark of a line ("?!", "?",
  // "??" or nothing). It is drawn at the line's right end, not kept in the
  // item, so the line's text (what is copied and saved) stays as it was and
  // a rebuilt list shows the marks at once.
  MoveLineDelegate(QObject* parent, std::function<QString(int)> markOf)
      : QStyledItemDelegate(parent), markOf_(std::move(markOf)) {}

  // There are three cases. With no tab and no mark, default painting is used. With no tab but a
  // mark, the text rectangle is shrunk so the style elides it. With a tab, the item is drawn
  // without text and the name and squares are drawn by hand in two columns.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // This is the text area, inset two pixels on each side; the columns and the mark are placed
    // within it.
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    const QString mark = markOf_ ? markOf_(index.row()) : QString();
    const int markWidth = mark.isEmpty() ? 0 : item.fontMetrics.horizontalAdvance(QStringLiteral("??")) + 4;
    const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
      if (markWidth == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
      }
      // Room for the mark: the text is cut short with an ellipsis before it.
      item.rect.adjust(0, 0, -markWidth, 0);
      style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
      // The strip to the right of the shortened text gets the item's background, selection
      // included, with no text, so the mark sits on the same colour.
      QStyleOptionViewItem rest = option;
      rest.rect.setLeft(item.rect.right() + 1);
      initStyleOption(&rest, index);
      rest.text.clear();
      style->drawControl(QStyle::CE_ItemViewItem, &rest, painter, widget);
    } else {
      const QString name = item.text.left(tab);
      const QString squares = item.text.mid(tab + 1);
      // Background and selection are drawn with empty text, because both columns are painted
      // below.
      item.text.clear();
      style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
      // Wide enough for the longest piece name of the interface's language.
      int column = 0;
      // Names are measured after a three-digit number, as in "000.Name ", so the squares column
      // stays aligned up to ply 999.
      for (PieceCode code = TopKing; code <= BottomSoldier; ++code) {
        if (isPieceCode(code))
          column = std::max(column, item.fontMetrics.horizontalAdvance(QStringLiteral("000.%1 ").arg(pieceName(code, false))));
      }
      painter->save();
      painter->setFont(item.font);
      // A selected row uses the selection's text colour.
      painter->setPen(
          item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
      painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
      // The squares start at the shared column and stop before the mark's room.
      painter->drawText(text.adjusted(column, 0, -markWidth, 0), Qt::AlignLeft | Qt::AlignVCenter, squares);
      painter->restore();
    }
    if (markWidth == 0) return;
    painter->save();
    QFont bold = item.font;
    bold.setBold(true);
    painter->setFont(bold);
    // Darker the worse: a blunder in red, a mistake in orange, an inaccuracy in brown.
    const QColor colour = mark == QLatin1String("??") ? QColor(200, 0, 0)
                          : mark == QLatin1String("?") ? QColor(214, 110, 0)
                                                       : QColor(140, 100, 30);
    // On a selected row the mark takes the selection's text colour instead of its own.
    painter->setPen(item.state & QStyle::State_Selected ? item.palette.color(QPalette::HighlightedText) : colour);
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, mark);
    painter->restore();
  }

 private:
  // This maps a row to its mark. When it is empty, no marks are drawn.
  std::function<QString(int)> markOf_;
};

// White is the pictures' transparent colour. Making it transparent before
// any scaling keeps smooth scaling from blending white into the edges.
QImage whiteTransparent(const QImage& source) {
  // ARGB32 gives every pixel an alpha channel, so a pixel can be cleared to fully transparent.
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Only pure white, with all colour bits set and any alpha, becomes transparent; near-white
      // pixels keep their colour.
      if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
  }
  return image;
}

// A picture of the resources, or a plain stand-in of the stated size when it
// cannot be read, so the view is never left without its controls.
QImage resourceImage(const char* name, QSize size, const char* format = nullptr) {
  // A null format lets Qt work out the format from the file.
  QImage image(QString::fromLatin1(name), format);
  if (image.isNull()) {
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  return image;
}

QPixmap transparentPixmap(const QImage& image, QSize size) {
  // Whitening comes before scaling, and the picture is stretched to size without keeping its
  // aspect ratio.
  return QPixmap::fromImage(whiteTransparent(image).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

constexpr const char* kBoardResource = ":/board.jpg";

// A scalable picture at `size`, or the bitmap stretched when the scalable
// one cannot be read.
QPixmap sharpPicture(const char* svg, const char* bitmap, QSize bitmapSize, QSize size, qreal ratio) {
  // A null pixmap means the scalable picture could not be drawn.
  QPixmap picture = VectorArt::pixmap(QString::fromLatin1(svg), size, ratio);
  return picture.isNull() ? transparentPixmap(resourceImage(bitmap, bitmapSize), size) : picture;
}

}  // namespace

void ChessBoard::createViewControls() {
  boardImage = new QLabel(owner_);
  boardImage->setObjectName(QStringLiteral("boardImage"));
  boardImage->setScaledContents(true);
  // The map picture is loaded but stays hidden until applyBoardImage chooses it.
  boardImage->setPixmap(QPixmap::fromImage(resourceImage(kBoardResource, {556, 629}, "JPG")));
  boardImage->hide();

  riverImage = new QLabel(owner_);
  riverImage->setObjectName(QStringLiteral("riverImage"));
  // The river and the markers let mouse clicks pass through to whatever lies beneath.
  riverImage->setAttribute(Qt::WA_TransparentForMouseEvents);

  fromMarker = new QLabel(owner_);
  fromMarker->setObjectName(QStringLiteral("fromMarker"));
  fromMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
  fromMarker->hide();

  // This strip has 14 cells, one per piece code. pieceCell cuts from it when a piece's scalable
  // picture cannot be drawn.
  pieceSheet_ = resourceImage(":/CMRES4.bmp", {630, 52});

  toMarker = new QLabel(owner_);
  toMarker->setObjectName(QStringLiteral("toMarker"));
  toMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
  toMarker->hide();

  statusBar = new QStatusBar(owner_);
  statusBar->setObjectName(QStringLiteral("statusBar"));
  statusBar->setSizeGripEnabled(false);
  for (int i = 0; i < 2; ++i) {
    panels_[i] = new QLabel(statusBar);
    panels_[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i));
    panels_[i]->setCursor(Qt::ArrowCursor);
  }
  // Panel 0 has a fixed width and panel 1 takes the rest of the bar.
  panels_[0]->setFixedWidth(370);
  statusBar->addWidget(panels_[0]);
  statusBar->addWidget(panels_[1], 1);

  historyList = new QListWidget(owner_);
  historyList->setObjectName(QStringLiteral("historyList"));
  historyList->setContextMenuPolicy(Qt::CustomContextMenu);
  historyList->setItemDelegate(
      new MoveLineDelegate(historyList, [this](int row) { return gameAnalysis_->markText(row); }));
  connect(gameAnalysis_, &GameAnalysis::resultChanged, historyList->viewport(), qOverload<>(&QWidget::update));

  evalBar = new QProgressBar(owner_);
  evalBar->setObjectName(QStringLiteral("evalBar"));
  evalBar->setTextVisible(false);
  evalBar->setRange(0, 100);
  evalBar->setToolTip(tr("Thinking proceeding..."));
  // The background is red and the filled part blue, so the bar's value is blue's share; a higher
  // evalBarPosition means a better score for Blue.
  evalBar->setStyleSheet(
      QStringLiteral("QProgressBar { background: #ff0000; border: 1px solid #404040; }"
                     "QProgressBar::chunk { background: #0000ff; }"));

  thinkButton = new TControlBtn(tr("Think"), owner_);
  thinkButton->setObjectName(QStringLiteral("thinkButton"));
  connect(thinkButton, &QPushButton::clicked, this, &ChessBoard::thinkButtonClick);

  depthLabel = new QLabel(owner_);
  depthLabel->setObjectName(QStringLiteral("depthLabel"));
  QPalette palette = depthLabel->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  depthLabel->setPalette(palette);

  aids = new BoardAids(owner_);
  topFiles = new FileNumbers(owner_, true);
  bottomFiles = new FileNumbers(owner_, false);

  // The window's font at this point is the base that placeViewControls scales from.
  columnFont_ = owner_->font();
  riverImage->setScaledContents(true);
  fromMarker->setScaledContents(true);
  toMarker->setScaledContents(true);
  // The layout is computed before the controls are placed, and the pictures are drawn last, at the
  // controls' final sizes.
  layout_ = BoardLayout::at(geometry.origin, geometry.pitch.width(), owner_->size());
  placeViewControls();
  drawPictures();
}

void ChessBoard::placeViewControls() {
  const BoardLayout& l = layout_;
  boardImage->setGeometry(l.board);
  riverImage->setGeometry(l.river);
  fromMarker->resize(l.fromMarker, l.fromMarker);
  toMarker->resize(l.toMarker, l.toMarker);
  // Markers follow their remembered squares, so a resize moves them with the board.
  if (fromSquare_) placeOn(fromMarker, *fromSquare_);
  if (toSquare_) placeOn(toMarker, *toSquare_);
  aids->relayout(l);
  for (const auto& [strip, band] : {std::pair{topFiles, l.topFiles}, std::pair{bottomFiles, l.bottomFiles}}) {
    strip->setGeometry(band);
    // A strip whose band is empty is hidden.
    strip->setVisible(!band.isEmpty());
  }

  // The column's text grows with the board, so it stays in proportion.
  if (l.pitch != fontPitch_) {
    fontPitch_ = l.pitch;
    QFont font = columnFont_;
    // A font sized in pixels reports a point size of -1 and is left at its size.
    if (l.pitch != BoardLayout::kClassicPitch && font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * l.pitch / BoardLayout::kClassicPitch);
    for (QWidget* w : std::initializer_list<QWidget*>{historyList, depthLabel, thinkButton}) w->setFont(font);
  }
  historyList->setGeometry(l.historyList);
  evalBar->setGeometry(l.evalBar);
  thinkButton->setGeometry(l.thinkButton);
  depthLabel->setGeometry(l.depthLabel);
}

void ChessBoard::drawPictures() {
  // Pictures are rendered at each control's current size and the screen's pixel ratio, so this
  // must follow any resize of the controls.
  const qreal ratio = owner_->devicePixelRatioF();
  riverImage->setPixmap(sharpPicture(":/vector/river.svg", ":/river.bmp", {373, 43}, riverImage->size(), ratio));
  fromMarker->setPixmap(sharpPicture(":/vector/from.svg", ":/from.bmp", {34, 34}, fromMarker->size(), ratio));
  toMarker->setPixmap(sharpPicture(":/vector/to.svg", ":/to.bmp", {34, 34}, toMarker->size(), ratio));
  for (int code = 1; code <= 14; ++code)
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) setPieceImage(control, swapped_);
}

void ChessBoard::relayout(const BoardLayout& layout) {
  // The counter lets animateTo tell that the board was laid out again during a slide and stop.
  ++layoutRun_;
  layout_ = layout;
  geometry.origin = layout.origin;
  geometry.pitch = QSize(layout.pitch, layout.pitch);
  placeViewControls();
  for (int code = 1; code <= 14; ++code) {
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) {
      // The shift halves the pitch: 57 gives 28.
      control->halfPitchX = layout.pitch >> 1;
      control->halfPitchY = layout.pitch >> 1;
      control->originX = layout.origin.x();
      control->originY = layout.origin.y();
      control->resize(layout.piece, layout.piece);
      if (control->dragging) {
        // A drop measures from the square the drag began on.
        const QPoint home = geometry.placeFor(control->piece.position, control->size());
        control->savedLeft = home.x();
        control->savedTop = home.y();
      }
      placeOn(control, control->piece.position);
    }
  }
  // While the window is being dragged to a new size the pictures are
  // stretched (the river, markers and pieces scale what they hold) and drawn
  // anew, sharp, once the size has settled: the drag stays smooth.
  const bool dragged = sinceRelayout_.isValid() && sinceRelayout_.elapsed() < kSettleMs;
  sinceRelayout_.restart();
  if (dragged) {
    // The timer is made once, on the first drag, and reused after that.
    if (sharpenTimer_ == nullptr) {
      sharpenTimer_ = new QTimer(this);
      sharpenTimer_->setSingleShot(true);
      sharpenTimer_->setInterval(kSettleMs);
      connect(sharpenTimer_, &QTimer::timeout, this, &ChessBoard::drawPictures);
    }
    sharpenTimer_->start();
  } else {
    drawPictures();
  }
  // A review lays its board over the new one.
  if (reviewing()) review_->show(review_->shown());
  emit viewChanged();
}

void ChessBoard::createPieces() {
  const int side = layout_.piece;
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 9; ++x) {
      const PieceCode code = board.at(x, y);
      if (!isPieceCode(code)) continue;
      // Home and position both start on the square the piece stands on, which is what loadState's
      // reset to home relies on.
      auto* control =
          new TChessImage(owner_, ChessMan(code, Square{x, y}, Square{x, y}), geometry.origin, geometry.pitch);
      control->setObjectName(QStringLiteral("piece%1_%2_%3").arg(code).arg(x).arg(y));
      control->resize(side, side);
      setPieceImage(control, false);
      placeOn(control, Square{x, y});
      control->show();
      connect(control, &TChessImage::buttonDown, this, &ChessBoard::pieceButtonDown);
      connect(control, &TChessImage::buttonUp, this, &ChessBoard::pieceButtonUp);
      // Controls are grouped by piece code; every loop over codes 1–14 walks these lists.
      pieceControls[static_cast<std::size_t>(code)].push_back(control);
    }
  }
  // The aids stay above every piece control.
  aids->raise();
}

std::vector<Move> ChessBoard::legalMovesFrom(Square from) const {
  std::vector<Move> moves;
  // An off-board or empty square gives no moves.
  if (!onBoard(from) || !isPieceCode(board.at(from))) return moves;
  // All legal moves of the piece's side are generated, and those from this square are kept.
  for (const Move& m : legalMoves(board, sideOf(board.at(from))))
    if (m.from() == from) moves.push_back(m);
  return moves;
}

void ChessBoard::refreshAids() {
  std::vector<Square> kings;
  if (settings_.checkglow) {
    for (const Side side : {Top, Bottom}) {
      const std::optional<Square> king = findKing(board, side);
      // With checkglow on, only a King that is in check glows.
      if (king && tavoli::inCheck(board, side)) kings.push_back(*king);
    }
  }
  aids->setGlow(std::move(kings));
  if (!settings_.movedots) aids->clearTargets();
  // Above every piece, a slid one too; a piece in the hand goes above it.
  aids->raise();
}

void ChessBoard::showTargetsOf(TChessImage* control) {
  if (!settings_.movedots) return;
  std::vector<Square> moves;
  std::vector<Square> captures;
  for (const Move& m : legalMovesFrom(control->piece.position))
    (board.at(m.to()) != 0 ? captures : moves).push_back(m.to());
  aids->showTargets(std::move(moves), std::move(captures));
  aids->raise();
  // The piece is raised above the aids so it is not covered by the dots.
  control->raise();
}

// The square's pixel place depends on the control's size, so a control must be sized before it is
// placed.
void ChessBoard::placeOn(QWidget* control, Square s) const { control->move(geometry.placeFor(s, control->size())); }

void ChessBoard::animateTo(QWidget* control, int left, int top) {
  const float l0 = static_cast<float>(control->x());
  const float t0 = static_cast<float>(control->y());
  // The slide has ten steps: nine in-between places at tenths of the distance, rounded, then the
  // exact target. Going from x=100 to 200 passes through 110, 120 and so on to 190, then 200.
  const float stepX = (static_cast<float>(left) - l0) * 0.1f;
  const float stepY = (static_cast<float>(top) - t0) * 0.1f;
  QPointer<QWidget> guard(control);
  const int run = layoutRun_;
  control->raise();
  for (int i = 1; i <= 9; ++i) {
    control->move(static_cast<int>(std::nearbyint(static_cast<float>(i) * stepX + l0)),
                  static_cast<int>(std::nearbyint(static_cast<float>(i) * stepY + t0)));
    // Twenty milliseconds with the window live, rather than asleep.
    QEventLoop wait;
    // The local event loop keeps the window painting and handling events. Meanwhile the control
    // can be deleted or the board laid out again, which the two checks below catch.
    QTimer::singleShot(20, &wait, &QEventLoop::quit);
    wait.exec();
    // The control was destroyed during the wait, so nothing is left to move.
    if (!guard) return;
    // Resized meanwhile: the target is stale; relayout already put the
    // piece on its square.
    if (run != layoutRun_) return;
  }
  control->move(left, top);
}

void ChessBoard::showFromMarker(Square s) {
  if (!onBoard(s)) return;
  // The square is remembered so that placeViewControls can put the marker back after a resize; an
  // off-board square is ignored.
  fromSquare_ = s;
  placeOn(fromMarker, s);
  fromMarker->show();
}

void ChessBoard::showToMarker(Square s) {
  if (!onBoard(s)) return;
  // An off-board square is ignored; otherwise the square is remembered for later relayouts, as
  // with the from-marker.
  toSquare_ = s;
  placeOn(toMarker, s);
  toMarker->show();
}

void ChessBoard::resetEvalBar() {
  evalBar->setRange(0, 100);
  // 50 is the midpoint, an even position.
  evalBar->setValue(50);
  evalBar->setEnabled(true);
  evalBar->setToolTip(tr("Red is Amlost Equal to Blue."));
}

int ChessBoard::evalBarPosition(std::int32_t score, bool revimg) {
  // Scores from -2250 to +2250 span 0 to 100: 0 gives 50, and 900 gives 3150/4500*100 = 70.
  // Clamped to 0.1–99.9, the ends still round to 0 and 100.
  float percent = (static_cast<float>(score) + 2250.0f) / 4500.0f * 100.0f;
  if (percent < 0.1f) percent = 0.1f;
  if (percent > 99.9f) percent = 99.9f;
  const int position = static_cast<int>(std::nearbyint(percent));
  // revimg mirrors the bar, so 70 becomes 30.
  return revimg ? 100 - position : position;
}

QString ChessBoard::evalBarHint(std::int32_t score, bool revimg) {
  const int position = evalBarPosition(score, revimg);
  // revimg flips the score's sign so the side named follows the board's orientation. The raw score
  // is shown in brackets.
  const std::int32_t d = revimg ? -score : score;
  if (d < 0) return tr("[%1] Red seems better than Blue: %2").arg(score).arg(position - 50);
  if (d > 0) return tr("[%1] Blue seems better than Red: %2").arg(score).arg(50 - position);
  return tr("Red is Amlost Equal to Blue.");
}

void ChessBoard::updateEvalBar() {
  // The score is taken from the side to move's evaluation.
  const std::int32_t score = evaluator->evaluate(board, sideToMove());
  evalBar->setRange(0, 100);
  evalBar->setValue(evalBarPosition(score, settings_.revimg));
  evalBar->setToolTip(evalBarHint(score, settings_.revimg));
}

QPixmap ChessBoard::pieceCell(int index) const {
  // The sheet's width divided by 14 and rounded gives the cell width. A 630-pixel sheet gives
  // 45-pixel cells, and index 3 starts at x=90.
  const int cell = static_cast<int>(std::nearbyint(pieceSheet_.width() / 14.0));
  return QPixmap::fromImage(whiteTransparent(pieceSheet_.copy((index - 1) * cell, 0, cell, pieceSheet_.height())));
}

void ChessBoard::setPieceImage(TChessImage* control, bool swapped) {
  const PieceCode code = control->piece.code;
  if (!isPieceCode(code)) return;
  int index = code;
  // Swapping shows the other set's picture of the same piece (code ±7); the control's own code
  // does not change.
  if (swapped) index = code <= 7 ? code + 7 : code - 7;
  // Drawn at the control's size from the scalable picture; the strip's cell
  // stands in when that cannot be read.
  const QPixmap picture = VectorArt::pixmap(VectorArt::pieceName(index), control->size(), owner_->devicePixelRatioF());
  control->setPicture(picture.isNull() ? pieceCell(index) : picture);
}

void ChessBoard::swapPieceImages(bool swapped) {
  // The flag is kept so that drawPictures redraws with the same swap after a resize.
  swapped_ = swapped;
  topFiles->setRedOnTop(swapped);
  bottomFiles->setRedOnTop(swapped);
  for (int code = 1; code <= 14; ++code)
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) setPieceImage(control, swapped);
  // The bar is recomputed after the swap.
  updateEvalBar();
}

void ChessBoard::drawBoardLines(QPainter& painter) const {
  const int ox = geometry.origin.x();
  const int oy = geometry.origin.y();
  const int px = geometry.pitch.width();
  const int py = geometry.pitch.height();
  painter.save();
  // Antialiasing is off so thin lines stay one crisp pixel.
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(Qt::black);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  const auto line = [&](int width, int x1, int y1, int x2, int y2) {
    // A scaled width never drops below one pixel.
    pen.setWidth(std::max(1, layout_.scaled(width)));
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
  };
  // The frame lies a few scaled pixels outside the grid. Its top and bottom are 3 wide and its
  // sides 2.
  const int left = ox - layout_.scaled(3), top = oy - layout_.scaled(4);
  const int right = ox + 8 * px + layout_.scaled(4), bottom = oy + 9 * py + layout_.scaled(4);
  line(3, left, top, right, top);
  line(2, right, top, right, bottom);
  line(3, right, bottom, left, bottom);
  line(2, left, bottom, left, top);
  // Ten horizontal lines, one per rank.
  for (int y = 1; y <= 10; ++y) line(1, ox, oy + (y - 1) * py, ox + 8 * px, oy + (y - 1) * py);
  for (int x = 1; x <= 9; ++x) {
    const int lx = ox + (x - 1) * px;
    // Every file is broken at the river, between oy+4*py and oy+5*py. The two outer files are then
    // drawn again at full length.
    line(1, lx, oy, lx, oy + 4 * py);
    line(1, lx, oy + 5 * py, lx, oy + 9 * py);
  }
  line(1, ox, oy, ox, oy + 9 * py);
  line(1, ox + 8 * px, oy, ox + 8 * px, oy + 9 * py);
  // These crossed diagonals mark the two palaces, spanning files 4 to 6 and three ranks at each
  // end.
  line(1, ox + 3 * px, oy, ox + 5 * px, oy + 2 * py);
  line(1, ox + 5 * px, oy, ox + 3 * px, oy + 2 * py);
  line(1, ox + 3 * px, oy + 7 * py, ox + 5 * px, oy + 9 * py);
  line(1, ox + 5 * px, oy + 7 * py, ox + 3 * px, oy + 9 * py);
  painter.restore();
}

void ChessBoard::applyBoardImage(const QString& choice) {
  // The built-in boards' names are the program's own, so they are said in the
  // window's language; a user's picture keeps its file name.
  if (choice == QLatin1String("Default: White")) {
    logInfo(tr("Board Images: %1").arg(tr("Default: White")));
    boardImage->hide();
    riverImage->show();
    drawnBoard_ = true;
  } else if (choice == QLatin1String("Default: Map")) {
    logInfo(tr("Board Images: %1").arg(tr("Default: Map")));
    boardImage->setPixmap(QPixmap::fromImage(resourceImage(kBoardResource, {556, 629}, "JPG")));
    boardImage->show();
    riverImage->hide();
    drawnBoard_ = false;
  } else {
    const QFileInfo file(choice);
    // A path that does not exist is ignored without a log line.
    if (!file.exists()) return;
    // The suffix is compared in upper case, so ".jpeg" and ".Jpg" are accepted too.
    const QString suffix = QStringLiteral(".") + file.suffix().toUpper();
    const char* format = suffix == QLatin1String(".BMP")                                       ? "BMP"
                         : suffix == QLatin1String(".JPG") || suffix == QLatin1String(".JPEG") ? "JPG"
                                                                                               : nullptr;
    if (format == nullptr || !file.isFile()) {
      logInfo(tr("Board Image Not Supported: Only BMP or JPEG: %1").arg(choice));
      return;
    }
    const QImage picture(choice, format);
    // The previous picture stays on screen when the new one cannot be read.
    if (picture.isNull()) {
      // A damaged picture must not blank the board.
      logInfo(tr("Board Image Not Readable: %1").arg(choice));
      return;
    }
    boardImage->setPixmap(QPixmap::fromImage(picture));
    boardImage->show();
    riverImage->hide();
    drawnBoard_ = false;
    logInfo(tr("Board Image Loaded: %1").arg(choice));
  }
  // The picture is kept beneath every other control on the canvas.
  boardImage->lower();
  emit viewChanged();
}

QStringList ChessBoard::boardImageChoices() {
  QStringList choices{QStringLiteral("Default: White"), QStringLiteral("Default: Map")};
  QFile file(QStringLiteral("Board.cfg"));
  // Board.cfg is looked up relative to the current directory. A file over 1 MiB, or one that
  // cannot be opened, leaves only the two built-in choices.
  if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return choices;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // Each non-blank trimmed line adds one more choice.
    if (!line.isEmpty()) choices << line;
  }
  return choices;
}

QString ChessBoard::statusText(int panel) const {
  // A panel index outside 0–1, or a call before the panels exist, gives empty text.
  return panel >= 0 && panel < 2 && panels_[panel] != nullptr ? panels_[panel]->text() : QString();
}

void ChessBoard::setStatusText(int panel, const QString& text) {
  if (panel >= 0 && panel < 2 && panels_[panel] != nullptr) panels_[panel]->setText(text);
}

void ChessBoard::playSound(const char* name) {
  if (!settings_.sound) return;
  static constexpr const char* names[] = {"eat", "move", "notify"};
  // The name's place in names picks the effect's slot, and an unknown name plays nothing.
  for (std::size_t i = 0; i < sounds_.size(); ++i) {
    if (qstrcmp(names[i], name) != 0) continue;
    // Each effect is created on first use, bound to its resource, and kept for later plays.
    if (sounds_[i] == nullptr) {
      sounds_[i] = new QSoundEffect(this);
      sounds_[i]->setSource(QUrl(QStringLiteral("qrc:/%1.wav").arg(QLatin1String(name))));
    }
    sounds_[i]->play();
  }
}

}  // namespace tavoli
