// GoogleTest entry for the tests that need a QApplication: widgets run on the
// offscreen platform unless the environment names another. The tests compare
// English texts and clock formats, so the desktop's language must not leak
// in: the process runs in the C locale whatever the caller's is.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
