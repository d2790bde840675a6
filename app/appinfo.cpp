#include "app/appinfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifndef TAVOLI_VERSION_MAJOR
#error "the build passes the project version as TAVOLI_VERSION_MAJOR/MINOR/PATCH/TWEAK"
#endif

namespace tavoli {

namespace {

bool isExistingFile(const QString& name) {
  const QFileInfo info(name);
  return info.exists() && info.isFile();
}

// The folder part of a file name with a trailing separator; empty when the
// name has no folder, so that the caller's name stays relative as given.
QString folderOf(const QString& fileName) {
  const int slash = fileName.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : fileName.left(slash + 1);
}

QString findExePath() {
  // Without an application object Qt cannot tell (and warns); the kernel can.
  if (QCoreApplication::instance() != nullptr) {
    QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty()) return path;
  }
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

}  // namespace

QString programVersion() {
  return QStringLiteral("%1.%2").arg(TAVOLI_VERSION_MAJOR).arg(TAVOLI_VERSION_MINOR, 2, 10, QLatin1Char('0'));
}

QString fileVersion() {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(TAVOLI_VERSION_MAJOR)
      .arg(TAVOLI_VERSION_MINOR)
      .arg(TAVOLI_VERSION_PATCH)
      .arg(TAVOLI_VERSION_TWEAK);
}

QString exePath() {
  static const QString path = findExePath();
  return path;
}

QString appFolder() {
  static const QString folder = [] {
    const QString exe = exePath();
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath() + QLatin1Char('/');
  }();
  return folder;
}

QString resolveDataPath(const QString& name, const QString& base, const QString& currentGameFile) {
  QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return trimmed;
  if (isExistingFile(trimmed)) return trimmed;

  QString inAppFolder = appFolder() + trimmed;
  if (!appFolder().isEmpty() && isExistingFile(inAppFolder)) return inAppFolder;

  // The base folder is only a fallback behind an open game's folder: with no
  // game file, data is looked for beside the program and nowhere else.
  if (!currentGameFile.isEmpty()) {
    QString besideGame = folderOf(currentGameFile) + trimmed;
    if (isExistingFile(besideGame)) return besideGame;
    if (!base.isEmpty()) {
      QString besideBase = folderOf(base) + trimmed;
      if (isExistingFile(besideBase)) return besideBase;
    }
  }
  return trimmed;
}

}  // namespace tavoli
