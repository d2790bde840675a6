#pragma once
// The recent-files list: at most 25 board-state files, most recent first,
// kept in "recent.lst" in the per-user data folder. Names of files that no
// longer exist are dropped when the list is loaded and when a name is added.
// It fills the "&Recent" submenu and the "Open / Recent" drop-down and reports
// a click on a name by signal; what a click does is the window's business.
// Owned by the main window; main thread only.

#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;

namespace tavoli {

class RecentFiles : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxEntries = 25;
  // Larger files are refused as not being a list of names.
  static constexpr qint64 kMaxFileBytes = qint64{256} * 1024;

  // `listFile` empty: defaultFileName().
  explicit RecentFiles(const QString& listFile = QString(), QObject* parent = nullptr);

  [[nodiscard]] static QString defaultFileName();
  [[nodiscard]] QString fileName() const { return fileName_; }
  [[nodiscard]] QStringList names() const { return names_; }

  // Reads the file, drops missing and surplus names and refills the menus.
  // A missing file is an empty list. False when the file cannot be read or
  // is not a list (errorString() says why); the list is then left as it was.
  bool load();
  // Puts an existing file's absolute name on top (an equal entry moves up),
  // drops missing and surplus names, saves and refills the menus. False when
  // the file could not be saved (errorString() says why); the list in memory
  // is changed all the same.
  bool add(const QString& name);
  bool save();
  [[nodiscard]] QString errorString() const { return error_; }

  // The menus to keep filled with the names; either may be null. They are
  // filled at once and after every change.
  void setMenus(QMenu* recentSubmenu, QMenu* dropDown);

 signals:
  // A name was chosen in one of the menus (the stored name, not the caption).
  void fileChosen(const QString& name);

 private:
  void tidy();
  void fillMenus();
  void fillMenu(QMenu* menu);

  QString fileName_;
  QStringList names_;
  QString error_;
  QPointer<QMenu> submenu_;
  QPointer<QMenu> dropDown_;
};

}  // namespace tavoli
