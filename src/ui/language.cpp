#include "ui/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace contournav {
namespace {

struct Translators {
  QTranslator program;  // the program's own texts; empty for Russian, the source language
  QTranslator qt;       // Qt's texts (qtbase_<language>.qm)
  QString language = kRussian;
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
  QCoreApplication::removeTranslator(&t.program);
  QCoreApplication::removeTranslator(&t.qt);
  if (t.qt.load(QStringLiteral("qtbase_") + chosen,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&t.qt);
  }
  if (chosen != kRussian &&
      t.program.load(QStringLiteral(":/i18n/contournav_") + chosen + QStringLiteral(".qm"))) {
    QCoreApplication::installTranslator(&t.program);
  }
  t.language = chosen;
  // The application posts LanguageChange to its windows: every text is in the new language once
  // this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return chosen;
}

QString CurrentLanguage() {
  return Installed().language;
}

}  // namespace contournav
