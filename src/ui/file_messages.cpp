#include "ui/file_messages.h"

namespace contournav {
namespace {

enum class Access { Read, Write };

// Why the system refused the file, as the end of a sentence.
QString ProblemWords(FileProblem problem, Access access) {
  switch (problem) {
    case FileProblem::None:
      break;
    case FileProblem::Missing:
      return QStringLiteral("такого файла нет");
    case FileProblem::MissingFolder:
      return QStringLiteral("нет папки, в которой он должен лежать");
    case FileProblem::IsFolder:
      return QStringLiteral("это папка, а не файл");
    case FileProblem::NotRegular:
      return QStringLiteral("это не обычный файл");
    case FileProblem::NotAllowed:
      return access == Access::Read ? QStringLiteral("нет прав на чтение этого файла")
                                    : QStringLiteral("нет прав на запись в этот файл или папку");
    case FileProblem::NoSpace:
      return QStringLiteral("на диске не хватило места");
    case FileProblem::Other:
      break;
  }
  return access == Access::Read ? QStringLiteral("ошибка чтения") : QStringLiteral("ошибка записи");
}

// Why a file that was read is not a map, as the end of a sentence; empty for a loaded file.
QString ContentWords(LoadResult result) {
  switch (result) {
    case LoadResult::WrongSize:
      return QStringLiteral("его размер не %1 байт").arg(static_cast<qulonglong>(kMapFileSize));
    case LoadResult::BadCellState:
      return QStringLiteral("в карте есть клетка в неизвестном состоянии");
    case LoadResult::OpenRing:
      return QStringLiteral("внешний ряд клеток карты не сплошная стена");
    case LoadResult::BadTarget:
      return QStringLiteral("цель лежит вне карты");
    case LoadResult::Loaded:
    case LoadResult::NotOpened:
      break;
  }
  return {};
}

}  // namespace

QString SavedText() {
  return QStringLiteral("Saved OK");
}

QString SavedCaption() {
  return QStringLiteral("Save");
}

QString FileErrorCaption() {
  return QStringLiteral("Error");
}

QString LoadFailureText(const LoadOutcome& outcome, const QString& path) {
  if (outcome.Result == LoadResult::Loaded) return {};
  if (outcome.Result == LoadResult::NotOpened) {
    return QStringLiteral("Не удалось открыть %1: %2.")
        .arg(path, ProblemWords(outcome.Problem, Access::Read));
  }
  return QStringLiteral("Файл %1 не загружен: %2.").arg(path, ContentWords(outcome.Result));
}

QString SaveFailureText(const SaveOutcome& outcome, const QString& path) {
  const QString why = ProblemWords(outcome.Problem, Access::Write);
  switch (outcome.Result) {
    case SaveResult::Saved:
      break;
    case SaveResult::NotOpened:
      return QStringLiteral("Не удалось сохранить карту в %1: %2.").arg(path, why);
    case SaveResult::Failed:
      return QStringLiteral("Не удалось записать %1: %2. Прежний файл не тронут.").arg(path, why);
  }
  return {};
}

QString ReplaceQuestionText(const LoadOutcome& inspected, const QString& path) {
  const QString why = inspected.Result == LoadResult::NotOpened
                          ? ProblemWords(inspected.Problem, Access::Read)
                          : ContentWords(inspected.Result);
  return QStringLiteral(
             "Файл %1 уже есть, но это не карта (%2). Заменить его картой? Всё, что в нём было, "
             "пропадёт.")
      .arg(path, why);
}

QString ReplaceQuestionCaption() {
  return SavedCaption();
}

QString ReplaceAnswer() {
  return QStringLiteral("Заменить");
}

QString KeepAnswer() {
  return QStringLiteral("Не сохранять");
}

}  // namespace contournav
