// A second start finds the first through its socket, asks it to come
// forward and ends without a window: two real processes on a socket of the
// test's own. Also the server's side in this process: a stale socket file, a
// caller that says something else, the per-user name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/singleinstance.h"

namespace tavoli {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    name = dir.path() + QStringLiteral("/instance");
  }
  void TearDown() override {
    for (auto& process : processes) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(3000);
      }
    }
  }
  QProcess* launch(const char* mode) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(TAVOLI_INSTANCE_HELPER), {name, QString::fromLatin1(mode)});
    processes.push_back(std::move(process));
    return processes.back().get();
  }
  static QByteArray readLine(QProcess* process, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!process->canReadLine() && clock.elapsed() < timeoutMs) {
      if (!process->waitForReadyRead(100) && process->state() == QProcess::NotRunning) break;
    }
    return process->readLine().trimmed();
  }

  QTemporaryDir dir;
  QString name;
  std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, SecondStartActivatesTheFirstAndEnds) {
  QProcess* first = launch("first");
  ASSERT_EQ(readLine(first), "ready minimised=1");

  QProcess* second = launch("second");
  ASSERT_TRUE(second->waitForFinished(10000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(readLine(second), "already-running");
  EXPECT_EQ(readLine(second), "windows=0");

  EXPECT_EQ(readLine(first), "activated was-minimised=1 minimised=0 visible=1");
  ASSERT_TRUE(first->waitForFinished(10000));
  EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(SingleInstanceTest, AStartThatAllowsSeveralLeavesTheFirstAlone) {
  QProcess* first = launch("first");
  ASSERT_EQ(readLine(first), "ready minimised=1");

  QProcess* another = launch("several");
  ASSERT_TRUE(another->waitForFinished(10000));
  EXPECT_EQ(readLine(another), "alongside");
  EXPECT_FALSE(first->waitForReadyRead(300)) << first->readAll().toStdString();

  // The first still listens: a start that allows only one finds it.
  QProcess* second = launch("second");
  ASSERT_TRUE(second->waitForFinished(10000));
  EXPECT_EQ(readLine(second), "already-running");
  EXPECT_EQ(readLine(first), "activated was-minimised=1 minimised=0 visible=1");
  ASSERT_TRUE(first->waitForFinished(10000));
}

TEST_F(SingleInstanceTest, AStartThatAllowsSeveralListensWhenAlone) {
  SingleInstance alone(name);
  EXPECT_EQ(alone.start(SingleInstance::Policy::AllowSeveral, 500), SingleInstance::Start::First);
}

TEST_F(SingleInstanceTest, AloneTheStartIsFirst) {
  QProcess* only = launch("second");
  ASSERT_TRUE(only->waitForFinished(10000));
  EXPECT_EQ(readLine(only), "first");
}

TEST_F(SingleInstanceTest, ASocketLeftBehindIsReplaced) {
  {
    QFile stale(name);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  SingleInstance instance(name);
  EXPECT_EQ(instance.start(SingleInstance::Policy::OnlyOne, 500), SingleInstance::Start::First)
      << instance.error().toStdString();
}

TEST_F(SingleInstanceTest, OnlyTheActivationMessageActivates) {
  SingleInstance instance(name);
  ASSERT_EQ(instance.start(SingleInstance::Policy::OnlyOne, 500), SingleInstance::Start::First);
  QSignalSpy activations(&instance, &SingleInstance::activationRequested);

  for (const QByteArray& junk : {QByteArray("hello\n"), QByteArray("activate\nactivate\n"), QByteArray(5000, 'a')}) {
    QLocalSocket caller;
    caller.connectToServer(name);
    ASSERT_TRUE(caller.waitForConnected(2000));
    caller.write(junk);
    caller.flush();
    QTRY_COMPARE_WITH_TIMEOUT(caller.state(), QLocalSocket::UnconnectedState, 3000);
  }
  EXPECT_EQ(activations.size(), 0);

  QLocalSocket caller;
  caller.connectToServer(name);
  ASSERT_TRUE(caller.waitForConnected(2000));
  caller.write("activate\n");
  caller.flush();
  QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, 3000);
  QTRY_COMPARE_WITH_TIMEOUT(caller.bytesAvailable() > 0 || caller.state() == QLocalSocket::UnconnectedState, true,
                            3000);
  EXPECT_EQ(caller.readAll(), "ok\n");
}

TEST_F(SingleInstanceTest, TheDefaultNameBelongsToTheUser) {
  const QString defaultName = SingleInstance::defaultServerName();
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) {
    EXPECT_EQ(defaultName, runtime + "/tavoli-chinese-chess");
  } else {
    EXPECT_EQ(defaultName, QStringLiteral("tavoli-chinese-chess-%1").arg(::getuid()));
  }
}

}  // namespace
}  // namespace tavoli
