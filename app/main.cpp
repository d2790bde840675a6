// The game's entry: settings first, then the one main window and its loop.
#include <QApplication>
#include <QFileInfo>

#include "app/tmainform.h"
#include "app/usersetting.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavoli Chinese Chess"));
  QApplication::setOrganizationName(QStringLiteral("Tavoli Chinese Chess"));
  tavoli::initSettings(true);
  if (!tavoli::settingsKeyExists()) tavoli::saveSettings();

  tavoli::TMainForm window;
  window.show();
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    const QString name = args.at(1).trimmed();
    if (!name.isEmpty() && QFileInfo(name).isFile()) window.openGameFile(name);
  }
  return QApplication::exec();
}
