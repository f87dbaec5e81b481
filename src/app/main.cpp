// Start-up: the application and its title, the command line, the main window, the event loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

#include "ui/main_frame.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The application's own name (task bar grouping, window class). Not the display name: Qt would
  // append that to every window and message box title, and those titles are exact texts.
  QApplication::setApplicationName(QStringLiteral("Просто приложение, что непонятного?"));
  QApplication::setApplicationVersion(QStringLiteral(CONTOURNAV_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "ContourNav: paint a map, then walk routes on it by comparing contour angles."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("MAP_FILE"),
      QStringLiteral("The map file that Save and Load use (default: wendmap.dat in the current "
                     "folder); loaded at start when it exists."),
      QStringLiteral("[MAP_FILE]"));
  parser.process(app);  // --help, --version and unknown options end the program here
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) parser.showHelp(2);

  try {
    contournav::MainFrame frame;
    frame.show();
    if (!files.isEmpty()) frame.Client().OpenMapFile(files.front());
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Nothing in the program throws; an escaped exception (out of memory) is shown, not a crash,
    // and the program ends with a failure status.
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QString::fromLocal8Bit(error.what()));
  }
  return EXIT_FAILURE;
}
