// Start-up: the command line (before any display is needed), the application and its names, the
// main window, the event loop.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "ui/dialogs.h"
#include "ui/document_commands.h"
#include "ui/file_messages.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/map_editor.h"
#include "ui/settings_keys.h"

namespace {

// Whether a window can be shown: a platform chosen, or an X11 or Wayland display to connect to.
bool HasDisplay() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  QList<QByteArray> arguments;  // bytes: a file name need not be text
  for (int i = 0; i < argc; ++i) arguments.append(QByteArray(argv[i]));
  const contournav::CommandLine command =
      contournav::ParseCommandLine(arguments, std::cout, std::cerr);
  // A refused map file is told in a box as well when there is a display to show it on.
  if (command.ExitStatus && (command.RefusedMapFile.isEmpty() || !HasDisplay())) {
    return *command.ExitStatus;
  }

  QApplication app(argc, argv);
  // The program's name ties its windows to the desktop entry contournav.desktop (the window class
  // on X11, the application id on Wayland). Not the display name: Qt would append that to every
  // window and message box title, and those titles are exact texts.
  QApplication::setApplicationName(QString::fromLatin1(contournav::kProgramName));
  QApplication::setApplicationVersion(QStringLiteral(CONTOURNAV_VERSION));
  QApplication::setDesktopFileName(QString::fromLatin1(contournav::kProgramName));
  {
    // --lang is kept for later runs, as View > Language keeps the language chosen there.
    const auto settings = contournav::OpenSettings();
    if (!command.Language.isEmpty()) settings->setValue(contournav::kLanguageKey, command.Language);
    contournav::InstallLanguage(settings->value(contournav::kLanguageKey).toString());
  }
  if (command.ExitStatus) {
    contournav::StandardDialogs::Instance().Tell(
        nullptr,
        contournav::LoadFailureText(
            {contournav::LoadResult::NotOpened, contournav::FileProblem::IsFolder},
            command.RefusedMapFile),
        contournav::FileErrorCaption());
    return *command.ExitStatus;
  }

  try {
    contournav::MainWindow frame;
    frame.show();
    // Once the window is on the screen.
    QTimer::singleShot(0, &frame, [&frame] { frame.ShowFirstStepsOnFirstStart(); });
    if (!command.MapFile.isEmpty()) frame.Commands().OpenFileAtStart(command.MapPath);
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Nothing in the program throws; an escaped exception (out of memory) is shown, not a crash,
    // and the program ends with a failure status.
    contournav::StandardDialogs::Instance().TellFailure(
        nullptr, QString::fromLocal8Bit(error.what()),
        QStringLiteral("Просто приложение, что непонятного?"));
  }
  return EXIT_FAILURE;
}
