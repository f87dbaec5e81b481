/*
 * Keeps the help as a fixed table of rich-text source paragraphs and hands them out paired with
 * their translation context. Nothing is translated here: the caller gets context and source text
 * and looks the translation up itself.
 */
#include "phrases/help_texts.h"

#include <array>
#include <iterator>

#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// Has to equal the context literal written in each QT_TRANSLATE_NOOP below. The macro needs a
// literal for the text extraction, so the name is repeated there; if the two differ, the lookup
// finds no translation.
constexpr const char* kHelpContext = "contournav::MainWindow";

// The order here is the order shown. The last entry leaves its <p> open for the legend, so a new
// paragraph goes before it and closes its own tag. Changing a source text also changes the key by
// which its translation is found.
constexpr const char* kParagraphs[] = {
    QT_TRANSLATE_NOOP(
        "contournav::MainWindow",
        "<p><b>Рисуем</b>: левая кнопка мыши над картой рисует кистью, пока её держат. "
        "«Стены» рисует стены, «Пространство» — свободное место; «Размер кисти» от 1 до 11 "
        "клеток. «Новая карта» оставляет одни стены. Внешний ряд клеток всегда стена.</p>"),
    QT_TRANSLATE_NOOP(
        "contournav::MainWindow",
        "<p><b>Ходим</b>: карта проверяется и готовится к ходьбе. ПКМ (правая кнопка) ставит "
        "цель, ЛКМ (левая кнопка) — старт: маршрут рисуется точками и его длина сообщается. "
        "«Комментарий» включает сообщение о маршруте, «Показ. срезы» рисует срезы, к которым "
        "идёт маршрут. С «Анализ?» ЛКМ никуда не ходит, а показывает, что видит место.</p>"),
    QT_TRANSLATE_NOOP(
        "contournav::MainWindow",
        "<p><b>Save</b> и <b>Load</b> сохраняют карту в файл, имя которого на кнопках, и "
        "читают её оттуда. Файл карты (.dat) или карту бенчмарка (.map) можно перетащить в "
        "окно.</p>"),
    QT_TRANSLATE_NOOP(
        "contournav::MainWindow",
        "<p><b>Клавиши</b>: Ctrl+Z отменяет штрих, «Новую карту» или загрузку; Ctrl+Shift+Z "
        "или Ctrl+Y повторяет. Ctrl+N начинает новую карту без имени, Ctrl+O открывает карту, "
        "Ctrl+S сохраняет, Ctrl+Shift+S сохраняет под другим именем, Ctrl+Q закрывает окно. F6 "
        "открывает и закрывает "
        "проигрыватель дороги, F1 показывает эту справку. В меню буква с подчёркиванием "
        "вместе с Alt выбирает пункт; недавние файлы выбираются цифрами 1…9 и 0.</p>"),
    QT_TRANSLATE_NOOP(
        "contournav::MainWindow",
        "<p><b>Проигрыватель дороги</b> (F6): пока он открыт, в него попадает каждая "
        "пройденная дорога. Пробел — пуск и пауза; ← и → — шаг назад и вперёд; Home и End — "
        "первый и последний шаг; Page Up и Page Down («« смена» и «смена »») — начало "
        "предыдущего и следующего отрезка с одним видом решения. Клавиши действуют и над "
        "картой; ползунок, флажок или кнопка с фокусом оставляют себе свои клавиши. Ползунок "
        "ведёт к любому шагу, второй задаёт скорость; «Кратчайшая дорога» "
        "рисует под дорогой кратчайшую дорогу от её старта.</p>"),
    QT_TRANSLATE_NOOP(
        "contournav::MainWindow",
        "<p><b>Гонка</b>: «Соперник» в проигрывателе (или R) выбирает Bug0, Bug1 или Bug2. "
        "Тогда каждая дорога идёт вместе с ним от того же старта, шаг в шаг: его след "
        "рисуется поверх дороги своим цветом, под ними — кратчайшая дорога, а кто пришёл "
        "первым, ждёт у цели. Панель говорит длину каждого, дошёл ли он, во сколько раз он "
        "длиннее кратчайшей, а для Bug1 и Bug2 — их границу и где обе дороги стоят против "
        "неё.</p>"),
    QT_TRANSLATE_NOOP("contournav::MainWindow", "<p><b>Цвета дороги и отметки проигрывателя</b>:"),
};

}  // namespace

// The span views a static array, so it stays valid after the call and the caller has nothing to
// free.
std::span<const OutcomeText> HelpParagraphs() {
  // Built on the first call and reused afterwards; the language makes this initialisation safe
  // between threads. The array takes its size from kParagraphs, so a new paragraph needs no count
  // changed.
  static const auto paragraphs = [] {
    std::array<OutcomeText, std::size(kParagraphs)> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = {kHelpContext, kParagraphs[i]};
    return texts;
  }();
  return paragraphs;
}

// The caption is kept apart from the paragraphs, so showing them in a loop does not print it.
OutcomeText HelpCaption() {
  return {kHelpContext, QT_TRANSLATE_NOOP("contournav::MainWindow", "Мышь и клавиши")};
}

}  // namespace contournav
