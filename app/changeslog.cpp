/*
 * Finds Changes.log with resolveDataPath and hands its absolute path, as a file URL, to the
 * desktop launcher; logLine turns the outcome into the information-panel text.
 */
#include "app/changeslog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "app/appinfo.h"
#include "app/desktoplauncher.h"

namespace tavoli {

ChangesLog::Outcome ChangesLog::open(const QString& currentGameFile) {
  const QFileInfo found(resolveDataPath(fileName(), QString(), currentGameFile));
  // A name found nowhere comes back as given, so the file's existence is checked here.
  if (!found.exists() || !found.isFile()) return Outcome::NotFound;
  return desktopLauncher().openUrl(QUrl::fromLocalFile(found.absoluteFilePath())) ? Outcome::Opened : Outcome::Error;
}

QString ChangesLog::logLine(Outcome outcome) {
  switch (outcome) {
    case Outcome::Opened:
      return QCoreApplication::translate("ChangesLog", "Changes Log: Open.");
    case Outcome::Error:
      return QCoreApplication::translate("ChangesLog", "Changes Log: Error.");
    case Outcome::NotFound:
      break;
  }
  return QCoreApplication::translate("ChangesLog", "Changes Log: Not Found.");
}

}  // namespace tavoli
