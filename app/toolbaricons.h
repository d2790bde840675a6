#pragma once
// The tool bar's pictures: twelve icons drawn at 24 x 24 with 48 x 48 twins
// for high-density screens, compiled in as ":/toolbar/<name>.png" and
// ":/toolbar/<name>@2x.png". Qt adds an "@2x" twin by itself only when the
// screen is already dense at the time the icon is made, so both sizes are
// added here.

#include <QIcon>
#include <QStringList>

namespace tavoli {

class ToolbarIcons {
 public:
  // new, open, save, think, undo, stop, tools, about, website, donate,
  // sound, animation: in the tool bar's order.
  [[nodiscard]] static QStringList names();
  // The icon of that name in both sizes; a null icon for an unknown name.
  [[nodiscard]] static QIcon icon(const QString& name);
};

}  // namespace tavoli
