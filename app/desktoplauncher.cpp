/*
 * Sends starts and opens to a launcher a test installed, when one is set, and otherwise to a
 * system launcher that forwards them to QProcess and QDesktopServices.
 */
#include "app/desktoplauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tavoli {

namespace {

class SystemLauncher final : public DesktopLauncher {
 public:
  bool startDetached(const QString& program, const QStringList& arguments) override {
    return QProcess::startDetached(program, arguments);
  }
  bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

DesktopLauncher* installed = nullptr;

}  // namespace

DesktopLauncher& desktopLauncher() {
  // Built on the first call and kept for the rest of the program's life.
  static SystemLauncher system;
  return installed != nullptr ? *installed : system;
}

void setDesktopLauncher(DesktopLauncher* launcher) { installed = launcher; }

}  // namespace tavoli
