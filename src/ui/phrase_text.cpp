/*
 * Builds display text in two passes: each argument is first put together from translated or
 * verbatim pieces, then the translated sentence takes those fillers through FillPlaces.
 */
#include "ui/phrase_text.h"

#include <QCoreApplication>
#include <string>

namespace contournav {

QString PhraseText(const Phrase& phrase) {
  std::vector<std::string> fillers;
  fillers.reserve(phrase.Args.size());
  for (const PhraseArg& arg : phrase.Args) {
    QString filler;
    for (const PhrasePiece& piece : arg) {
      filler += piece.Translate ? QCoreApplication::translate(phrase.Context, piece.Text.c_str())
                                : QString::fromStdString(piece.Text);
    }
    fillers.push_back(filler.toStdString());
  }
  // The lookup needs the source text with its places still open; filled first, it would match no
  // translation entry.
  const QString text = QCoreApplication::translate(phrase.Context, phrase.Source);
  return QString::fromStdString(FillPlaces(text.toStdString(), fillers));
}

QString PhraseText(const std::vector<Phrase>& phrases) {
  QStringList texts;
  for (const Phrase& p : phrases) texts << PhraseText(p);
  return texts.join(QLatin1Char(' '));
}

QString OutcomeWords(const OutcomeText& text) {
  return QCoreApplication::translate(text.Context, text.Source);
}

}  // namespace contournav
