/*
 * Builds tool bar icons from compiled-in resources: names() lists the twelve in order, and icon()
 * pairs each 24-pixel file with its 48-pixel twin.
 */
#include "app/toolbaricons.h"

#include <QFile>
#include <QSize>

namespace tavoli {

QStringList ToolbarIcons::names() {
  return {QStringLiteral("new"),     QStringLiteral("open"),   QStringLiteral("save"),  QStringLiteral("think"),
          QStringLiteral("undo"),    QStringLiteral("stop"),   QStringLiteral("tools"), QStringLiteral("about"),
          QStringLiteral("website"), QStringLiteral("donate"), QStringLiteral("sound"), QStringLiteral("animation")};
}

QIcon ToolbarIcons::icon(const QString& name) {
  const QString base = QStringLiteral(":/toolbar/") + name;
  QIcon icon;
  // Only the small file is tested; an unknown name yields a null icon.
  if (!QFile::exists(base + QStringLiteral(".png"))) return icon;
  icon.addFile(base + QStringLiteral(".png"), QSize(24, 24));
  icon.addFile(base + QStringLiteral("@2x.png"), QSize(48, 48));
  return icon;
}

}  // namespace tavoli
