/*
 * Keeps the help list of the map's keys as a constant table of Russian source texts and hands it
 * out without building anything at run time. A row pairs the keys with the words that follow them
 * in a sentence, and a face translates both and shows them under the heading.
 */
#include "phrases/map_keys.h"

#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// This constant travels with each text at run time, while lupdate reads the literal in the mark;
// the two must stay equal, or the lookup misses the translation.
constexpr const char* kContext = "contournav::MapKeys";

// The keys are source texts too, so a translation can rename a key such as «Пробел».
constexpr MapKeyHelp kMapKeys[] = {
    {{kContext, QT_TRANSLATE_NOOP("contournav::MapKeys", "Tab")},
     {kContext, QT_TRANSLATE_NOOP("contournav::MapKeys",
                                  "доходит до карты; на ней появляется курсор — рамка клетки")}},
    {{kContext, QT_TRANSLATE_NOOP("contournav::MapKeys", "← → ↑ ↓")},
     {kContext, QT_TRANSLATE_NOOP("contournav::MapKeys",
                                  "двигают курсор на клетку; пока проигрыватель держит дорогу, "
                                  "← и → — его шаги, а курсор двигают Shift и стрелка")}},
    {{kContext, QT_TRANSLATE_NOOP("contournav::MapKeys", "Пробел")},
     {kContext, QT_TRANSLATE_NOOP("contournav::MapKeys",
                                  "в режиме «Рисуем» рисует кистью в клетке курсора; пока его "
                                  "держат, кисть рисует вслед за курсором")}},
    {{kContext, QT_TRANSLATE_NOOP("contournav::MapKeys", "Enter")},
     {kContext, QT_TRANSLATE_NOOP("contournav::MapKeys",
                                  "в режиме «Ходим» — старт из клетки курсора, как ЛКМ (с "
                                  "«Анализ?» — анализ места)")}},
    {{kContext, QT_TRANSLATE_NOOP("contournav::MapKeys", "Shift+Enter")},
     {kContext, QT_TRANSLATE_NOOP("contournav::MapKeys",
                                  "в режиме «Ходим» ставит цель в клетку курсора, как ПКМ")}},
};

}  // namespace

OutcomeText MapKeysTitle() {
  return {kContext, QT_TRANSLATE_NOOP("contournav::MapKeys", "Карта с клавиатуры")};
}

// The span views the static table, so it stays valid after the call, and its length follows the
// rows.
std::span<const MapKeyHelp> MapKeys() {
  return kMapKeys;
}

}  // namespace contournav
