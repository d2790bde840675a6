#pragma once
// The one seam through which the accessories start other programs and open
// documents or addresses with the desktop's handlers. The program uses
// QProcess and QDesktopServices; tests install their own launcher, so no test
// ever starts anything. Main thread only.

#include <QString>
#include <QStringList>

class QUrl;

namespace tavoli {

class DesktopLauncher {
 public:
  virtual ~DesktopLauncher() = default;
  // True when the program was started; it is not waited for.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
  // True when the desktop accepted the document or address.
  virtual bool openUrl(const QUrl& url) = 0;
};

// The launcher in use: the real one unless a test installed another (nullptr
// puts the real one back).
[[nodiscard]] DesktopLauncher& desktopLauncher();
void setDesktopLauncher(DesktopLauncher* launcher);

}  // namespace tavoli
