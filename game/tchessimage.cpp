#include "game/tchessimage.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavoli {

TChessImage::TChessImage(QWidget* parent, const ChessMan& man, QPoint origin, QSize pitch)
    : QWidget(parent),
      halfPitchY(pitch.height() >> 1),
      halfPitchX(pitch.width() >> 1),
      originX(origin.x()),
      originY(origin.y()),
      piece(man) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void TChessImage::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void TChessImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), picture_);
}

void TChessImage::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit buttonDown(this);
}

void TChessImage::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!dragging) return;
  const QPoint at = event->position().toPoint();
  move(x() + at.x() - width() / 2, y() + at.y() - height() / 2);
}

void TChessImage::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!dragging) return;
  dragging = false;
  emit buttonUp(this);
}

}  // namespace tavoli
