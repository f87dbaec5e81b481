#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <ostream>

#include "ui/language.h"

namespace contournav {
namespace {

CommandLine UsageError(std::ostream& err, const QString& message) {
  err << kProgramName << ": " << message.toStdString() << " (try '" << kProgramName
      << " --help')\n";
  return {kExitUsage, {}, {}, {}, {}};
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
  // Not addHelpOption(): it adds --help-all, help on the toolkit's own options, which this command
  // line does not take (it is read before the application object exists).
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QStringLiteral("The language of the window: ru (the default) or en. Kept for later runs, as "
                     "View > Language keeps it."),
      QStringLiteral("LANGUAGE"));
  parser.addOption(language);
  parser.addPositionalArgument(
      QStringLiteral("MAP_FILE"),
      QStringLiteral("The map file that Save and Load use (default: wendmap.dat in the current "
                     "folder); loaded at start when it exists."),
      QStringLiteral("[MAP_FILE]"));
  if (!parser.parse(arguments)) return UsageError(err, parser.errorText());
  if (parser.isSet(help)) {
    out << HelpText(parser);
    return {0, {}, {}, {}, {}};
  }
  if (parser.isSet(version)) {
    out << kProgramName << " " << CONTOURNAV_VERSION << "\n";
    return {0, {}, {}, {}, {}};
  }
  const QString chosen = parser.value(language);
  if (parser.isSet(language) && !IsKnownLanguage(chosen)) {
    return UsageError(err, QStringLiteral("--lang %1: the languages are ru and en").arg(chosen));
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return UsageError(err, QStringLiteral("one MAP_FILE at most, %1 given").arg(files.size()));
  }
  if (files.isEmpty()) return {std::nullopt, {}, chosen, {}, {}};
  const QString& file = files.front();
  if (file.isEmpty()) return UsageError(err, QStringLiteral("MAP_FILE is empty"));
  if (file.endsWith(QLatin1Char('/')) || QFileInfo(file).isDir()) {
    CommandLine refused = UsageError(err, QStringLiteral("%1: a folder, not a map file").arg(file));
    refused.Language = chosen;
    refused.RefusedMapFile = file;
    return refused;
  }
  CommandLine command{std::nullopt, file, chosen, {}, {}};
  command.MapPath = std::filesystem::path(QFile::encodeName(file).toStdString());
  return command;
}

CommandLine ParseCommandLine(const QList<QByteArray>& arguments, std::ostream& out,
                             std::ostream& err) {
  QStringList texts;
  for (const QByteArray& argument : arguments) texts.append(QFile::decodeName(argument));
  CommandLine command = ParseCommandLine(texts, out, err);
  // The MAP_FILE is the last argument of its text (an option's value before it may read the
  // same only when it is the same bytes: the options take ASCII values).
  for (qsizetype i = arguments.size() - 1; i > 0 && !command.MapFile.isEmpty(); --i) {
    if (texts[i] == command.MapFile) {
      command.MapPath = std::filesystem::path(arguments[i].toStdString());
      break;
    }
  }
  return command;
}

}  // namespace contournav
