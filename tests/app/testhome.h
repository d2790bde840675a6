#pragma once
// Every per-user folder of the program points into a test's own folder: Qt's
// test mode would still write below the real home.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/usersetting.h"

namespace tavoli {

inline void pointUserFoldersAt(const QTemporaryDir& home) {
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
}

// A window's test starts from the default settings stored in its own
// folder, with nothing that plays sounds, slides pieces, reads the book or
// asks the network.
inline void startQuietSettingsIn(const QTemporaryDir& home) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  pointUserFoldersAt(home);
  initSettings(false, 2);
  settings.openbook = false;
  settings.sound = false;
  settings.animation = false;
  settings.chkupdate = false;
}

}  // namespace tavoli
