#include "ui/file_messages.h"

#include <QCoreApplication>

namespace contournav {
namespace {

// The texts in the current language (Russian, the source, unless English is installed).
QString Tr(const char* text) {
  return QCoreApplication::translate("contournav::FileMessages", text);
}

enum class Access { Read, Write };

// Why the system refused the file, as the end of a sentence.
QString ProblemWords(FileProblem problem, Access access) {
  switch (problem) {
    case FileProblem::None:
      break;
    case FileProblem::Missing:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "такого файла нет"));
    case FileProblem::MissingFolder:
      return Tr(
          QT_TRANSLATE_NOOP("contournav::FileMessages", "нет папки, в которой он должен лежать"));
    case FileProblem::IsFolder:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "это папка, а не файл"));
    case FileProblem::NotRegular:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "это не обычный файл"));
    case FileProblem::NotAllowed:
      return access == Access::Read
                 ? Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                        "нет прав на чтение этого файла"))
                 : Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                        "нет прав на запись в этот файл или папку"));
    case FileProblem::NoSpace:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "на диске не хватило места"));
    case FileProblem::Other:
      break;
  }
  return access == Access::Read
             ? Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "ошибка чтения"))
             : Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "ошибка записи"));
}

// Why a file that was read is not a map, as the end of a sentence; empty for a loaded file.
QString ContentWords(LoadResult result) {
  switch (result) {
    case LoadResult::WrongSize:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "его размер не %1 байт"))
          .arg(static_cast<qulonglong>(kMapFileSize));
    case LoadResult::BadCellState:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                  "в карте есть клетка в неизвестном состоянии"));
    case LoadResult::OpenRing:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                  "внешний ряд клеток карты не сплошная стена"));
    case LoadResult::BadTarget:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "цель лежит вне карты"));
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
    return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "Не удалось открыть %1: %2."))
        .arg(path, ProblemWords(outcome.Problem, Access::Read));
  }
  return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "Файл %1 не загружен: %2."))
      .arg(path, ContentWords(outcome.Result));
}

QString SaveFailureText(const SaveOutcome& outcome, const QString& path) {
  const QString why = ProblemWords(outcome.Problem, Access::Write);
  switch (outcome.Result) {
    case SaveResult::Saved:
      break;
    case SaveResult::NotOpened:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                  "Не удалось сохранить карту в %1: %2."))
          .arg(path, why);
    case SaveResult::Failed:
      return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                  "Не удалось записать %1: %2. Прежний файл не тронут."))
          .arg(path, why);
  }
  return {};
}

QString ReplaceQuestionText(const LoadOutcome& inspected, const QString& path) {
  if (inspected.Result == LoadResult::NotOpened) {
    // Nothing of it was read: whether it holds a map is not known.
    return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages",
                                "Файл %1 уже есть, но его не удалось прочитать (%2). Заменить "
                                "его картой? Всё, что в нём было, пропадёт."))
        .arg(path, ProblemWords(inspected.Problem, Access::Read));
  }
  const QString why = ContentWords(inspected.Result);
  return Tr(QT_TRANSLATE_NOOP(
                "contournav::FileMessages",
                "Файл %1 уже есть, но это не карта (%2). Заменить его картой? Всё, что в нём было, "
                "пропадёт."))
      .arg(path, why);
}

QString ReplaceQuestionCaption() {
  return SavedCaption();
}

QString ReplaceAnswer() {
  return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "Заменить"));
}

QString KeepAnswer() {
  return Tr(QT_TRANSLATE_NOOP("contournav::FileMessages", "Не сохранять"));
}

}  // namespace contournav
