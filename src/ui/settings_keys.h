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
// The window's client top-left (below its frame) and the client area's size, as a QRect.
inline const QString kGeometryKey = QStringLiteral("windowGeometry");
// The frame's left, top, right and bottom widths [Units: px] as the window last had them: the
// frame is not known before a window is shown, and a kept place near a screen's edge needs it.
inline const QString kFrameMarginsKey = QStringLiteral("windowFrameMargins");
inline const QString kLanguageKey = QStringLiteral("language");      // "ru" or "en"
inline const QString kOpenPanelsKey = QStringLiteral("openPanels");  // docks shown at the end
// True once the first steps were shown (at the first start); Help shows them again.
inline const QString kFirstStepsShownKey = QStringLiteral("firstStepsShown");

// The program's settings in the user's scope (on Linux ~/.config/ContourNav/contournav.conf).
inline std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QString::fromLatin1(kSettingsOrganization),
                                     QString::fromLatin1(kSettingsApplication));
}

}  // namespace contournav
