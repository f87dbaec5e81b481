// The editor's part of the document: Save and Load, opening a file, a new document, replacing or
// importing a map, the questions about unsaved work and about a file changed on disk, and the
// document's name on the Save and Load buttons. The session decides; the editor tells what
// happened.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <filesystem>
#include <utility>

#include "ui/dialogs.h"
#include "ui/file_messages.h"
#include "ui/file_names.h"
#include "ui/map_editor.h"

namespace contournav {
namespace {

// Room a push button keeps around its text [Units: px].
constexpr int kButtonTextMargin = 8;

}  // namespace

void MapEditor::SaveClick() {
  SaveMap(/*tellSaved=*/true);
}

bool MapEditor::SaveMap(bool tellSaved) {
  if (!session_->DocumentFile()) return saveAs_ && saveAs_();  // untitled: Save As
  const QString path = MapFilePath();
  SaveAnswer saved = *session_->Save();
  switch (saved.Question) {
    case SaveQuestion::None:
      break;
    case SaveQuestion::NotAMap:
      // A file that is there but is no map may hold the user's work.
      if (!dialogs_->Ask(this, ReplaceQuestionText(saved.Found, path), ReplaceQuestionCaption(),
                         ReplaceAnswer(), KeepAnswer())) {
        return false;
      }
      saved = *session_->Save(ChangedFile::Overwrite);
      break;
    case SaveQuestion::ChangedOnDisk:
      switch (dialogs_->AskChangedFile(this, ChangedOnDiskQuestionText(path),
                                       ChangedOnDiskQuestionCaption())) {
        case ChangedFileAnswer::Overwrite:
          saved = *session_->Save(ChangedFile::Overwrite);
          break;
        case ChangedFileAnswer::SaveElsewhere:
          return saveAs_ && saveAs_();
        case ChangedFileAnswer::Cancel:
          return false;
      }
      break;
  }
  return TellSave(saved.Written, path, tellSaved);
}

bool MapEditor::TellSave(const SaveOutcome& saved, const QString& path, bool tellSaved) {
  ShowDocument();
  if (saved == SaveResult::Saved) {
    if (tellSaved) dialogs_->Tell(this, SavedText(), SavedCaption());
    return true;
  }
  dialogs_->Tell(this, SaveFailureText(saved, path), FileErrorCaption());
  return false;
}

void MapEditor::LoadClick() {
  if (!session_->DrawMode() || !session_->DocumentFile() || !SettleUnsavedWork()) return;
  TellLoad(session_->Load(), MapFilePath());
}

bool MapEditor::ReplaceMap(const GridMap& map) {
  const std::optional<LoadResult> result = session_->ReplaceMap(map);
  if (!result) return false;
  TellLoad(LoadOutcome{*result, FileProblem::None}, MapFilePath());
  return *result == LoadResult::Loaded;
}

bool MapEditor::ImportMap(const GridMap& map, const std::filesystem::path& source) {
  std::filesystem::path name = source.filename().stem();
  name += ".dat";
  const std::optional<LoadResult> result = session_->ImportMap(map, std::move(name));
  if (!result) return false;
  TellLoad(LoadOutcome{*result, FileProblem::None}, ShownPath(source));
  return *result == LoadResult::Loaded;
}

bool MapEditor::OpenExample(std::string_view kind, uint32_t seed) {
  const std::optional<LoadResult> result = session_->OpenExample(kind, seed);
  if (!result) return false;
  std::filesystem::path name(kind);
  name += ".dat";
  TellLoad(LoadOutcome{*result, FileProblem::None}, ShownPath(name));
  return *result == LoadResult::Loaded;
}

bool MapEditor::NewDocument() {
  if (!session_->DrawMode() || !SettleUnsavedWork()) return false;
  session_->NewDocument();
  ShowChanges();
  return true;
}

bool MapEditor::SettleUnsavedWork() {
  if (!HasUnsavedWork()) return true;
  switch (dialogs_->AskUnsaved(
      this, tr("На карте есть несохранённые изменения. Сохранить их в %1?").arg(MapFilePath()),
      tr("Несохранённые изменения"))) {
    case UnsavedAnswer::Save:
      return SaveMap(/*tellSaved=*/false);
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

void MapEditor::TellLoad(std::optional<LoadOutcome> result, const QString& path) {
  if (!result) return;
  ShowChanges();
  if (*result != LoadResult::Loaded) {
    dialogs_->Tell(this, LoadFailureText(*result, path), FileErrorCaption());
  }
}

QString MapEditor::DocumentName() const {
  const QString name = ShownPath(session_->DocumentName());
  return name.isEmpty() ? tr("без имени") : name;
}

QString MapEditor::MapFilePath() const {
  const std::optional<std::filesystem::path>& file = session_->DocumentFile();
  return file ? ShownPath(*file) : DocumentName();
}

bool MapEditor::OpenMapFile(const std::filesystem::path& path) {
  const std::optional<LoadOutcome> result = session_->Open(path);
  if (!result) return false;
  // A file not there yet starts from the map as it is: nothing of it is in that file.
  const bool newFile = *result == LoadOutcome{LoadResult::NotOpened, FileProblem::Missing};
  TellLoad(newFile ? LoadOutcome{} : *result, ShownPath(path));
  return newFile || *result == LoadResult::Loaded;
}

bool MapEditor::OpenMapFile(const QString& path) {
  return OpenMapFile(PathFromText(path));
}

bool MapEditor::SaveMapAs(const QString& path) {
  // A failure names the file that could not be written; the document stays as it was.
  // The file dialog asked before it named a file that is there.
  return TellSave(session_->SaveAs(PathFromText(path), ChangedFile::Overwrite).Written, path,
                  /*tellSaved=*/true);
}

void MapEditor::ShowDocument() {
  // "Save (name)" and "Load (name)", the name shortened in the middle to fit its button.
  const QString name = DocumentName();
  for (const auto& [button, verb] : {std::pair{saveButton_, QStringLiteral("Save")},
                                     std::pair{loadButton_, QStringLiteral("Load")}}) {
    const QFontMetrics metrics(button->font());
    const int room = button->width() - kButtonTextMargin -
                     metrics.horizontalAdvance(QStringLiteral("%1 ()").arg(verb));
    button->setText(
        QStringLiteral("%1 (%2)").arg(verb, metrics.elidedText(name, Qt::ElideMiddle, room)));
  }
  // An untitled document has no file to load from.
  loadButton_->setEnabled(session_->DrawMode() && session_->DocumentFile().has_value());
  undoAction_->setEnabled(session_->CanUndo());
  redoAction_->setEnabled(session_->CanRedo());
  emit DocumentChanged();
}

}  // namespace contournav
