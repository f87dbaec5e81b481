// Where the program keeps what it remembers between runs (QSettings, the user's scope), and the
// keys it keeps there. Nothing else is kept: the panel's check boxes and the brush always start as
// they do on the first run.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace contournav {

inline constexpr const char* kSettingsOrganization = "ContourNav";
inline constexpr const char* kSettingsApplication = "contournav";

inline const QString kRecentFilesKey = QStringLiteral("recentFiles");  // newest first
inline const QString kLastFolderKey = QStringLiteral("lastFolder");    // of the file dialogs
inline const QString kGeometryKey = QStringLiteral("windowGeometry");  // QWidget::saveGeometry
inline const QString kLanguageKey = QStringLiteral("language");        // "ru" or "en"
inline const QString kOpenPanelsKey = QStringLiteral("openPanels");    // docks shown at the end

// The program's settings in the user's scope (on Linux ~/.config/ContourNav/contournav.conf).
inline std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QString::fromLatin1(kSettingsOrganization),
                                     QString::fromLatin1(kSettingsApplication));
}

}  // namespace contournav
