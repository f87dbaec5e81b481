// The program's command line, read before any window or display exists:
//
//   contournav [--lang ru|en] [MAP_FILE]
//                             the window's language (kept for later runs) and the map file that
//                             Save and Load use (default: wendmap.dat)
//   contournav --help | --version
//
// Help and version go to `out` with status 0. A usage error (an unknown option, more than one
// file, a MAP_FILE that ends in a slash or names a folder, a language the program does not have)
// is one line on `err` with status 2. A MAP_FILE refused so is also kept, for a box that tells it
// where a desktop launch shows no terminal.
// The program calls itself "contournav" here, whatever name it was started by.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace contournav {

inline constexpr const char* kProgramName = "contournav";
inline constexpr int kExitUsage = 2;

struct CommandLine {
  std::optional<int> ExitStatus;  // when set, the program ends at once with this status
  QString MapFile;                // the MAP_FILE given, as text to show; empty when none
  QString Language;               // "ru" or "en" from --lang; empty when not given
  QString RefusedMapFile;         // with ExitStatus: the MAP_FILE that names a folder
  std::filesystem::path MapPath;  // the MAP_FILE's bytes, exactly as given, to open and save
};

// Parses `arguments` (the program's name first, as in argv).
CommandLine ParseCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);
// The same from argv's bytes: the MAP_FILE's path keeps them exactly, also where they are no
// UTF-8 (its text then shows each such byte as a replacement character).
CommandLine ParseCommandLine(const QList<QByteArray>& arguments, std::ostream& out,
                             std::ostream& err);

}  // namespace contournav
