// The texts that only the page shows, marked for lupdate so that the translation file keeps them
// beside the window's texts; at build time the page's texts.js is made from that file, and the
// page looks every text up by its context and Russian source, as written here. The faces' shared
// translation (translations/translations.cmake) lists this file as a source for lupdate only: it
// is never compiled, and the page's JavaScript, which lupdate cannot parse, says each text again
// by its source.
static const char* const kPageTexts[] = {
    // The examples' list, before an example is picked.
    QT_TRANSLATE_NOOP("contournav::Page", "Пример карты…"),
    // The switch beside the map: what a left click, a tap or a pen sets in move mode.
    QT_TRANSLATE_NOOP("contournav::Page", "ЛКМ и касание:"),
    QT_TRANSLATE_NOOP("contournav::Page", "старт"),
    QT_TRANSLATE_NOOP("contournav::Page", "цель"),
    // Beside it on a device without a mouse: what a finger does in move mode.
    QT_TRANSLATE_NOOP("contournav::Page", "Касание: старт, долгое касание: цель"),
    // Save As: the name the user types.
    QT_TRANSLATE_NOOP("contournav::Page", "Имя файла карты:"),
    QT_TRANSLATE_NOOP("contournav::Page", "Отмена"),
    // Under the name: the file's name as the download will have it.
    QT_TRANSLATE_NOOP("contournav::Page", "Имя файла будет: %1"),
    // The line under the map while the page starts, or why it could not.
    QT_TRANSLATE_NOOP("contournav::Page", "Загрузка…"),
    QT_TRANSLATE_NOOP("contournav::Page",
                      "Страница открыта с диска, а браузер не загружает её модули из файлов. "
                      "Запустите scripts/web.sh и откройте адрес, который он напечатает."),
    QT_TRANSLATE_NOOP("contournav::Page", "Страница не загрузилась: %1"),
    // Save: what the page knows once the file is handed to the browser.
    QT_TRANSLATE_NOOP("contournav::Page",
                      "Карта передана браузеру как файл %1. Браузер кладёт его в папку загрузок "
                      "или спрашивает, куда его сохранить: проверьте загрузки."),
    // The line under the map while the browser refuses to keep the map in its storage.
    QT_TRANSLATE_NOOP("contournav::Page",
                      "Браузер не даёт странице хранить карту: после перезагрузки или закрытия "
                      "страницы её здесь не будет. Чтобы её не потерять, сохраните её в файл "
                      "(Save)."),
    // A file dropped in move mode, on the line under the map.
    QT_TRANSLATE_NOOP("contournav::Page",
                      "В режиме «Ходим» файл карты не загружается: выберите «Рисуем» и "
                      "перетащите файл снова."),
    // A file that is neither a map file nor a benchmark map, and a benchmark map the importer
    // could not make a map of.
    QT_TRANSLATE_NOOP("contournav::Page",
                      "Файл %1 — не карта: ни файл карты (.dat, ровно %2 байт), ни карта "
                      "бенчмарка (.map, текст, который начинается с «type»). Откройте файл карты, "
                      "сохранённый этой программой, или карту бенчмарка."),
    QT_TRANSLATE_NOOP("contournav::Page",
                      "при этих настройках карта не получилась: выберите другой масштаб, долю "
                      "проходимых клеток или часть карты"),
    // The import box's fields of the source's part, by their accessible names.
    QT_TRANSLATE_NOOP("contournav::Page", "ширина"),
    QT_TRANSLATE_NOOP("contournav::Page", "высота"),
    // The page's Help, and the first steps shown on a first visit and again from Help.
    QT_TRANSLATE_NOOP("contournav::Page", "Справка"),
    QT_TRANSLATE_NOOP("contournav::Page", "Первые шаги"),
    QT_TRANSLATE_NOOP("contournav::Page", "Назад"),
    QT_TRANSLATE_NOOP("contournav::Page", "Дальше"),
    QT_TRANSLATE_NOOP("contournav::Page", "Готово"),
    QT_TRANSLATE_NOOP("contournav::Page", "Пропустить"),
    QT_TRANSLATE_NOOP("contournav::Page",
                      "1. Нарисуйте свободное место: выберите «Рисуем» и «Пространство» и ведите "
                      "по карте левой кнопкой (или пальцем)."),
    QT_TRANSLATE_NOOP("contournav::Page",
                      "2. Нажмите «Ходим»: программа проверит карту и обойдёт границу."),
    QT_TRANSLATE_NOOP("contournav::Page",
                      "3. Правая кнопка (или долгое касание) ставит цель — красный крест."),
    QT_TRANSLATE_NOOP("contournav::Page",
                      "4. Левая кнопка (или касание) ставит старт: дорога пройдёт от него к цели "
                      "точка за точкой."),
    // The route player's sliders, by their accessible names.
    QT_TRANSLATE_NOOP("contournav::Page", "Шаг дороги"),
    QT_TRANSLATE_NOOP("contournav::Page", "Скорость"),
    // The map's accessible name.
    QT_TRANSLATE_NOOP("contournav::Page",
                      "Карта. Рисуем: левая кнопка, перо или палец рисуют кистью. Ходим: ЛКМ или "
                      "касание ставит старт, ПКМ или долгое касание — цель."),
    // The window's menu entries the page names, without the access keys the menus give them.
    QT_TRANSLATE_NOOP("contournav::MainWindow", "Примеры"),
    QT_TRANSLATE_NOOP("contournav::MainWindow", "Язык"),
    QT_TRANSLATE_NOOP("contournav::MainWindow", "Сохранить"),
    QT_TRANSLATE_NOOP("contournav::MainWindow", "Сохранить как…"),
};
