// main() of the window tests: a QApplication on the offscreen platform (unless a display platform
// is asked for), with no platform theme, a private runtime folder and a fixed scale factor, so
// the pixels the tests read do not depend on the machine. Discovery at build time runs this too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <filesystem>
#include <string>

#ifndef CONTOURNAV_TEST_SCALE_FACTOR
#define CONTOURNAV_TEST_SCALE_FACTOR "1"
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  qputenv("QT_SCALE_FACTOR", CONTOURNAV_TEST_SCALE_FACTOR);

  std::string runtimeDir =
      (std::filesystem::temp_directory_path() / "contournav-ui-test-XXXXXX").string();
  const bool haveRuntimeDir = mkdtemp(runtimeDir.data()) != nullptr;
  if (haveRuntimeDir) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeDir));

  // The settings of the program under test live in the runtime folder, never in the user's.
  if (haveRuntimeDir) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(runtimeDir + "/settings"));
  }

  int result = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (haveRuntimeDir) {
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
  }
  return result;
}
