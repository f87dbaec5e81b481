// Dialogs that record what the window asks and answer from a script, so that no real box opens.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "canvas/color.h"

#include "ui/dialogs.h"

namespace contournav::testing {

class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    QString kind;  // "tell", "failure", "ask", "unsaved", "changed", "inform", "open", "save"
    QString text;  // the text, or for a file dialog its filters
    QString caption;
  };

  std::vector<Shown> shown;

  // Every Tell, and every question with its answers in `text` after a line break, each with the
  // picture of the moment the box would have opened (from `picture`, when set).
  struct Message {
    QString text;
    QString caption;
    std::vector<TColor> raster;
  };
  std::vector<Message> messages;
  std::vector<Message> questions;
  std::function<std::vector<TColor>()> picture;
  bool answerYes = false;  // the answer every question gets
  UnsavedAnswer unsavedAnswer = UnsavedAnswer::Discard;
  ChangedFileAnswer changedAnswer = ChangedFileAnswer::Cancel;
  // The paths the next file dialogs return, in order; an empty queue cancels.
  std::deque<QString> paths;

  void Tell(QWidget*, const QString& text, const QString& caption) override {
    shown.push_back({QStringLiteral("tell"), text, caption});
    messages.push_back({text, caption, Picture()});
  }
  void TellFailure(QWidget*, const QString& text, const QString& caption) override {
    shown.push_back({QStringLiteral("failure"), text, caption});
  }
  bool Ask(QWidget*, const QString& text, const QString& caption, const QString& yes,
           const QString& no) override {
    shown.push_back({QStringLiteral("ask"), text, caption});
    questions.push_back(
        {text + QLatin1Char('\n') + yes + QLatin1Char('/') + no, caption, Picture()});
    return answerYes;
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
  std::vector<TColor> Picture() const { return picture ? picture() : std::vector<TColor>(); }
  QString NextPath() {
    if (paths.empty()) return {};
    QString path = paths.front();
    paths.pop_front();
    return path;
  }
};

}  // namespace contournav::testing
