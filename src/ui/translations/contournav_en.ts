<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>contournav::MainWindow</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>New map</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Импорт карты бенчмарка…</source>
        <translation>Import benchmark map…</translation>
    </message>
    <message>
        <source>Экспорт картинки</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Карта…</source>
        <translation>Map…</translation>
    </message>
    <message>
        <source>Всё окно…</source>
        <translation>Whole client area…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Мышь и клавиши</source>
        <translation>Mouse and keys</translation>
    </message>
    <message>
        <source>О программе ContourNav</source>
        <translation>About ContourNav</translation>
    </message>
    <message>
        <source>Карты бенчмарков Moving AI (*.map);;Все файлы (*)</source>
        <translation>Moving AI benchmark maps (*.map);;All files (*)</translation>
    </message>
    <message>
        <source>Карты ContourNav (*.dat);;Все файлы (*)</source>
        <translation>ContourNav maps (*.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть карту</source>
        <translation>Open map</translation>
    </message>
    <message>
        <source>Файла %1 больше нет.</source>
        <translation>The file %1 is no longer there.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сохранить карту как</source>
        <translation>Save map as</translation>
    </message>
    <message>
        <source>Импорт карты бенчмарка</source>
        <translation>Import benchmark map</translation>
    </message>
    <message>
        <source>Карта %1 не импортирована: %2</source>
        <translation>Map %1 not imported: %2</translation>
    </message>
    <message>
        <source>Не удалось записать картинку в %1.</source>
        <translation>Could not write the picture to %1.</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Рисуем&lt;/b&gt;: левая кнопка мыши над картой рисует кистью, пока её держат. «Стены» рисует стены, «Пространство» — свободное место; «Размер кисти» от 1 до 11 клеток. «Новая карта» оставляет одни стены. Внешний ряд клеток всегда стена.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ходим&lt;/b&gt;: карта проверяется и готовится к ходьбе. ПКМ (правая кнопка) ставит цель, ЛКМ (левая кнопка) — старт: маршрут рисуется точками и его длина сообщается. «Комментарий» включает сообщение о маршруте, «Показ. срезы» рисует срезы, к которым идёт маршрут. С «Анализ?» ЛКМ никуда не ходит, а показывает, что видит место.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; и &lt;b&gt;Load&lt;/b&gt; сохраняют карту в файл, имя которого на кнопках, и читают её оттуда.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Клавиши&lt;/b&gt;: Ctrl+Z отменяет штрих, «Новую карту» или загрузку; Ctrl+Shift+Z или Ctrl+Y повторяет. Ctrl+O открывает карту, Ctrl+S сохраняет, Ctrl+Shift+S сохраняет под другим именем, Ctrl+Q закрывает окно. Файл карты (.dat) или карту бенчмарка (.map) можно перетащить в окно.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Draw&lt;/b&gt;: the left mouse button held over the map paints with the brush. “Walls” paints walls, “Space” free space; “Brush size” is 1 to 11 cells. “New map” leaves walls only. The outer ring of cells is always wall.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Move&lt;/b&gt;: the map is checked and prepared for walking. The right button sets the target, the left button the start: the route is drawn dot by dot and its length reported. “Report” turns the route report on, “Show slices” draws the slices the route heads for. With “Analyse?” the left button walks nowhere and shows what the place sees.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Load&lt;/b&gt; keep the map in the file named on the buttons and read it back.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys&lt;/b&gt;: Ctrl+Z takes back a stroke, a “New map” or a load; Ctrl+Shift+Z or Ctrl+Y does it again. Ctrl+O opens a map, Ctrl+S saves, Ctrl+Shift+S saves under another name, Ctrl+Q closes the window. A map file (.dat) or a benchmark map (.map) can be dropped on the window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;ContourNav %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Демонстрация алгоритма навигации по сетке: на карте 68 × 68 клеток граница свободной области обходится по контуру, каждая её точка получает угол, и маршрут строится шаг за шагом сравнением углов контура.&lt;/p&gt;&lt;p&gt;(ɔ) ContourNav: копилефт.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ContourNav %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A demonstration of a grid navigation algorithm: on a map of 68 × 68 cells the boundary of the free area is walked along its contour, every point of it gets an angle, and a route is built step by step by comparing contour angles.&lt;/p&gt;&lt;p&gt;(ɔ) ContourNav: copyleft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Комната</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Колонны (есть петли)</source>
        <translation>Pillars (some walks loop)</translation>
    </message>
    <message>
        <source>Гребёнка</source>
        <translation>Comb</translation>
    </message>
    <message>
        <source>Спираль</source>
        <translation>Spiral</translation>
    </message>
</context>
<context>
    <name>contournav::MapEditor</name>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Проигрыватель дороги</source>
        <translation>Route player</translation>
    </message>
    <message>
        <source>Что делаем:</source>
        <translation>What to do:</translation>
    </message>
    <message>
        <source>Рисуем</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>А что рисуем-то?</source>
        <translation>Paint what?</translation>
    </message>
    <message>
        <source>Стены</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Пространство</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Размер кисти:</source>
        <translation>Brush size:</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>New map</translation>
    </message>
    <message>
        <source>Ходим</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>ПКМ = цель</source>
        <translation>Right = target</translation>
    </message>
    <message>
        <source>Показ. срезы</source>
        <translation>Show slices</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Анализ?</source>
        <translation>Analyse?</translation>
    </message>
    <message>
        <source>(т. е. никуда не ходим,</source>
        <translation>(that is, no walking,</translation>
    </message>
    <message>
        <source>просто анализируем</source>
        <translation>just analyse</translation>
    </message>
    <message>
        <source>кликнутое место)</source>
        <translation>the clicked place)</translation>
    </message>
    <message>
        <source>ЛКМ = анализ места</source>
        <translation>Left = analyse place</translation>
    </message>
    <message>
        <source>ЛКМ = старт</source>
        <translation>Left = start</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Демонстрация нового прогрессивного алгоритма нафигации, фаза I (односвязность области перемещения)</source>
        <translation>Demonstration of a new progressive navigation algorithm, phase I (simply connected area of movement)</translation>
    </message>
    <message>
        <source>Угол: %1/65535</source>
        <translation>Angle: %1/65535</translation>
    </message>
    <message>
        <source>Угол неопределим</source>
        <translation>Angle undefined</translation>
    </message>
    <message>
        <source>Нашёл дорогу! Длина = %1 пикселей</source>
        <translation>Found a route! Length = %1 pixels</translation>
    </message>
    <message>
        <source>Не вижу дороги, товарисч...</source>
        <translation>I see no route, comrade...</translation>
    </message>
    <message>
        <source>Дорога есть, но не нашёл. Сдаюсь! :(</source>
        <translation>There is a route, but I did not find it. I give up! :(</translation>
    </message>
    <message>
        <source>Комментарий (уберите галочку, шоб не выскакивал)</source>
        <translation>Report (untick the box to stop it popping up)</translation>
    </message>
    <message>
        <source>На карте есть несохранённые изменения. Сохранить их в %1?</source>
        <translation>The map has unsaved changes. Save them to %1?</translation>
    </message>
    <message>
        <source>Несохранённые изменения</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Длина контура: %1</source>
        <translation>Contour length: %1</translation>
    </message>
    <message>
        <source>Предрасчёты сделаны!</source>
        <translation>Pre-calculation done!</translation>
    </message>
    <message>
        <source>Сплошные стены, нет пустого пространства!</source>
        <translation>Walls only, no free space!</translation>
    </message>
    <message>
        <source>Пустое пространство не односвязно!</source>
        <translation>The free space is not simply connected!</translation>
    </message>
</context>
<context>
    <name>contournav::FileMessages</name>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>нет папки, в которой он должен лежать</source>
        <translation>the folder it should be in does not exist</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>нет прав на чтение этого файла</source>
        <translation>no permission to read this file</translation>
    </message>
    <message>
        <source>нет прав на запись в этот файл или папку</source>
        <translation>no permission to write this file or folder</translation>
    </message>
    <message>
        <source>на диске не хватило места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>его размер не %1 байт</source>
        <translation>its size is not %1 bytes</translation>
    </message>
    <message>
        <source>в карте есть клетка в неизвестном состоянии</source>
        <translation>the map has a cell in an unknown state</translation>
    </message>
    <message>
        <source>внешний ряд клеток карты не сплошная стена</source>
        <translation>the outer ring of cells is not solid wall</translation>
    </message>
    <message>
        <source>цель лежит вне карты</source>
        <translation>the target lies outside the map</translation>
    </message>
    <message>
        <source>Не удалось открыть %1: %2.</source>
        <translation>Could not open %1: %2.</translation>
    </message>
    <message>
        <source>Файл %1 не загружен: %2.</source>
        <translation>File %1 not loaded: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить карту в %1: %2.</source>
        <translation>Could not save the map to %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать %1: %2. Прежний файл не тронут.</source>
        <translation>Could not write %1: %2. The earlier file is untouched.</translation>
    </message>
    <message>
        <source>Файл %1 уже есть, но его не удалось прочитать (%2). Заменить его картой? Всё, что в нём было, пропадёт.</source>
        <translation>The file %1 exists but could not be read (%2). Replace it with the map? Everything in it will be lost.</translation>
    </message>
    <message>
        <source>Файл %1 уже есть, но это не карта (%2). Заменить его картой? Всё, что в нём было, пропадёт.</source>
        <translation>The file %1 exists but is not a map (%2). Replace it with the map? Everything in it will be lost.</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Do not save</translation>
    </message>
</context>
<context>
    <name>contournav::ImportDialog</name>
    <message>
        <source>Импорт карты</source>
        <translation>Import map</translation>
    </message>
    <message>
        <source>подобрать</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>Масштаб, во сколько раз:</source>
        <translation>Scale factor:</translation>
    </message>
    <message>
        <source>увеличить, а не уменьшить</source>
        <translation>enlarge instead of shrink</translation>
    </message>
    <message>
        <source>Доля проходимых клеток для свободной:</source>
        <translation>Passable share for a free cell:</translation>
    </message>
    <message>
        <source>вся</source>
        <translation>whole</translation>
    </message>
    <message>
        <source>Часть карты (x, y, ширина, высота):</source>
        <translation>Part of the map (x, y, width, height):</translation>
    </message>
</context>
<context>
    <name>contournav::RoutePlayerPanel</name>
    <message>
        <source>К началу (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Шаг назад (←)</source>
        <translation>Step back (←)</translation>
    </message>
    <message>
        <source>Пуск и пауза (пробел)</source>
        <translation>Play and pause (Space)</translation>
    </message>
    <message>
        <source>Шаг вперёд (→)</source>
        <translation>Step forward (→)</translation>
    </message>
    <message>
        <source>К концу (End)</source>
        <translation>To the end (End)</translation>
    </message>
    <message>
        <source>« смена</source>
        <translation>« change</translation>
    </message>
    <message>
        <source>Предыдущая смена решения (Page Up)</source>
        <translation>Previous change of decision (Page Up)</translation>
    </message>
    <message>
        <source>смена »</source>
        <translation>change »</translation>
    </message>
    <message>
        <source>Следующая смена решения (Page Down)</source>
        <translation>Next change of decision (Page Down)</translation>
    </message>
    <message>
        <source>К началу петли</source>
        <translation>To the loop's start</translation>
    </message>
    <message>
        <source>Перейти к первому шагу петли</source>
        <translation>Go to the loop's first step</translation>
    </message>
    <message>
        <source>Скорость: %1 шаг/с</source>
        <translation>Speed: %1 steps/s</translation>
    </message>
    <message>
        <source>Пройдите дорогу: она появится здесь шаг за шагом.</source>
        <translation>Walk a route: it appears here step by step.</translation>
    </message>
</context>
<context>
    <name>DecisionText</name>
    <message>
        <source>Цель видит ближайшую точку границы (%1, %2) с углом %3.</source>
        <translation>The target sees its nearest boundary point (%1, %2) with angle %3.</translation>
    </message>
    <message>
        <source>Кандидат: идём к точке границы (%1, %2), угол %3, до угла цели %4 — %5; у ближайшей точки угол %6, до цели %7.</source>
        <translation>Candidate: heads for the boundary point (%1, %2), angle %3, %5 from the goal angle %4; the nearest point's angle %6 is %7 away.</translation>
    </message>
    <message>
        <source>Вдоль контура: ни одна видимая точка не ближе к цели, чем ближайшая (%1, %2) с углом %3; </source>
        <translation>Along the contour: no visible point is closer to the goal than the nearest one (%1, %2) with angle %3; </translation>
    </message>
    <message>
        <source>угол цели %1 впереди на %2 — идём в сторону роста угла.</source>
        <translation>the goal angle %1 lies %2 ahead, so the step goes the way the angle grows.</translation>
    </message>
    <message>
        <source>угол цели %1 позади на %2 — идём в сторону убывания угла.</source>
        <translation>the goal angle %1 lies %2 behind, so the step goes the way the angle falls.</translation>
    </message>
    <message>
        <source>Шаг по оси к точке упирается в стену: шаг по диагонали. </source>
        <translation>The axis step towards the point meets a wall: a diagonal step. </translation>
    </message>
    <message>
        <source>Все восемь соседних шагов упираются в стены: стоим.</source>
        <translation>All eight neighbour steps meet walls: it stops.</translation>
    </message>
    <message>
        <source>Впереди стена: шагнули только по вертикали.</source>
        <translation>A wall ahead: stepped vertically only.</translation>
    </message>
    <message>
        <source>Впереди стена: шагнули только по горизонтали.</source>
        <translation>A wall ahead: stepped horizontally only.</translation>
    </message>
    <message>
        <source>по часовой стрелке</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>против часовой стрелки</source>
        <translation>counter-clockwise</translation>
    </message>
    <message>
        <source>Впереди стена: повернули на 45° %1, поворотов: %2.</source>
        <translation>A wall ahead: turned 45° %1, turns: %2.</translation>
    </message>
    <message>
        <source>Шаг %1 из %2.</source>
        <translation>Step %1 of %2.</translation>
    </message>
    <message>
        <source>Цели нет: стоим.</source>
        <translation>No target: it stops.</translation>
    </message>
    <message>
        <source>Пришли: до цели меньше 8 пикселей по обеим осям.</source>
        <translation>Arrived: the target is less than 8 pixels away on both axes.</translation>
    </message>
    <message>
        <source>Слепо: цель не видит границы, стоим.</source>
        <translation>Blind: the target sees no boundary, it stops.</translation>
    </message>
    <message>
        <source>Слепо: место не видит границы, стоим.</source>
        <translation>Blind: the place sees no boundary, it stops.</translation>
    </message>
    <message>
        <source>Напрямик: место и цель видят одну и ту же точку границы (угол %1), шаг прямо к цели (%2, %3).</source>
        <translation>Direct: the place and the target see the same boundary point (angle %1), a step straight at the target (%2, %3).</translation>
    </message>
    <message>
        <source>Здесь дорогу оборвал предел в 65535 шагов: решения нет.</source>
        <translation>Here the 65535-step limit cut the route: no decision.</translation>
    </message>
    <message>
        <source>С шага %1 дорога повторяет петлю из %2 шагов; она прошла бы её %3 раз, прежде чем сдаться на шаге 65535.</source>
        <translation>From step %1 the walk repeats a loop of %2 steps; it would go round it %3 times before giving up at 65535.</translation>
    </message>
</context>
<context>
    <name>contournav::Page</name>
    <message>
        <source>Пример карты…</source>
        <translation>Example map…</translation>
    </message>
    <message>
        <source>ЛКМ и касание:</source>
        <translation>Left click and touch:</translation>
    </message>
    <message>
        <source>старт</source>
        <translation>start</translation>
    </message>
    <message>
        <source>цель</source>
        <translation>target</translation>
    </message>
    <message>
        <source>Имя файла карты:</source>
        <translation>Map file name:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Страница открыта с диска, а браузер не загружает её модули из файлов. Запустите scripts/web.sh и откройте адрес, который он напечатает.</source>
        <translation>The page was opened from disk, and the browser does not load its modules from files. Run scripts/web.sh and open the address it prints.</translation>
    </message>
    <message>
        <source>Страница не загрузилась: %1</source>
        <translation>The page did not load: %1</translation>
    </message>
    <message>
        <source>Карта передана браузеру как файл %1. Браузер кладёт его в папку загрузок или спрашивает, куда его сохранить: проверьте загрузки.</source>
        <translation>The map was handed to the browser as the file %1. The browser puts it in the downloads folder or asks where to save it: check your downloads.</translation>
    </message>
    <message>
        <source>Карта. Рисуем: левая кнопка, перо или палец рисуют кистью. Ходим: ЛКМ или касание ставит старт, ПКМ или долгое касание — цель.</source>
        <translation>Map. Draw: the left button, a pen or a finger paints with the brush. Move: a left click or a tap sets the start, a right click or a long press the target.</translation>
    </message>
</context>
</TS>
