/*
 * Chooses the source text for an outcome that the session reports: a finished walk, the check
 * before move mode, or a map file that was read and refused. The functions only select constant
 * texts and fill nothing in, so places such as %1 reach the caller as they are, to be filled after
 * translation. The refusal of a file is told by two texts, one set inside the other.
 */
#include "phrases/outcome_texts.h"

#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// The contexts the window's classes tell these in (their other texts are there too).
constexpr const char* kEditorContext = "contournav::MapEditor";
constexpr const char* kFileContext = "contournav::FileMessages";

}  // namespace

// Only the text for Found has a place; the other two are complete as they stand.
OutcomeText RouteReportText(RouteReport report) {
  switch (report) {
    case RouteReport::Found:
      return {kEditorContext,
              QT_TRANSLATE_NOOP("contournav::MapEditor", "Нашёл дорогу! Длина = %1 пикселей")};
    case RouteReport::NoRoad:
      return {kEditorContext,
              QT_TRANSLATE_NOOP("contournav::MapEditor", "Не вижу дороги, товарисч...")};
    // GaveUp leaves the switch for the return below it, which also gives a value outside the enum
    // a text. Without a default label, a compiler can warn when a new report has no case.
    case RouteReport::GaveUp:
      break;
  }
  return {kEditorContext,
          QT_TRANSLATE_NOOP("contournav::MapEditor", "Дорога есть, но не нашёл. Сдаюсь! :(")};
}

OutcomeText RouteReportCaption() {
  return {kEditorContext, QT_TRANSLATE_NOOP("contournav::MapEditor",
                                            "Комментарий (уберите галочку, шоб не выскакивал)")};
}

OutcomeText ConnectivityText(Connectivity check) {
  switch (check) {
    case Connectivity::Passes:
      return {kEditorContext, QT_TRANSLATE_NOOP("contournav::MapEditor", "Длина контура: %1")};
    case Connectivity::AllWalls:
      return {kEditorContext, QT_TRANSLATE_NOOP("contournav::MapEditor",
                                                "Сплошные стены, нет пустого пространства!")};
    // The refusal is the fall-through answer, so an unexpected value is never told as a pass.
    case Connectivity::NotSimplyConnected:
      break;
  }
  return {kEditorContext,
          QT_TRANSLATE_NOOP("contournav::MapEditor", "Пустое пространство не односвязно!")};
}

OutcomeText PrecalculatedCaption() {
  return {kEditorContext, QT_TRANSLATE_NOOP("contournav::MapEditor", "Предрасчёты сделаны!")};
}

OutcomeText NotSimplyConnectedHelp() {
  return {kEditorContext,
          QT_TRANSLATE_NOOP("contournav::MapEditor",
                            "Каждая стена должна касаться внешнего кольца стен, а пустое "
                            "пространство должно быть одним куском. Стена, стоящая отдельно "
                            "посреди пустого пространства, — это остров. Клетки, до которых не "
                            "дошла заливка, обведены на карте: соедините их с остальными или "
                            "сотрите.")};
}

// The full stop after %2 belongs to this sentence, which is why the reasons in LoadContentText
// start in lower case and end without one.
OutcomeText LoadRefusalText() {
  return {kFileContext, QT_TRANSLATE_NOOP("contournav::FileMessages", "Файл %1 не загружен: %2.")};
}

// The WrongSize reason has a %1 of its own, the size in bytes. Fill it before the reason goes into
// %2 of LoadRefusalText: FillPlaces does not look inside a filler, so a %1 left there would be
// shown as it is.
OutcomeText LoadContentText(LoadResult result) {
  switch (result) {
    case LoadResult::WrongSize:
      return {kFileContext, QT_TRANSLATE_NOOP("contournav::FileMessages", "его размер не %1 байт")};
    case LoadResult::BadCellState:
      return {kFileContext, QT_TRANSLATE_NOOP("contournav::FileMessages",
                                              "в карте есть клетка в неизвестном состоянии")};
    case LoadResult::OpenRing:
      return {kFileContext, QT_TRANSLATE_NOOP("contournav::FileMessages",
                                              "внешний ряд клеток карты не сплошная стена")};
    case LoadResult::BadTarget:
      return {kFileContext, QT_TRANSLATE_NOOP("contournav::FileMessages", "цель лежит вне карты")};
    // Neither result blames the file's content: one has no error, the other never got as far as
    // reading.
    case LoadResult::Loaded:
    case LoadResult::NotOpened:
      break;
  }
  // Both members are empty strings here, not null, so a caller can test or print them directly.
  return {};
}

}  // namespace contournav
