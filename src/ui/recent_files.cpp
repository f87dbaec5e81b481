#include "ui/recent_files.h"

#include <QDir>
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

QStringList RecentFiles::Labels() const {
  QStringList names;
  for (const QString& path : paths_) names.append(QFileInfo(path).fileName());
  QStringList labels;
  for (qsizetype i = 0; i < paths_.size(); ++i) {
    labels.append(names.count(names[i]) > 1
                      ? QStringLiteral("%1 (%2)").arg(
                            names[i], QDir::toNativeSeparators(QFileInfo(paths_[i]).path()))
                      : names[i]);
  }
  return labels;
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
