#pragma once
// One piece on the board: a picture cut from the piece strip, its ChessMan
// (code, square, home square) and the drag under way. It reports presses and
// drops to the controller, which decides everything; while a drag runs it
// moves itself so that its centre follows the pointer. Owned by the main
// window's board canvas; main thread only.

#include <QPixmap>
#include <QWidget>

#include "board/chessman.h"

namespace tavoli {

class TChessImage : public QWidget {
  Q_OBJECT

 public:
  TChessImage(QWidget* parent, const ChessMan& man, QPoint origin, QSize pitch);

  void setPicture(const QPixmap& picture);
  [[nodiscard]] const QPixmap& picture() const { return picture_; }

  int halfPitchY;
  int halfPitchX;
  int originX;
  int originY;
  bool dragging = false;
  int savedLeft = 0;
  int savedTop = 0;
  ChessMan piece;

 signals:
  void buttonDown(tavoli::TChessImage* control);
  void buttonUp(tavoli::TChessImage* control);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace tavoli
