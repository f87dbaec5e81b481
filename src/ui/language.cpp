#include "ui/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace contournav {
namespace {

struct Translators {
  QTranslator Program;  // the program's own texts; empty for Russian, the source language
  QTranslator Qt;       // Qt's texts (qtbase_<language>.qm)
  QString Language = kRussian;
};

Translators& Installed() {
  static Translators translators;
  return translators;
}

}  // namespace

bool IsKnownLanguage(const QString& language) {
  return language == kRussian || language == kEnglish;
}

QString InstallLanguage(const QString& language) {
  QString chosen = IsKnownLanguage(language) ? language : kRussian;
  Translators& t = Installed();
  QCoreApplication::removeTranslator(&t.Program);
  QCoreApplication::removeTranslator(&t.Qt);
  if (t.Qt.load(QStringLiteral("qtbase_") + chosen,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&t.Qt);
  }
  if (chosen != kRussian &&
      t.Program.load(QStringLiteral(":/i18n/contournav_") + chosen + QStringLiteral(".qm"))) {
    QCoreApplication::installTranslator(&t.Program);
  }
  t.Language = chosen;
  // The application posts LanguageChange to its windows: every text is in the new language once
  // this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return chosen;
}

QString CurrentLanguage() {
  return Installed().Language;
}

}  // namespace contournav
