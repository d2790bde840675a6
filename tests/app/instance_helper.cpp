// A stand-in for the program's start, for the single-instance tests: runs the
// same single-instance logic on the socket named by the test, with a plain
// window in place of the main window, and reports on standard output.
//   instance_helper <socket> first   listen, show a minimised window, wait for
//                                    one activation, report and end
//   instance_helper <socket> second  report whether a running one was asked
//   instance_helper <socket> several report whether another one runs, as a
//                                    start that allows several instances
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/singleinstance.h"

namespace {

void say(const QByteArray& line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3) return 64;
  const QString name = QString::fromLocal8Bit(argv[1]);
  const QByteArray mode = argv[2];

  using tavoli::SingleInstance;
  SingleInstance instance(name);
  const SingleInstance::Start start =
      instance.start(mode == "several" ? SingleInstance::Policy::AllowSeveral : SingleInstance::Policy::OnlyOne);
  if (mode == "second" || mode == "several") {
    say(start == SingleInstance::Start::AlreadyRunning     ? "already-running"
        : start == SingleInstance::Start::AlongsideAnother ? "alongside"
        : start == SingleInstance::Start::First            ? "first"
                                                           : "failed");
    say("windows=" + QByteArray::number(QApplication::topLevelWidgets().size()));
    return 0;
  }
  if (start != SingleInstance::Start::First) {
    say("not-first " + instance.error().toLocal8Bit());
    return 2;
  }
  QWidget window;
  window.resize(200, 100);
  window.showMinimized();
  QObject::connect(&instance, &tavoli::SingleInstance::activationRequested, &window, [&window] {
    const bool wasMinimised = window.isMinimized();
    tavoli::bringWindowForward(&window);
    say("activated was-minimised=" + QByteArray::number(wasMinimised) + " minimised=" +
        QByteArray::number(window.isMinimized()) + " visible=" + QByteArray::number(window.isVisible()));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  // Never outlive a test that lost track of this process.
  QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); });
  say("ready minimised=" + QByteArray::number(window.isMinimized()));
  return QApplication::exec();
}
