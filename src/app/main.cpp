// Start-up: the application and its title, the main window, the event loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Просто приложение, что непонятного?"));
  try {
    contournav::TForm1 form;
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Nothing in the program throws; an escaped exception (out of memory) is shown, not a crash.
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                          QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
