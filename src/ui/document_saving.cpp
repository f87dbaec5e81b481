// The document commands that write or start a document: New, Save, Save As and the question
// before unsaved work is lost. The session decides whether a Save must ask first; the commands
// ask and give the session the answer.
#include <QCoreApplication>
#include <QFileInfo>

#include "ui/dialogs.h"
#include "ui/document_commands.h"
#include "ui/file_messages.h"
#include "ui/file_names.h"
#include "ui/map_editor.h"
#include "ui/recent_files.h"

namespace contournav {

bool DocumentCommands::NewDocument() {
  if (!client_.Session().DrawMode() || !SettleUnsavedWork()) return false;
  client_.Session().NewDocument();
  client_.ShowChanges();
  return true;
}

bool DocumentCommands::Save(bool tellSaved) {
  EditingSession& session = client_.Session();
  if (!session.DocumentFile()) return SaveAsDialog();  // untitled: Save As
  const QString path = MapFilePath();
  SaveAnswer saved = *session.Save();
  if (saved.Question != SaveQuestion::None) {
    switch (AskBeforeSaving(saved, path)) {
      case Reply::Overwrite:
        saved = *session.Save(ChangedFile::Overwrite);
        break;
      case Reply::SaveElsewhere:
        return SaveAsDialog();
      case Reply::Cancel:
        return false;
    }
  }
  return TellSave(saved.Written, path, tellSaved);
}

DocumentCommands::Reply DocumentCommands::AskBeforeSaving(const SaveAnswer& asked,
                                                          const QString& path) {
  Dialogs& dialogs = client_.UserDialogs();
  if (asked.Question == SaveQuestion::NotAMap) {
    // A file that is there but is no map may hold the user's work.
    return dialogs.Ask(Owner(), ReplaceQuestionText(asked.Found, path), ReplaceQuestionCaption(),
                       ReplaceAnswer(), KeepAnswer())
               ? Reply::Overwrite
               : Reply::Cancel;
  }
  switch (dialogs.AskChangedFile(Owner(), ChangedOnDiskQuestionText(path),
                                 ChangedOnDiskQuestionCaption())) {
    case ChangedFileAnswer::Overwrite:
      return Reply::Overwrite;
    case ChangedFileAnswer::SaveElsewhere:
      return Reply::SaveElsewhere;
    case ChangedFileAnswer::Cancel:
      break;
  }
  return Reply::Cancel;
}

bool DocumentCommands::SaveAsDialog() {
  const QString name = MapFilePath();
  const QString suggestion =
      LastFolder().isEmpty() ? name : LastFolder() + QLatin1Char('/') + QFileInfo(name).fileName();
  QString path = client_.UserDialogs().AskSavePath(
      Owner(), QCoreApplication::translate("contournav::MainWindow", "Сохранить карту как"),
      suggestion,
      QCoreApplication::translate("contournav::MainWindow",
                                  "Карты ContourNav (*.dat);;Все файлы (*)"));
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".dat");
  RememberFolder(path);
  if (!SaveMapAs(path)) return false;
  recent_->Add(path);
  emit RecentChanged();
  return true;
}

bool DocumentCommands::SaveMapAs(const QString& path) {
  // The file dialog asked before it named a file that is there. A failure names the file that
  // could not be written; the document stays as it was.
  const SaveAnswer saved = client_.Session().SaveAs(PathFromText(path), ChangedFile::Overwrite);
  return TellSave(saved.Written, path, /*tellSaved=*/true);
}

bool DocumentCommands::TellSave(const SaveOutcome& saved, const QString& path, bool tellSaved) {
  client_.ShowDocument();
  if (saved == SaveResult::Saved) {
    if (tellSaved) client_.TellSaved();
    return true;
  }
  client_.UserDialogs().Tell(Owner(), SaveFailureText(saved, path), FileErrorCaption());
  return false;
}

bool DocumentCommands::SettleUnsavedWork() {
  if (!client_.HasUnsavedWork()) return true;
  switch (client_.UserDialogs().AskUnsaved(
      Owner(),
      QCoreApplication::translate("contournav::MapEditor",
                                  "На карте есть несохранённые изменения. Сохранить их в %1?")
          .arg(MapFilePath()),
      QCoreApplication::translate("contournav::MapEditor", "Несохранённые изменения"))) {
    case UnsavedAnswer::Save:
      return Save(/*tellSaved=*/false);
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace contournav
