/*
 * Turns the outcomes of loads and saves into the sentences and captions the document commands pass
 * to Dialogs. Inner helpers reduce a FileProblem or a LoadResult to a sentence ending, and the
 * public functions set that ending and the path into a full sentence. No state is kept and no box
 * is shown from here. The wording for refused content comes from the shared phrases through
 * OutcomeWords.
 */
#include "ui/file_messages.h"

#include <QCoreApplication>

#include "phrases/outcome_texts.h"
#include "ui/phrase_text.h"

namespace contournav {
namespace {

// The texts' translation context; they are in the current language (Russian, the source, unless
// English is installed).
struct FileMessages {
  Q_DECLARE_TR_FUNCTIONS(contournav::FileMessages)
};

// Matters only for NotAllowed and for the general words at the end of ProblemWords; the other
// problems read the same for a load and a save.
enum class Access { Read, Write };

// Why the system refused the file, as the end of a sentence.
QString ProblemWords(FileProblem problem, Access access) {
  // None and Other leave the switch for the general words below, so the sentence that takes them
  // never ends without a reason.
  switch (problem) {
    case FileProblem::None:
      break;
    case FileProblem::Missing:
      return FileMessages::tr("такого файла нет");
    case FileProblem::MissingFolder:
      return FileMessages::tr("нет папки, в которой он должен лежать");
    case FileProblem::IsFolder:
      return FileMessages::tr("это папка, а не файл");
    case FileProblem::NotRegular:
      return FileMessages::tr("это не обычный файл");
    case FileProblem::NotAllowed:
      return access == Access::Read ? FileMessages::tr("нет прав на чтение этого файла")
                                    : FileMessages::tr("нет прав на запись в этот файл или папку");
    case FileProblem::NoSpace:
      return FileMessages::tr("на диске не хватило места");
    case FileProblem::TooLarge:
      return FileMessages::tr("файл слишком большой");
    case FileProblem::Other:
      break;
  }
  return access == Access::Read ? FileMessages::tr("ошибка чтения")
                                : FileMessages::tr("ошибка записи");
}

// Why a file that was read is not a map, as the end of a sentence; empty for a loaded file.
QString ContentWords(LoadResult result) {
  const QString words = OutcomeWords(LoadContentText(result));
  // Only the WrongSize phrase gets a number, the size a map file must have; the cast settles which
  // overload of arg is called.
  return result == LoadResult::WrongSize ? words.arg(static_cast<qulonglong>(kMapFileSize)) : words;
}

}  // namespace

QString SavedText() {
  return FileMessages::tr("Карта сохранена.");
}

QString SavedCaption() {
  return FileMessages::tr("Сохранение");
}

QString FileErrorCaption() {
  return FileMessages::tr("Ошибка");
}

QString ReadProblemWords(FileProblem problem) {
  return ProblemWords(problem, Access::Read);
}

QString LoadFailureText(const LoadOutcome& outcome, const QString& path) {
  if (outcome.Result == LoadResult::Loaded) return {};
  if (outcome.Result == LoadResult::NotOpened) {
    // Both values go into one arg call: with a chained call, a file named "a%2.dat" would have the
    // reason put inside its name.
    return FileMessages::tr("Не удалось открыть %1: %2.")
        .arg(path, ProblemWords(outcome.Problem, Access::Read));
  }
  return OutcomeWords(LoadRefusalText()).arg(path, ContentWords(outcome.Result));
}

QString SaveFailureText(const SaveOutcome& outcome, const QString& path) {
  // Worked out for a saved file too, where it is dropped: Saved leaves the switch and gives the
  // empty text.
  const QString why = ProblemWords(outcome.Problem, Access::Write);
  switch (outcome.Result) {
    case SaveResult::Saved:
      break;
    case SaveResult::NotOpened:
      return FileMessages::tr("Не удалось сохранить карту в %1: %2.").arg(path, why);
    case SaveResult::Failed:
      return FileMessages::tr("Не удалось записать %1: %2. Прежний файл не тронут.").arg(path, why);
  }
  return {};
}

QString ReplaceQuestionText(const LoadOutcome& inspected, const QString& path) {
  if (inspected.Result == LoadResult::NotOpened) {
    // Nothing of it was read: whether it holds a map is not known.
    return FileMessages::tr(
               "Файл %1 уже есть, но его не удалось прочитать (%2). Заменить его картой? Всё, что "
               "в нём было, пропадёт.")
        .arg(path, ProblemWords(inspected.Problem, Access::Read));
  }
  const QString why = ContentWords(inspected.Result);
  return FileMessages::tr(
             "Файл %1 уже есть, но это не карта (%2). Заменить его картой? Всё, что в нём было, "
             "пропадёт.")
      .arg(path, why);
}

QString ReplaceQuestionCaption() {
  // Shared with the box after a save, so a change to SavedCaption also changes this question.
  return SavedCaption();
}

QString ReplaceAnswer() {
  return FileMessages::tr("Заменить");
}

// As the answer to the replace question it becomes Reply::Cancel, so Save returns false and writes
// nothing.
QString KeepAnswer() {
  return FileMessages::tr("Не сохранять");
}

QString ChangedOnDiskQuestionText(const QString& path) {
  return FileMessages::tr(
             "Файл %1 изменился на диске после того, как карта была открыта или сохранена: его "
             "записала другая программа или другое окно. Заменить его этой картой? Всё, что в нём "
             "записано теперь, пропадёт.")
      .arg(path);
}

QString ChangedOnDiskQuestionCaption() {
  return SavedCaption();
}

QString SaveElsewhereAnswer() {
  return FileMessages::tr("Сохранить как…");
}

}  // namespace contournav
