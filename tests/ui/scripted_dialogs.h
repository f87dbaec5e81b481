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
    QString Kind;  // "tell", "failure", "ask", "unsaved", "changed", "inform", "open", "save"
    QString Text;  // the text, or for a file dialog its filters
    QString Caption;
  };

  std::vector<Shown> Boxes;

  // Every Tell, and every question with its answers in `text` after a line break, each with the
  // picture of the moment the box would have opened (from `picture`, when set).
  struct Message {
    QString Text;
    QString Caption;
    std::vector<TColor> Raster;
  };
  std::vector<Message> Messages;
  std::vector<Message> Questions;
  std::function<std::vector<TColor>()> PictureNow;
  bool AnswerYes = false;  // the answer every question gets
  UnsavedAnswer UnsavedReply = UnsavedAnswer::Discard;
  ChangedFileAnswer ChangedAnswer = ChangedFileAnswer::Cancel;
  // The paths the next file dialogs return, in order; an empty queue cancels.
  std::deque<QString> Paths;

  void Tell(QWidget*, const QString& text, const QString& caption) override {
    Boxes.push_back({QStringLiteral("tell"), text, caption});
    Messages.push_back({text, caption, Picture()});
  }
  void TellFailure(QWidget*, const QString& text, const QString& caption) override {
    Boxes.push_back({QStringLiteral("failure"), text, caption});
  }
  bool Ask(QWidget*, const QString& text, const QString& caption, const QString& yes,
           const QString& no) override {
    Boxes.push_back({QStringLiteral("ask"), text, caption});
    Questions.push_back(
        {text + QLatin1Char('\n') + yes + QLatin1Char('/') + no, caption, Picture()});
    return AnswerYes;
  }
  UnsavedAnswer AskUnsaved(QWidget*, const QString& text, const QString& caption) override {
    Boxes.push_back({QStringLiteral("unsaved"), text, caption});
    return UnsavedReply;
  }
  ChangedFileAnswer AskChangedFile(QWidget*, const QString& text, const QString& caption) override {
    Boxes.push_back({QStringLiteral("changed"), text, caption});
    return ChangedAnswer;
  }
  void Inform(QWidget*, const QString& text, const QString& caption) override {
    Boxes.push_back({QStringLiteral("inform"), text, caption});
  }
  QString AskOpenPath(QWidget*, const QString& caption, const QString&,
                      const QString& filters) override {
    Boxes.push_back({QStringLiteral("open"), filters, caption});
    return NextPath();
  }
  QString AskSavePath(QWidget*, const QString& caption, const QString&,
                      const QString& filters) override {
    Boxes.push_back({QStringLiteral("save"), filters, caption});
    return NextPath();
  }

  // The options the import dialog returns (it shows the defaults it was given); nullopt cancels.
  // Its box records the source's size as its text, "W x H", or none when it was not known.
  std::optional<ImportOptions> ImportChoice = ImportOptions{};
  bool AskImportOptions(QWidget*, ImportOptions& options,
                        const std::optional<SourceSize>& source) override {
    Boxes.push_back(
        {QStringLiteral("import"),
         source ? QStringLiteral("%1 x %2").arg(source->Width).arg(source->Height) : QString(),
         QString()});
    if (!ImportChoice) return false;
    options = *ImportChoice;
    return true;
  }

  int Count(const char* kind) const {
    int n = 0;
    for (const Shown& s : Boxes) n += s.Kind == QLatin1String(kind) ? 1 : 0;
    return n;
  }

 private:
  std::vector<TColor> Picture() const { return PictureNow ? PictureNow() : std::vector<TColor>(); }
  QString NextPath() {
    if (Paths.empty()) return {};
    QString path = Paths.front();
    Paths.pop_front();
    return path;
  }
};

}  // namespace contournav::testing
