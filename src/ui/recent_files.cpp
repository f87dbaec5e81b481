/*
 * Keeps a short list of paths in memory and writes the whole list to the settings after each
 * change. The constructor filters what was stored, so later code can rely on non-empty, distinct
 * entries within the limit.
 */
#include "ui/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "ui/settings_keys.h"

namespace contournav {

RecentFiles::RecentFiles(QSettings& settings) : settings_(settings) {
  for (const QString& path : settings_.value(kRecentFilesKey).toStringList()) {
    // Stored order is newest first, so of two equal entries the newer place is kept.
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
    // With /a/x.map and /b/x.map in the list, both names count 2 and both labels get their folder;
    // a unique name stays bare.
    labels.append(names.count(names[i]) > 1
                      ? QStringLiteral("%1 (%2)").arg(
                            names[i], QDir::toNativeSeparators(QFileInfo(paths_[i]).path()))
                      : names[i]);
  }
  return labels;
}

QString RecentFiles::MenuText(int index, const QString& label) {
  const int number = index + 1;
  const QString digits = QString::number(number);
  // The access key is the last digit: 1..9, then the 0 of 10.
  const QString numbered = digits.left(digits.size() - 1) + QLatin1Char('&') + digits.right(1);
  QString name = label;
  name.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return numbered + QLatin1Char(' ') + name;
}

void RecentFiles::Remove(const QString& path) {
  // Compares the text exactly; since Add stores absolute paths, pass an entry as Paths gives it.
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
