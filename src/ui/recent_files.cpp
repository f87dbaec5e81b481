#include "ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

#include "ui/settings_keys.h"

namespace contournav {

RecentFiles::RecentFiles(QSettings& settings) : settings_(settings) {
  for (const QString& path : settings_.value(kRecentFilesKey).toStringList()) {
    if (!path.isEmpty() && !paths_.contains(path) && paths_.size() < kMaxRecentFiles) {
      paths_.append(path);
    }
  }
}

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  paths_.removeAll(absolute);
  paths_.prepend(absolute);
  while (paths_.size() > kMaxRecentFiles) paths_.removeLast();
  Store();
}

void RecentFiles::Remove(const QString& path) {
  paths_.removeAll(path);
  Store();
}

void RecentFiles::Clear() {
  paths_.clear();
  Store();
}

void RecentFiles::Store() {
  settings_.setValue(kRecentFilesKey, paths_);
}

}  // namespace contournav
