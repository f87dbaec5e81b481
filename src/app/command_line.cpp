#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <ostream>

namespace contournav {
namespace {

CommandLine UsageError(std::ostream& err, const QString& message) {
  err << kProgramName << ": " << message.toStdString() << " (try '" << kProgramName
      << " --help')\n";
  return {kExitUsage, {}};
}

// The parser's help with the program's own name in place of whatever started it.
std::string HelpText(const QCommandLineParser& parser) {
  std::string text = parser.helpText().toStdString();
  const std::string placeholder = "<executable_name>";
  if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), kProgramName);
  }
  return text;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "ContourNav: paint a map, then walk routes on it by comparing contour angles."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("MAP_FILE"),
      QStringLiteral("The map file that Save and Load use (default: wendmap.dat in the current "
                     "folder); loaded at start when it exists."),
      QStringLiteral("[MAP_FILE]"));
  if (!parser.parse(arguments)) return UsageError(err, parser.errorText());
  if (parser.isSet(help)) {
    out << HelpText(parser);
    return {0, {}};
  }
  if (parser.isSet(version)) {
    out << kProgramName << " " << CONTOURNAV_VERSION << "\n";
    return {0, {}};
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return UsageError(err, QStringLiteral("one MAP_FILE at most, %1 given").arg(files.size()));
  }
  if (files.isEmpty()) return {};
  const QString& file = files.front();
  if (file.isEmpty()) return UsageError(err, QStringLiteral("MAP_FILE is empty"));
  if (file.endsWith(QLatin1Char('/')) || QFileInfo(file).isDir()) {
    return UsageError(err, QStringLiteral("%1: a folder, not a map file").arg(file));
  }
  return {std::nullopt, file};
}

}  // namespace contournav
