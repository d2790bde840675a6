/*
 * Keeps a list of recently used game files in memory and in a text file, and shows it in up to two
 * menus. load and add both run the list through tidy, which drops duplicates, missing files and
 * names beyond kMaxEntries. They then run fillMenus, which rebuilds each menu that still exists
 * from names_. save writes one name per line. error_ is cleared at the start of load and save and
 * then holds the reason for any failure.
 */
#include "app/recentfiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/userdatafolder.h"

namespace tavoli {

namespace {

bool isExistingFile(const QString& name) {
  const QFileInfo info(name);
  return info.exists() && info.isFile();
}

}  // namespace

RecentFiles::RecentFiles(const QString& listFile, QObject* parent)
    : QObject(parent), fileName_(listFile.isEmpty() ? defaultFileName() : listFile) {}

QString RecentFiles::defaultFileName() { return UserDataFolder::filePath(QStringLiteral("recent.lst")); }

bool RecentFiles::load() {
  error_.clear();
  if (!QFileInfo::exists(fileName_)) {
    names_.clear();
    fillMenus();
    return true;
  }
  QString text;
  // A failed read returns before names_ is touched, so the list in memory stays as it was.
  if (!UserDataFolder::readText(fileName_, kMaxFileBytes, text, error_)) return false;
  QStringList read;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString name = line.trimmed();
    if (!name.isEmpty()) read << name;
  }
  names_ = read;
  tidy();
  fillMenus();
  return true;
}

bool RecentFiles::add(const QString& name) {
  const QString trimmed = name.trimmed();
  // A blank name adds nothing but still tidies, refills and saves. A relative name is made
  // absolute against the working directory.
  if (!trimmed.isEmpty()) names_.prepend(QFileInfo(trimmed).absoluteFilePath());
  tidy();
  fillMenus();
  return save();
}

bool RecentFiles::save() {
  error_.clear();
  QString text;
  for (const QString& name : std::as_const(names_)) text += name + QLatin1Char('\n');
  return UserDataFolder::writeText(fileName_, text, error_);
}

void RecentFiles::setMenus(QMenu* recentSubmenu, QMenu* dropDown) {
  submenu_ = recentSubmenu;
  dropDown_ = dropDown;
  fillMenus();
}

// Order is kept: 30 distinct existing names keep the first 25, and a missing file takes no place
// among them.
void RecentFiles::tidy() {
  QStringList kept;
  for (const QString& name : std::as_const(names_)) {
    // The first occurrence is the most recent one; a later equal one goes.
    if (kept.size() < kMaxEntries && !kept.contains(name) && isExistingFile(name)) kept << name;
  }
  names_ = kept;
}

void RecentFiles::fillMenus() {
  fillMenu(submenu_);
  fillMenu(dropDown_);
}

void RecentFiles::fillMenu(QMenu* menu) {
  // A QPointer turns null once its menu is deleted, so a menu that is gone is skipped.
  if (menu == nullptr) return;
  menu->clear();
  for (const QString& name : std::as_const(names_)) {
    // A "&" in a file name is shown, not taken as a mnemonic.
    QString caption = name;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* entry = menu->addAction(caption);
    entry->setData(name);
    // The name is captured by value. clear() deletes the old entries along with these connections.
    connect(entry, &QAction::triggered, this, [this, name] { emit fileChosen(name); });
  }
  // The placeholder is disabled, so it can never emit fileChosen.
  if (names_.isEmpty()) menu->addAction(tr("(No recent files)"))->setEnabled(false);
}

}  // namespace tavoli
