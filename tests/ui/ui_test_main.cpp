// main() of the window tests: a QApplication on the offscreen platform (unless a display platform
// is asked for), with no platform theme, a private runtime folder and a fixed scale factor, so
// the pixels the tests read do not depend on the machine. Discovery at build time runs this too.
// CONTOURNAV_TEST_SCREEN ("1280x800") gives the offscreen platform one screen of that size in
// device pixels; without it the platform's own screen is used.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef CONTOURNAV_TEST_SCALE_FACTOR
#define CONTOURNAV_TEST_SCALE_FACTOR "1"
#endif

#ifdef CONTOURNAV_TEST_SCREEN
namespace {

// The offscreen platform's configuration: one screen of `size` ("WxH") device pixels at 96 dpi.
// Returns the file's path, or empty when it could not be written.
std::string WriteScreenConfig(const std::string& folder, const std::string& size) {
  const std::size_t x = size.find('x');
  const std::string path = folder + "/offscreen-screen.json";
  std::ofstream config(path);
  config << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" << size.substr(0, x)
         << R"(, "height": )" << size.substr(x + 1)
         << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  return config ? path : std::string();
}

}  // namespace
#endif

int main(int argc, char** argv) {
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  qputenv("QT_SCALE_FACTOR", CONTOURNAV_TEST_SCALE_FACTOR);

  std::string runtimeDir =
      (std::filesystem::temp_directory_path() / "contournav-ui-test-XXXXXX").string();
  const bool haveRuntimeDir = mkdtemp(runtimeDir.data()) != nullptr;
  if (haveRuntimeDir) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeDir));

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::string platform = "offscreen";
#ifdef CONTOURNAV_TEST_SCREEN
    const std::string config =
        haveRuntimeDir ? WriteScreenConfig(runtimeDir, CONTOURNAV_TEST_SCREEN) : std::string();
    if (!config.empty()) platform += ":configfile=" + config;
#endif
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  }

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
