// The game's entry: settings first, then the one main window and its loop.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "app/interfacelanguage.h"
#include "app/singleinstance.h"
#include "app/tmainform.h"
#include "app/usersetting.h"
#include "game/uciclient.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavoli Chinese Chess"));
  QApplication::setOrganizationName(QStringLiteral("Tavoli Chinese Chess"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVOLI_APP_ID));
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/tavoli-%1.png").arg(size));
  QApplication::setWindowIcon(icon);
  tavoli::initSettings(true);
  if (!tavoli::settingsKeyExists()) tavoli::saveSettings();
  tavoli::installLanguage(tavoli::resolveLanguage(tavoli::settings.language));

  // Unless several are allowed, a running game is asked to come forward and
  // this start ends without a window.
  using tavoli::SingleInstance;
  SingleInstance instance;
  if (instance.start(tavoli::settings.mapp ? SingleInstance::Policy::AllowSeveral : SingleInstance::Policy::OnlyOne) ==
      SingleInstance::Start::AlreadyRunning)
    return 0;

  int code = 0;
  {
    tavoli::TMainForm window;
    QObject::connect(&instance, &tavoli::SingleInstance::activationRequested, &window,
                     [&window] { tavoli::bringWindowForward(&window); });
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
      const QString name = args.at(1).trimmed();
      if (!name.isEmpty() && QFileInfo(name).isFile()) window.openGameFile(name);
    }
    code = QApplication::exec();
  }
  // Other engines the window played with get their quit, terminate and kill
  // (about two seconds at most) before the program ends.
  tavoli::UciClient::waitForRetired(3000);
  return code;
}
