// Start-up: the application and its title, the main window, the event loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The application's own name (task bar grouping, window class). Not the display name: Qt would
  // append that to every window and message box title, and those titles are exact texts.
  QApplication::setApplicationName(QStringLiteral("Просто приложение, что непонятного?"));
  try {
    contournav::TForm1 form;
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Nothing in the program throws; an escaped exception (out of memory) is shown, not a crash.
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
