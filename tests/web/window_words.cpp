// Says the route player's sentences as the window says them, for the browser test to hold the
// page's words against: reads the replay program's "words" lines (the phrases of the player's
// panel as JSON) from a file and, for each language in turn, prints one line per phrase set:
// "LANGUAGE {"step": text, "shortest": text or null, "decision": text, "loop": text or null}",
// each text made by the window's own PhraseText through Qt's translator and the program's .qm.
//
// Usage: web_window_words WORDS_FILE
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>
#include <deque>
#include <string>
#include <vector>

#include "phrases/phrase.h"
#include "ui/language.h"
#include "ui/phrase_text.h"

using namespace contournav;

namespace {

// The phrase that `json` writes; its context and source live in `texts`.
Phrase PhraseOf(const QJsonObject& json, std::deque<std::string>& texts) {
  Phrase phrase;
  phrase.Context = texts.emplace_back(json[QStringLiteral("c")].toString().toStdString()).c_str();
  phrase.Source = texts.emplace_back(json[QStringLiteral("s")].toString().toStdString()).c_str();
  for (const QJsonValue& filler : json[QStringLiteral("a")].toArray()) {
    PhraseArg arg;
    for (const QJsonValue& piece : filler.toArray()) {
      const QJsonArray p = piece.toArray();
      arg.push_back({p[0].toString().toStdString(), p[1].toInt() != 0});
    }
    phrase.Args.push_back(std::move(arg));
  }
  return phrase;
}

QJsonValue TextOf(const QJsonValue& json) {
  std::deque<std::string> texts;
  if (json.isNull()) return QJsonValue::Null;
  if (json.isArray()) {
    std::vector<Phrase> phrases;
    for (const QJsonValue& p : json.toArray()) phrases.push_back(PhraseOf(p.toObject(), texts));
    return PhraseText(phrases);
  }
  return PhraseText(PhraseOf(json.toObject(), texts));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: web_window_words WORDS_FILE\n";
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QList<QByteArray> lines = file.readAll().split('\n');
  QTextStream out(stdout);
  for (const QString& language : {kRussian, kEnglish}) {
    InstallLanguage(language);
    for (const QByteArray& line : lines) {
      if (line.trimmed().isEmpty()) continue;
      const QJsonObject words = QJsonDocument::fromJson(line).object();
      QJsonObject said;
      for (const char* part : {"step", "shortest", "decision", "loop"}) {
        said[QLatin1String(part)] = TextOf(words[QLatin1String(part)]);
      }
      out << language << ' '
          << QString::fromUtf8(QJsonDocument(said).toJson(QJsonDocument::Compact)) << '\n';
    }
  }
  return 0;
}
