// Dialogs that record what the window asks and answer from a script, so that no real box opens.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "ui/dialogs.h"

namespace contournav::testing {

class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    QString kind;  // "tell", "unsaved", "changed", "inform", "open", "save"
    QString text;  // the text, or for a file dialog its filters
    QString caption;
  };

  std::vector<Shown> shown;
  UnsavedAnswer unsavedAnswer = UnsavedAnswer::Discard;
  ChangedFileAnswer changedAnswer = ChangedFileAnswer::Cancel;
  // The paths the next file dialogs return, in order; an empty queue cancels.
  std::deque<QString> paths;

  void Tell(QWidget*, const QString& text, const QString& caption) override {
    shown.push_back({QStringLiteral("tell"), text, caption});
  }
  UnsavedAnswer AskUnsaved(QWidget*, const QString& text, const QString& caption) override {
    shown.push_back({QStringLiteral("unsaved"), text, caption});
    return unsavedAnswer;
  }
  ChangedFileAnswer AskChangedFile(QWidget*, const QString& text, const QString& caption) override {
    shown.push_back({QStringLiteral("changed"), text, caption});
    return changedAnswer;
  }
  void Inform(QWidget*, const QString& text, const QString& caption) override {
    shown.push_back({QStringLiteral("inform"), text, caption});
  }
  QString AskOpenPath(QWidget*, const QString& caption, const QString&,
                      const QString& filters) override {
    shown.push_back({QStringLiteral("open"), filters, caption});
    return NextPath();
  }
  QString AskSavePath(QWidget*, const QString& caption, const QString&,
                      const QString& filters) override {
    shown.push_back({QStringLiteral("save"), filters, caption});
    return NextPath();
  }

  // The options the import dialog returns (it shows the defaults it was given); nullopt cancels.
  std::optional<ImportOptions> importOptions = ImportOptions{};
  bool AskImportOptions(QWidget*, ImportOptions& options) override {
    shown.push_back({QStringLiteral("import"), QString(), QString()});
    if (!importOptions) return false;
    options = *importOptions;
    return true;
  }

  int Count(const char* kind) const {
    int n = 0;
    for (const Shown& s : shown) n += s.kind == QLatin1String(kind) ? 1 : 0;
    return n;
  }

 private:
  QString NextPath() {
    if (paths.empty()) return {};
    QString path = paths.front();
    paths.pop_front();
    return path;
  }
};

}  // namespace contournav::testing
