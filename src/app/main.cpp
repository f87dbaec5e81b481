// Start-up: the application and its title, the main window, the event loop.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Просто приложение, что непонятного?"));
  contournav::TForm1 form;
  form.show();
  return QApplication::exec();
}
