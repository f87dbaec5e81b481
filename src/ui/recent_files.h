// The list of recently used map files, newest first, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace contournav {

inline constexpr int kMaxRecentFiles = 10;

class RecentFiles {
 public:
  // Reads the list from `settings` (kept there by every change), dropping duplicates and empty
  // entries beyond the limit.
  explicit RecentFiles(QSettings& settings);

  const QStringList& Paths() const { return paths_; }
  // The menu's text for each path, in the same order: the file's name, followed by its folder
  // when another file of the list has the same name.
  QStringList Labels() const;
  // A label as the menu's entry `index` (from 0) shows it: numbered with its access key, "&1"
  // to "&9", then "1&0"; an "&" of the name shown as itself.
  static QString MenuText(int index, const QString& label);
  // Puts `path` (made absolute) first; an entry already there moves up; the oldest beyond
  // kMaxRecentFiles drops out.
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();

 private:
  void Store();

  QSettings& settings_;
  QStringList paths_;
};

}  // namespace contournav
