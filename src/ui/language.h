// The language the program speaks: Russian, the source texts and the default, or English from the
// translation compiled into the program. Qt's own texts (the buttons of its boxes and dialogs)
// follow from Qt's translations of the same language.
#pragma once

#include <QString>

namespace contournav {

inline const QString kRussian = QStringLiteral("ru");
inline const QString kEnglish = QStringLiteral("en");

// True for the languages the program has: kRussian and kEnglish.
bool IsKnownLanguage(const QString& language);

// Installs `language` for the whole application (every widget then gets a LanguageChange event).
// An unknown language is taken as the default. Returns the language installed.
QString InstallLanguage(const QString& language);

// The language last installed (kRussian before any).
QString CurrentLanguage();

}  // namespace contournav
