// Every modal box and file dialog the window shows, behind one seam.
//
// The window and its frame never open a QMessageBox or a QFileDialog themselves: they ask a
// Dialogs object, whose methods return the user's answer. StandardDialogs shows the real boxes;
// tests put a scripted one in its place, since a real box would wait for a user forever.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "import/map_import.h"
#include "import/map_text.h"

class QDialog;
class QWidget;

namespace contournav {

// The answer to "save the changes first?".
enum class UnsavedAnswer { Save, Discard, Cancel };

// The answer to "the file changed on disk since it was opened or saved: replace it?".
enum class ChangedFileAnswer { Overwrite, SaveElsewhere, Cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A box owned by `owner`: the text, the caption as its title, one OK button and no icon.
  virtual void Tell(QWidget* owner, const QString& text, const QString& caption) = 0;
  // A failure the program cannot go on from (`owner` may be null): as Tell, with the critical icon.
  virtual void TellFailure(QWidget* owner, const QString& text, const QString& caption) = 0;
  // A question with the answers `yes` and `no` (the default, also on Escape). True for `yes`.
  virtual bool Ask(QWidget* owner, const QString& text, const QString& caption, const QString& yes,
                   const QString& no) = 0;
  // The question before unsaved edits would be lost: Save, Discard or Cancel.
  virtual UnsavedAnswer AskUnsaved(QWidget* owner, const QString& text, const QString& caption) = 0;
  // The question before Save would write over a file changed on disk since the document last read
  // or wrote it: overwrite it, save elsewhere (Save As) or cancel.
  virtual ChangedFileAnswer AskChangedFile(QWidget* owner, const QString& text,
                                           const QString& caption) = 0;
  // A longer text (help, about) in a box with one OK button; `text` may be rich text. The box
  // fits the screen and its text scrolls where it is longer.
  virtual void Inform(QWidget* owner, const QString& text, const QString& caption) = 0;
  // The path of an existing file to open, or empty when cancelled. `filters` as in QFileDialog.
  virtual QString AskOpenPath(QWidget* owner, const QString& caption, const QString& folder,
                              const QString& filters) = 0;
  // The path to write to, or empty when cancelled; `suggestion` is the folder or file offered.
  virtual QString AskSavePath(QWidget* owner, const QString& caption, const QString& suggestion,
                              const QString& filters) = 0;
  // The importer's options for a benchmark map, offered with `options` (the importer's defaults)
  // and changed in place, beside the source map's size when its header could be read. False
  // when cancelled.
  virtual bool AskImportOptions(QWidget* owner, ImportOptions& options,
                                const std::optional<SourceSize>& source) = 0;
};

// The real boxes and Qt's own (not the platform's) file dialogs, the same on every desktop.
class StandardDialogs : public Dialogs {
 public:
  void Tell(QWidget* owner, const QString& text, const QString& caption) override;
  void TellFailure(QWidget* owner, const QString& text, const QString& caption) override;
  bool Ask(QWidget* owner, const QString& text, const QString& caption, const QString& yes,
           const QString& no) override;
  UnsavedAnswer AskUnsaved(QWidget* owner, const QString& text, const QString& caption) override;
  ChangedFileAnswer AskChangedFile(QWidget* owner, const QString& text,
                                   const QString& caption) override;
  void Inform(QWidget* owner, const QString& text, const QString& caption) override;
  QString AskOpenPath(QWidget* owner, const QString& caption, const QString& folder,
                      const QString& filters) override;
  QString AskSavePath(QWidget* owner, const QString& caption, const QString& suggestion,
                      const QString& filters) override;
  // A small dialog: scale, free fraction and the part of the source (import_dialog.cpp).
  bool AskImportOptions(QWidget* owner, ImportOptions& options,
                        const std::optional<SourceSize>& source) override;

  // The one instance the window uses unless it is given another.
  static Dialogs& Instance();
};

// The box that StandardDialogs::Inform shows, not yet shown: the text in a scrolled view, as
// large as it needs up to the available part of the owner's screen, and one OK button.
std::unique_ptr<QDialog> CreateInformBox(QWidget* owner, const QString& text,
                                         const QString& caption);

}  // namespace contournav
