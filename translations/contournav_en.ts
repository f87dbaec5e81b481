<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DecisionText</name>
    <message>
        <source>Все восемь соседних шагов упираются в стены: стоим.</source>
        <translation>All eight neighbour steps meet walls: it stops.</translation>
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
        <source>Здесь дорогу оборвал предел в 65535 шагов: решения нет.</source>
        <translation>Here the 65535-step limit cut the route: no decision.</translation>
    </message>
    <message>
        <source>З</source>
        <translation>W</translation>
    </message>
    <message>
        <source>СЗ</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>С</source>
        <translation>N</translation>
    </message>
    <message>
        <source>СВ</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>В</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ЮВ</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>Ю</source>
        <translation>S</translation>
    </message>
    <message>
        <source>ЮЗ</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Цель (%1, %2) видит ближайшую к ней точку границы (%3, %4) с углом %5 — это угол цели.</source>
        <translation>The target (%1, %2) sees its nearest boundary point (%3, %4) at angle %5: the goal angle.</translation>
    </message>
    <message>
        <source>Напрямик: ближайшая к месту точка границы (%1, %2) имеет тот же угол %3, что и цель, — значит, между местом и целью нет границы, и шаг идёт прямо к цели, без проверки стен: на %4.</source>
        <translation>Straight: the position&apos;s nearest boundary point (%1, %2) has the goal angle %3 too, so no boundary lies between the position and the target, and the step heads straight for the target with no wall test: %4.</translation>
    </message>
    <message>
        <source>Место (%1, %2) видит точек границы: %3. Ближайшая к нему — (%4, %5) с углом %6: вдоль контура она от угла цели на %7.</source>
        <translation>Boundary points the position (%1, %2) sees: %3. The nearest is (%4, %5) at angle %6: along the contour, %7 from the goal angle.</translation>
    </message>
    <message>
        <source>Точка (%1, %2) с углом %3 ближе к цели по углу (от угла цели на %4), но лежит прямо на %5, а клетка в ту сторону — стена: её не берём.</source>
        <translation>The point (%1, %2) at angle %3 is closer to the goal by angle (%4 from the goal angle), but it lies straight %5 and the cell that way is a wall: it is passed over.</translation>
    </message>
    <message>
        <source>Вдоль контура: ни одна видимая точка, к которой можно шагнуть, не ближе к цели по углу, чем ближайшая. Угол цели впереди: от %1 до него %2 в сторону роста угла, меньше 32767, — и шаг идёт вдоль контура в сторону роста угла: на %3.</source>
        <translation>Along the contour: no point seen that a step may head for is closer to the goal by angle than the nearest one. The goal angle lies ahead: from %1 it is %2 the way angles grow, less than 32767, so the step follows the contour the way angles grow: %3.</translation>
    </message>
    <message>
        <source>Вдоль контура: ни одна видимая точка, к которой можно шагнуть, не ближе к цели по углу, чем ближайшая. Угол цели позади: от %1 до него %2 в сторону роста угла, не меньше 32767, — и шаг идёт вдоль контура в сторону убывания угла: на %3.</source>
        <translation>Along the contour: no point seen that a step may head for is closer to the goal by angle than the nearest one. The goal angle lies behind: from %1 it is %2 the way angles grow, not less than 32767, so the step follows the contour the way angles fall: %3.</translation>
    </message>
    <message>
        <source>Кандидат: точка (%1, %2) с углом %3 ближе к цели вдоль контура, то есть по углу: от угла цели она на %4, а ближайшая — на %5. Шаг идёт к ней.</source>
        <translation>Candidate: the point (%1, %2) at angle %3 is closer to the goal along the contour, that is by angle: %4 from the goal angle, the nearest point %5. The step heads for it.</translation>
    </message>
    <message>
        <source>Точка лежит точно по диагонали: шаг на %1.</source>
        <translation>The point lies exactly diagonally: step %1.</translation>
    </message>
    <message>
        <source>Точка дальше по горизонтали, чем по вертикали: шаг по оси, на %1.</source>
        <translation>The point is farther horizontally than vertically: an axis step, %1.</translation>
    </message>
    <message>
        <source>Точка дальше по вертикали, чем по горизонтали: шаг по оси, на %1.</source>
        <translation>The point is farther vertically than horizontally: an axis step, %1.</translation>
    </message>
    <message>
        <source>Точка дальше по горизонтали, чем по вертикали, но шаг по оси, на %1, упирается в стену: шаг по диагонали, на %2.</source>
        <translation>The point is farther horizontally than vertically, but the axis step %1 runs into a wall: a diagonal step, %2.</translation>
    </message>
    <message>
        <source>Точка дальше по вертикали, чем по горизонтали, но шаг по оси, на %1, упирается в стену: шаг по диагонали, на %2.</source>
        <translation>The point is farther vertically than horizontally, but the axis step %1 runs into a wall: a diagonal step, %2.</translation>
    </message>
    <message>
        <source>свободно</source>
        <translation>free</translation>
    </message>
    <message>
        <source>стена</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>Проверка стен: %1.</source>
        <translation>Wall tests: %1.</translation>
    </message>
    <message>
        <source>Диагональный шаг упёрся в стену: сначала пробуем его вертикальную часть, потом горизонтальную.</source>
        <translation>The diagonal step ran into a wall: first its vertical part is tried, then its horizontal part.</translation>
    </message>
    <message>
        <source>по часовой стрелке (угол цели впереди)</source>
        <translation>clockwise (the goal angle lies ahead)</translation>
    </message>
    <message>
        <source>против часовой стрелки (угол цели позади)</source>
        <translation>counter-clockwise (the goal angle lies behind)</translation>
    </message>
    <message>
        <source>Шаг упёрся в стену: поворачиваем его по 45° %1, пока клетка не окажется свободной; поворотов: %2.</source>
        <translation>The step ran into a wall: it turns 45° at a time %1 until its cell is free; turns: %2.</translation>
    </message>
    <message>
        <source>Итог: шаг на %1.</source>
        <translation>The step taken: %1.</translation>
    </message>
    <message>
        <source>Шаг %1 из %2, место (%3, %4).</source>
        <translation>Step %1 of %2, position (%3, %4).</translation>
    </message>
    <message>
        <source>С шага %1 дорога идёт по петле (шагов в петле: %2) и возвращается туда, где была на шаге %1. Каждый шаг зависит только от места, поэтому оттуда она снова пройдёт ту же петлю, и так без конца: к цели она не придёт никогда. Кругов до предела в 65535 шагов: %3.</source>
        <translation>From step %1 the walk goes round a loop (steps in the loop: %2) and comes back to where it was at step %1. Every step depends on the position alone, so from there it takes the same loop again, and so on for ever: it can never arrive. Laps before the 65535-step limit: %3.</translation>
    </message>
    <message>
        <source>От старта к цели не ведёт ни одна дорога.</source>
        <translation>No route at all leads from the start to the target.</translation>
    </message>
    <message>
        <source>Шагов: дорога %1, кратчайшая %2, × %3.</source>
        <translation type="vanished">Steps: walk %1, shortest %2, × %3.</translation>
    </message>
    <message>
        <source>Шагов: кратчайшая %1; дорога не дошла — её оборвал предел в 65535 шагов.</source>
        <translation>Steps: shortest %1; the walk never arrived: the 65535-step limit cut it.</translation>
    </message>
    <message>
        <source>Шагов: кратчайшая %1; дорога остановилась после %2, не дойдя до цели.</source>
        <translation>Steps: shortest %1; the walk stopped after %2 without arriving.</translation>
    </message>
    <message>
        <source>Старт (%1, %2) в стене: из стены дорога не начинается. Поставьте старт на свободное место.</source>
        <translation>The start (%1, %2) is inside a wall: no walk starts from a wall. Put the start on free space.</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Шагов: дорога %1, кратчайшая %2, ×&#xa0;%3.</source>
        <translation>Steps: walk %1, shortest %2, ×&#xa0;%3.</translation>
    </message>
    <message>
        <source>%1: шагов %2, длина %3 px, дошёл до цели.</source>
        <translation>%1: %2 steps, %3 px long, arrived.</translation>
    </message>
    <message>
        <source>%1: шагов %2, длина %3 px, дошёл до цели, ×&#xa0;%4 к кратчайшей.</source>
        <translation>%1: %2 steps, %3 px long, arrived, ×&#xa0;%4 the shortest.</translation>
    </message>
    <message>
        <source>%1: шагов %2, длина %3 px, не дошёл: его оборвал предел в %4 шагов.</source>
        <translation>%1: %2 steps, %3 px long, did not arrive: the %4-step limit cut it.</translation>
    </message>
    <message>
        <source>%1: шагов %2, длина %3 px, остановился, не дойдя до цели.</source>
        <translation>%1: %2 steps, %3 px long, stopped short of the target.</translation>
    </message>
    <message>
        <source>%1: следующая точка m-линии свободна: шаг по ней на %2, до цели %3 px.</source>
        <translation>%1: the next pixel of the m-line is free: a step along it to %2, %3 px to the target.</translation>
    </message>
    <message>
        <source>%1: следующая точка прямой к цели свободна: шаг на %2, до цели %3 px.</source>
        <translation>%1: the next pixel of the line to the target is free: a step %2, %3 px to the target.</translation>
    </message>
    <message>
        <source>%1: следующая точка %2 — стена: точка встречи (%3, %4). Поворот направо до первого свободного шага, на %5; дальше — вдоль стены, держась за неё левой рукой.</source>
        <translation>%1: the next pixel of %2 is a wall: hit point (%3, %4). It turns right to the first free step, %5, and from here follows the wall with its left hand on it.</translation>
    </message>
    <message>
        <source>m-линии</source>
        <translation>the m-line</translation>
    </message>
    <message>
        <source>прямой к цели</source>
        <translation>the line to the target</translation>
    </message>
    <message>
        <source>%1: обход стены от точки встречи (%2, %3), шагов: %4; левой рукой по стене, шаг на %5. Ближе всех к цели пока (%6, %7), %8 px.</source>
        <translation>%1: going round the wall from the hit point (%2, %3), %4 steps so far; left hand on the wall, a step %5. Nearest the target so far: (%6, %7), %8 px.</translation>
    </message>
    <message>
        <source>%1: вдоль стены от точки встречи (%2, %3), шагов: %4; левой рукой по стене, шаг на %5. Выхода здесь нет: он — на m-линии ближе к цели, чем точка встречи, и со свободным следующим шагом по ней.</source>
        <translation>%1: along the wall from the hit point (%2, %3), %4 steps so far; left hand on the wall, a step %5. No way off here: it lies on the m-line nearer the target than the hit point, with the next m-line pixel free.</translation>
    </message>
    <message>
        <source>%1: вдоль стены от точки встречи (%2, %3), шагов: %4; левой рукой по стене, шаг на %5: следующая точка к цели — стена.</source>
        <translation>%1: along the wall from the hit point (%2, %3), %4 steps so far; left hand on the wall, a step %5: the next pixel toward the target is a wall.</translation>
    </message>
    <message>
        <source>%1: снова у точки встречи (%2, %3) после круга в %4 шагов; ближе всех к цели была она сама, %5 px: уходит от стены, шаг на %6.</source>
        <translation>%1: back by the hit point (%2, %3) after a lap of %4 steps; it was itself nearest the target, %5 px: leaves the wall, a step %6.</translation>
    </message>
    <message>
        <source>%1: снова у точки встречи (%2, %3) после круга в %4 шагов. Ближе всех к цели на круге L = (%5, %6), %7 px; к ней короче %8: шагов %9.</source>
        <translation>%1: back by the hit point (%2, %3) after a lap of %4 steps. Nearest the target on the lap: L = (%5, %6), %7 px; the shorter way there is %8: %9 steps.</translation>
    </message>
    <message>
        <source>назад, правой рукой по стене</source>
        <translation>back, right hand on the wall</translation>
    </message>
    <message>
        <source>дальше по кругу</source>
        <translation>on round the lap</translation>
    </message>
    <message>
        <source>%1: к L = (%2, %3) %4, шаг на %5; осталось шагов: %6.</source>
        <translation>%1: to L = (%2, %3), %4, a step %5; %6 steps left.</translation>
    </message>
    <message>
        <source>%1: снова на m-линии в (%2, %3), на %4 px ближе к цели, чем точка встречи (%5, %6): уходит от стены.</source>
        <translation>%1: back on the m-line at (%2, %3), %4 px nearer the target than the hit point (%5, %6): leaves the wall.</translation>
    </message>
    <message>
        <source>%1: в L = (%2, %3), %4 px до цели; первая точка прямой к цели — угол стены, поэтому уходит через свободного соседа ближе к цели: шаг на %5.</source>
        <translation>%1: at L = (%2, %3), %4 px from the target; the first pixel of the line to the target is a wall corner, so it leaves through a free neighbour nearer the target: a step %5.</translation>
    </message>
    <message>
        <source>%1: в L = (%2, %3), %4 px до цели: уходит от стены к цели, шаг на %5.</source>
        <translation>%1: at L = (%2, %3), %4 px from the target: leaves the wall for the target, a step %5.</translation>
    </message>
    <message>
        <source>%1: следующая точка к цели свободна: уходит от стены, шаг на %2.</source>
        <translation>%1: the next pixel toward the target is free: leaves the wall, a step %2.</translation>
    </message>
    <message>
        <source>%1: в L = (%2, %3) ни один свободный сосед не ближе к цели: цель недостижима.</source>
        <translation>%1: at L = (%2, %3) no free neighbour is nearer the target: the target cannot be reached.</translation>
    </message>
    <message>
        <source>%1: снова у точки встречи (%2, %3), не уйдя со стены к цели: цель недостижима.</source>
        <translation>%1: back by the hit point (%2, %3) without leaving the wall for the target: the target cannot be reached.</translation>
    </message>
    <message>
        <source>%1: нет цели или шагнуть некуда: цель недостижима.</source>
        <translation>%1: no target, or nowhere to step: the target cannot be reached.</translation>
    </message>
    <message>
        <source>%1: предел в %2 шагов: не дошёл.</source>
        <translation>%1: the limit of %2 steps: it did not arrive.</translation>
    </message>
    <message>
        <source>%1: цель (%2, %3) не дальше 7 px по обеим осям: пришёл.</source>
        <translation>%1: the target (%2, %3) is at most 7 px away on both axes: arrived.</translation>
    </message>
    <message>
        <source>%1: с шага %2 идёт по петле (шагов в петле: %3). Он ничего не помнит, кроме места, стены и направления, поэтому пойдёт по ней снова и снова: кругов до предела: %4.</source>
        <translation>%1: from step %2 it goes round a loop (%3 steps a lap). It remembers nothing but its place, the wall and its heading, so it goes round it again and again: %4 laps before the limit.</translation>
    </message>
    <message>
        <source>%1: шагов %2 — больше границы D + nP/2 = %3 (D = %4 px, P = %5, n = %6).</source>
        <translation>%1: %2 steps, over the bound D + nP/2 = %3 (D = %4 px, P = %5, n = %6).</translation>
    </message>
    <message>
        <source>%1: шагов %2, граница D + nP/2 = %3 (D = %4 px, P = %5, n = %6): в её пределах.</source>
        <translation>%1: %2 steps, within the bound D + nP/2 = %3 (D = %4 px, P = %5, n = %6).</translation>
    </message>
    <message>
        <source>%1: шагов %2 — больше границы D + 1,5P = %3 (D = %4 px, P = %5).</source>
        <translation>%1: %2 steps, over the bound D + 1.5P = %3 (D = %4 px, P = %5).</translation>
    </message>
    <message>
        <source>%1: шагов %2, граница D + 1,5P = %3 (D = %4 px, P = %5): в её пределах.</source>
        <translation>%1: %2 steps, within the bound D + 1.5P = %3 (D = %4 px, P = %5).</translation>
    </message>
    <message>
        <source>%1: шагов %2, это %3 % границы %4.</source>
        <translation>%1: %2 steps, %3 % of %4&apos;s bound.</translation>
    </message>
    <message>
        <source>%1 идёт: место (%2, %3).</source>
        <translation>%1 walks: at (%2, %3).</translation>
    </message>
    <message>
        <source>%1 у цели с шага %2 и ждёт.</source>
        <translation>%1 has been at the target since step %2 and waits.</translation>
    </message>
    <message>
        <source>%1 стоит с шага %2: дальше он не идёт.</source>
        <translation>%1 has stood still since step %2: it goes no further.</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>вдоль контура</source>
        <translation>along the contour</translation>
    </message>
    <message>
        <source>шаг вдоль контура от ближайшей точки границы</source>
        <translation>a step along the contour from the nearest boundary point</translation>
    </message>
    <message>
        <source>напрямик</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>шаг прямо к цели: место и цель видят один и тот же угол</source>
        <translation>a step straight at the target: the position and the target see the same angle</translation>
    </message>
    <message>
        <source>к кандидату</source>
        <translation>to a candidate</translation>
    </message>
    <message>
        <source>шаг к другой точке границы, ближе к цели по углу</source>
        <translation>a step towards another boundary point, closer to the goal by angle</translation>
    </message>
    <message>
        <source>стоп</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>здесь дорога кончилась: пришли, слепо или некуда шагнуть</source>
        <translation>the walk ends here: arrived, blind, or no free step</translation>
    </message>
    <message>
        <source>срез</source>
        <translation>slice</translation>
    </message>
    <message>
        <source>срез, к точке которого идёт шаг к кандидату (с «Показ. срезы»)</source>
        <translation>the slice whose point a candidate step heads for (with “Show slices”)</translation>
    </message>
    <message>
        <source>кратчайшая</source>
        <translation>shortest</translation>
    </message>
    <message>
        <source>кратчайшая дорога от старта (флажок «Кратчайшая дорога»)</source>
        <translation>the shortest route from the start (the “Shortest route” check box)</translation>
    </message>
    <message>
        <source>место</source>
        <translation>position</translation>
    </message>
    <message>
        <source>место, где принимается решение</source>
        <translation>the position where the step is decided</translation>
    </message>
    <message>
        <source>видимая точка</source>
        <translation>point seen</translation>
    </message>
    <message>
        <source>линия к точке границы, которую видит место</source>
        <translation>a line to a boundary point the position sees</translation>
    </message>
    <message>
        <source>ближайшая</source>
        <translation>nearest</translation>
    </message>
    <message>
        <source>линия к ближайшей точке границы: её угол — угол места</source>
        <translation>the line to the nearest boundary point: its angle is the position&apos;s</translation>
    </message>
    <message>
        <source>куда идёт шаг</source>
        <translation>heading for</translation>
    </message>
    <message>
        <source>линия к точке, к которой идёт шаг (при шаге напрямик — к цели)</source>
        <translation>the line to the point the step heads for (for a straight step, to the target)</translation>
    </message>
    <message>
        <source>угол цели</source>
        <translation>goal angle</translation>
    </message>
    <message>
        <source>ближайшая к цели точка границы: её угол — угол цели</source>
        <translation>the target&apos;s nearest boundary point: its angle is the goal angle</translation>
    </message>
    <message>
        <source>в стену</source>
        <translation>into a wall</translation>
    </message>
    <message>
        <source>шаг, который упёрся в стену</source>
        <translation>a step tried that ran into a wall</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>сделанный шаг</source>
        <translation>the step taken</translation>
    </message>
    <message>
        <source>соперник</source>
        <translation>rival</translation>
    </message>
    <message>
        <source>след соперника в гонке (Bug0, Bug1 или Bug2)</source>
        <translation>the rival&apos;s trail in a race (Bug0, Bug1 or Bug2)</translation>
    </message>
    <message>
        <source>стена</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>клетка стены</source>
        <translation>a wall cell</translation>
    </message>
    <message>
        <source>свободно</source>
        <translation>free</translation>
    </message>
    <message>
        <source>свободная клетка</source>
        <translation>a free cell</translation>
    </message>
    <message>
        <source>угол 0…65535</source>
        <translation>angle 0…65535</translation>
    </message>
    <message>
        <source>линия границы: её цвет — угол контура, от синего (0) до зелёного (65535); линия вдоль стороны стены, не точка</source>
        <translation>a boundary line: its colour is the contour angle, from blue (0) to green (65535); a line along a wall&apos;s side, not a dot</translation>
    </message>
    <message>
        <source>цель</source>
        <translation>target</translation>
    </message>
    <message>
        <source>цель: красный косой крест</source>
        <translation>the target: a red diagonal cross</translation>
    </message>
    <message>
        <source>дошла: стена</source>
        <translation>check: wall</translation>
    </message>
    <message>
        <source>клетка стены, до которой дошла проверка связности</source>
        <translation>a wall cell the connectivity check reached</translation>
    </message>
    <message>
        <source>дошла: место</source>
        <translation>check: space</translation>
    </message>
    <message>
        <source>свободная клетка, до которой дошла проверка связности (клетка, не линия, как у границы)</source>
        <translation>a free cell the connectivity check reached (a cell, not a line as the boundary is)</translation>
    </message>
    <message>
        <source>не дошла</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source>обводка клеток, до которых проверка не дошла: их надо соединить с остальными или стереть</source>
        <translation>the outline of cells the check did not reach: join them to the rest or erase them</translation>
    </message>
    <message>
        <source>срезы места</source>
        <translation>place&apos;s slices</translation>
    </message>
    <message>
        <source>анализ: красные линии от места к его срезам</source>
        <translation>analysis: red lines from the place to its slices</translation>
    </message>
    <message>
        <source>линия анализа</source>
        <translation>analysis line</translation>
    </message>
    <message>
        <source>анализ: линия к ближайшей точке границы</source>
        <translation>analysis: the line to the nearest boundary point</translation>
    </message>
    <message>
        <source>точка анализа</source>
        <translation>analysis point</translation>
    </message>
    <message>
        <source>анализ: ближайшая точка границы</source>
        <translation>analysis: the nearest boundary point</translation>
    </message>
    <message>
        <source>след</source>
        <translation>trail</translation>
    </message>
    <message>
        <source>анализ: след по границе в сторону роста угла, пиксель за пикселем (тонкий, не точки шагов)</source>
        <translation>analysis: the trail along the boundary towards growing angles, pixel by pixel (thin, not the dots of steps)</translation>
    </message>
</context>
<context>
    <name>contournav::ExampleMaps</name>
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
    <name>contournav::FileMessages</name>
    <message>
        <source>Файл %1 уже есть, но его не удалось прочитать (%2). Заменить его картой? Всё, что в нём было, пропадёт.</source>
        <translation>The file %1 exists but could not be read (%2). Replace it with the map? Everything in it will be lost.</translation>
    </message>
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
    <message>
        <source>файл слишком большой</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Файл %1 изменился на диске после того, как карта была открыта или сохранена: его записала другая программа или другое окно. Заменить его этой картой? Всё, что в нём записано теперь, пропадёт.</source>
        <translation>The file %1 changed on disk after the map was opened or saved: another program or another window wrote it. Replace it with this map? Everything it holds now will be lost.</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Карта сохранена.</source>
        <translation>Saved OK</translation>
    </message>
    <message>
        <source>Сохранение</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Файл %1 не открыт: карту можно заменить только в режиме «Рисуем». Выберите «Рисуем» и перетащите файл снова.</source>
        <translation>The file %1 was not opened: the map can be replaced in draw mode only. Choose “Draw” and drop the file again.</translation>
    </message>
    <message>
        <source>Файл не открыт</source>
        <translation>File not opened</translation>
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
    <message>
        <source>Размер исходной карты, в клетках: %1 × %2</source>
        <translation>Source map size, in cells: %1 × %2</translation>
    </message>
    <message>
        <source>Размер исходной карты: не прочитан</source>
        <translation>Source map size: not read</translation>
    </message>
</context>
<context>
    <name>contournav::ImportMessages</name>
    <message>
        <source>строка %1: текст в кодировке UTF-16; сохраните карту в ASCII или UTF-8</source>
        <translation>line %1: the text is UTF-16; save the map as ASCII or UTF-8</translation>
    </message>
    <message>
        <source>строка %1: это не карта в формате Moving AI: первая строка не «type octile» (в файле: «%2»)</source>
        <translation>line %1: not a map in the Moving AI format: the first line is not &apos;type octile&apos; (found &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>строка %1: в заголовке нужны «height H», «width W» (каждое от 1 до %2) и «map», в этом порядке (в файле: «%3»)</source>
        <translation>line %1: the header needs &apos;height H&apos;, &apos;width W&apos; (each 1..%2) and &apos;map&apos;, in this order (found &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>строка %1: сетка кончается раньше времени: строк меньше, чем высота в заголовке</source>
        <translation>line %1: the grid ends early: fewer rows than the header&apos;s height</translation>
    </message>
    <message>
        <source>строка %1: длина строки %2, а ширина в заголовке %3</source>
        <translation>line %1: a row of %2 characters, the header&apos;s width is %3</translation>
    </message>
    <message>
        <source>строка %1: «%2» — не клетка карты (проходимые . G S, стены @ O T W)</source>
        <translation>line %1: &apos;%2&apos; is not a map cell (passable . G S, blocked @ O T W)</translation>
    </message>
    <message>
        <source>строка %1: строк больше, чем высота в заголовке (в файле: «%2»)</source>
        <translation>line %1: more rows than the header&apos;s height (found &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>от свободных клеток осталось только %1 из %2 (%3 отрезано вне самого большого куска), меньше %4 клеток или %5 %</source>
        <translation>only %1 of %2 free cells kept (%3 cut off outside the largest piece), less than %4 cells or %5 %</translation>
    </message>
    <message>
        <source>часть карты %1 не лежит внутри карты размером %2 × %3 клеток</source>
        <translation>the part of the map %1 does not lie inside the map of %2 x %3 cells</translation>
    </message>
    <message>
        <source>в части карты %1 нет ни одной проходимой клетки</source>
        <translation>no passable cell in the part of the map %1</translation>
    </message>
    <message>
        <source>при этом масштабе карте нужно %1 × %2 клеток, больше свободной середины %3 × %3; выберите масштаб крупнее или часть карты поменьше</source>
        <translation>at this scale the map needs %1 x %2 cells, more than the %3 x %3 free interior; choose a larger scale or a smaller part of the map</translation>
    </message>
    <message>
        <source>после уменьшения не осталось ни одной свободной клетки; уменьшите долю проходимых клеток для свободной или масштаб</source>
        <translation>no cell is free after down-sampling; lower the share of passable cells that frees a cell, or the scale</translation>
    </message>
    <message>
        <source>цель %1,%2 лежит в стене импортированной карты</source>
        <translation>the target %1,%2 lies in a wall cell of the imported map</translation>
    </message>
    <message>
        <source>исправленная карта всё ещё не проходит проверку связности</source>
        <translation>the repaired map still fails the connectivity check</translation>
    </message>
    <message>
        <source>увеличена в %1 раз</source>
        <translation>up-sampled by %1</translation>
    </message>
    <message>
        <source>уменьшена в %1 раз</source>
        <translation>down-sampled by %1</translation>
    </message>
    <message>
        <source>Взята часть %1 исходной карты (столбец, строка, ширина, высота), %2: %3 × %4 клеток с клетки %5,%6.</source>
        <translation>The part %1 of the source map (column, row, width, height) was taken, %2: %3 × %4 cells from cell %5,%6.</translation>
    </message>
    <message>
        <source>Свободных клеток после масштабирования: %1, осталось: %2.</source>
        <translation>Free cells after sampling: %1, kept: %2.</translation>
    </message>
    <message>
        <source>Исправлено: диагональных стыков %1 (освобождено стен: %2, замуровано свободных клеток: %3); отрезано свободных клеток вне самого большого куска: %4; залито клеток стен-островов: %5.</source>
        <translation>Repaired: crosswise contacts %1 (walls freed: %2, free cells walled: %3); free cells cut off outside the largest piece: %4; island wall cells filled: %5.</translation>
    </message>
    <message>
        <source>Карта импортирована</source>
        <translation>Map imported</translation>
    </message>
</context>
<context>
    <name>contournav::MainWindow</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation type="vanished">New map</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation type="vanished">Open…</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation type="vanished">Open Recent</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation type="vanished">Clear</translation>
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
        <translation type="vanished">Import benchmark map…</translation>
    </message>
    <message>
        <source>Экспорт картинки</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Карта…</source>
        <translation type="vanished">Map…</translation>
    </message>
    <message>
        <source>Всё окно…</source>
        <translation type="vanished">Whole client area…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="vanished">Quit</translation>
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
        <source>&lt;p&gt;&lt;b&gt;ContourNav %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Демонстрация алгоритма навигации по сетке: на карте 68 × 68 клеток граница свободной области обходится по контуру, каждая её точка получает угол, и маршрут строится шаг за шагом сравнением углов контура.&lt;/p&gt;&lt;p&gt;(ɔ) ContourNav: копилефт.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ContourNav %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A demonstration of a grid navigation algorithm: on a map of 68 × 68 cells the boundary of the free area is walked along its contour, every point of it gets an angle, and a route is built step by step by comparing contour angles.&lt;/p&gt;&lt;p&gt;(ɔ) ContourNav: copyleft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Рисуем&lt;/b&gt;: левая кнопка мыши над картой рисует кистью, пока её держат. «Стены» рисует стены, «Пространство» — свободное место; «Размер кисти» от 1 до 11 клеток. «Новая карта» оставляет одни стены. Внешний ряд клеток всегда стена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Draw&lt;/b&gt;: the left mouse button held over the map paints with the brush. “Walls” paints walls, “Space” free space; “Brush size” is 1 to 11 cells. “New map” leaves walls only. The outer ring of cells is always wall.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ходим&lt;/b&gt;: карта проверяется и готовится к ходьбе. ПКМ (правая кнопка) ставит цель, ЛКМ (левая кнопка) — старт: маршрут рисуется точками и его длина сообщается. «Комментарий» включает сообщение о маршруте, «Показ. срезы» рисует срезы, к которым идёт маршрут. С «Анализ?» ЛКМ никуда не ходит, а показывает, что видит место.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Move&lt;/b&gt;: the map is checked and prepared for walking. A right click sets the target, a left click the start: the route is drawn dot by dot and its length reported. “Report” turns the route report on, “Show slices” draws the slices the route heads for. With “Analyse?” a left click walks nowhere and shows what the place sees.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; и &lt;b&gt;Load&lt;/b&gt; сохраняют карту в файл, имя которого на кнопках, и читают её оттуда. Файл карты (.dat) или карту бенчмарка (.map) можно перетащить в окно.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Load&lt;/b&gt; keep the map in the file named on the buttons and read it back. A map file (.dat) or a benchmark map (.map) can be dropped on the window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Клавиши&lt;/b&gt;: Ctrl+Z отменяет штрих, «Новую карту» или загрузку; Ctrl+Shift+Z или Ctrl+Y повторяет. Ctrl+O открывает карту, Ctrl+S сохраняет, Ctrl+Shift+S сохраняет под другим именем, Ctrl+Q закрывает окно. F6 открывает и закрывает проигрыватель дороги.&lt;/p&gt;</source>
        <translation type="vanished">&lt;p&gt;&lt;b&gt;Keys&lt;/b&gt;: Ctrl+Z takes back a stroke, a “New map” or a load; Ctrl+Shift+Z or Ctrl+Y does it again. Ctrl+O opens a map, Ctrl+S saves, Ctrl+Shift+S saves under another name, Ctrl+Q closes the window. F6 opens and closes the route player.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Проигрыватель дороги&lt;/b&gt; (F6): пока он открыт, в него попадает каждая пройденная дорога. Пробел — пуск и пауза; ← и → — шаг назад и вперёд; Home и End — первый и последний шаг; Page Up и Page Down («« смена» и «смена »») — начало предыдущего и следующего отрезка с одним видом решения. Клавиши действуют и над картой. Ползунок ведёт к любому шагу, второй задаёт скорость; «Кратчайшая дорога» рисует под дорогой кратчайшую дорогу от её старта.&lt;/p&gt;</source>
        <translation type="vanished">&lt;p&gt;&lt;b&gt;Route player&lt;/b&gt; (F6): while it is open, every walk goes into it. Space plays and pauses; ← and → step back and on; Home and End go to the first and last step; Page Up and Page Down (“« change” and “change »”) go to the start of the previous and next run of one kind of decision. The keys work over the map too. The scrubber reaches every step, the second slider sets the speed; “Shortest route” draws the shortest route from the walk&apos;s start under the walk.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Цвета дороги и отметки проигрывателя&lt;/b&gt;:</source>
        <translation>&lt;p&gt;&lt;b&gt;The route&apos;s colours and the player&apos;s marks&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation type="vanished">New</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Клавиши&lt;/b&gt;: Ctrl+Z отменяет штрих, «Новую карту» или загрузку; Ctrl+Shift+Z или Ctrl+Y повторяет. Ctrl+N начинает новую карту без имени, Ctrl+O открывает карту, Ctrl+S сохраняет, Ctrl+Shift+S сохраняет под другим именем, Ctrl+Q закрывает окно. F6 открывает и закрывает проигрыватель дороги.&lt;/p&gt;</source>
        <translation type="vanished">&lt;p&gt;&lt;b&gt;Keys&lt;/b&gt;: Ctrl+Z takes back a stroke, a “New map” or a load; Ctrl+Shift+Z or Ctrl+Y does it again. Ctrl+N starts a new untitled map, Ctrl+O opens a map, Ctrl+S saves, Ctrl+Shift+S saves under another name, Ctrl+Q closes the window. F6 opens and closes the route player.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Создать</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Недавние файлы</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Импорт карты бенчмарка…</source>
        <translation>&amp;Import benchmark map…</translation>
    </message>
    <message>
        <source>&amp;Примеры</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>&amp;Экспорт картинки</source>
        <translation>&amp;Export picture</translation>
    </message>
    <message>
        <source>&amp;Карта…</source>
        <translation>&amp;Map…</translation>
    </message>
    <message>
        <source>&amp;Всё окно…</source>
        <translation>&amp;Whole client area…</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Мышь и клавиши</source>
        <translation>&amp;Mouse and keys</translation>
    </message>
    <message>
        <source>&amp;О программе ContourNav</source>
        <translation>&amp;About ContourNav</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Клавиши&lt;/b&gt;: Ctrl+Z отменяет штрих, «Новую карту» или загрузку; Ctrl+Shift+Z или Ctrl+Y повторяет. Ctrl+N начинает новую карту без имени, Ctrl+O открывает карту, Ctrl+S сохраняет, Ctrl+Shift+S сохраняет под другим именем, Ctrl+Q закрывает окно. F6 открывает и закрывает проигрыватель дороги, F1 показывает эту справку. В меню буква с подчёркиванием вместе с Alt выбирает пункт; недавние файлы выбираются цифрами 1…9 и 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Keys&lt;/b&gt;: Ctrl+Z takes back a stroke, a “New map” or a load; Ctrl+Shift+Z or Ctrl+Y does it again. Ctrl+N starts a new untitled map, Ctrl+O opens a map, Ctrl+S saves, Ctrl+Shift+S saves under another name, Ctrl+Q closes the window. F6 opens and closes the route player, F1 shows this help. In the menus the underlined letter with Alt picks an entry; the recent files are picked by the digits 1…9 and 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Проигрыватель дороги&lt;/b&gt; (F6): пока он открыт, в него попадает каждая пройденная дорога. Пробел — пуск и пауза; ← и → — шаг назад и вперёд; Home и End — первый и последний шаг; Page Up и Page Down («« смена» и «смена »») — начало предыдущего и следующего отрезка с одним видом решения. Клавиши действуют и над картой; ползунок, флажок или кнопка с фокусом оставляют себе свои клавиши. Ползунок ведёт к любому шагу, второй задаёт скорость; «Кратчайшая дорога» рисует под дорогой кратчайшую дорогу от её старта.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Route player&lt;/b&gt; (F6): while it is open, every walk goes into it. Space plays and pauses; ← and → step back and on; Home and End go to the first and last step; Page Up and Page Down (“« change” and “change »”) go to the start of the previous and next run of one kind of decision. The keys work over the map too; a slider, check box or button that has the focus keeps its own keys. The scrubber reaches every step, the second slider sets the speed; “Shortest route” draws the shortest route from the walk&apos;s start under the walk.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Первые шаги</source>
        <translation>&amp;First steps</translation>
    </message>
    <message>
        <source>&lt;p&gt;Карта — это клетки: стены (чёрные) и свободное пространство. Ходить можно только по свободному.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The map is cells: walls (black) and free space. Walks go through free space only.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;ol&gt;&lt;li&gt;В режиме «Рисуем» держите левую кнопку мыши над картой и нарисуйте свободное пространство («Пространство» уже выбрано; с клавиатуры — Tab до карты, стрелки и пробел).&lt;/li&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;In draw mode, hold the left mouse button over the map and paint free space (“Space” is already chosen; by keyboard: Tab to the map, the arrows and Space).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Выберите «Ходим»: карта проверяется, и программа говорит длину контура.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Choose “Move”: the map is checked and the program tells the contour&apos;s length.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Правая кнопка мыши (или Shift+Enter) ставит цель.&lt;/li&gt;</source>
        <translation>&lt;li&gt;The right mouse button (or Shift+Enter) sets the target.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;Левая кнопка мыши (или Enter) — старт: дорога рисуется точками к цели. F6 открывает проигрыватель, который объясняет каждый шаг.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;li&gt;The left mouse button (or Enter) is the start: the walk is drawn dot by dot towards the target. F6 opens the player, which explains every step.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Эти шаги можно снова открыть: Справка → Первые шаги. Всё о мыши и клавишах: F1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;These steps open again from Help → First steps. All about the mouse and keys: F1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Первые шаги</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>Карта %1 импортирована.</source>
        <translation>Map %1 imported.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Гонка&lt;/b&gt;: «Соперник» в проигрывателе (или R) выбирает Bug0, Bug1 или Bug2. Тогда каждая дорога идёт вместе с ним от того же старта, шаг в шаг: его след рисуется поверх дороги своим цветом, под ними — кратчайшая дорога, а кто пришёл первым, ждёт у цели. Панель говорит длину каждого, дошёл ли он, во сколько раз он длиннее кратчайшей, а для Bug1 и Bug2 — их границу и где обе дороги стоят против неё. «Идёт» выбирает, чья дорога играется: ContourNav или один из Bug-алгоритмов без гонки — его след шаг за шагом, каждое его решение объяснено.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Race&lt;/b&gt;: “Rival” in the player (or R) chooses Bug0, Bug1 or Bug2. Every walk then goes together with it from the same start, step for step: its trail is drawn over the walk in its own colour, the shortest route under them, and the one that arrives first waits at the target. The panel says each one&apos;s length, whether it arrived, how many times longer than the shortest it is, and for Bug1 and Bug2 their bound and where both walks stand against it. “Walking” chooses whose walk is played: ContourNav&apos;s or one Bug walker&apos;s with no race, its trail step by step, each of its decisions explained.&lt;/p&gt;</translation>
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
        <translation>Right click: target</translation>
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
        <translation>Left click: analyse</translation>
    </message>
    <message>
        <source>ЛКМ = старт</source>
        <translation>Left click: start</translation>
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
    <message>
        <source>Каждая стена должна касаться внешнего кольца стен, а пустое пространство должно быть одним куском. Стена, стоящая отдельно посреди пустого пространства, — это остров. Клетки, до которых не дошла заливка, обведены на карте: соедините их с остальными или сотрите.</source>
        <translation>Every wall must touch the outer ring of walls, and the free space must be one piece. A wall standing alone in the free space is an island. The cells the flood did not reach are outlined on the map: join them to the rest or erase them.</translation>
    </message>
</context>
<context>
    <name>contournav::MapKeys</name>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>доходит до карты; на ней появляется курсор — рамка клетки</source>
        <translation>reaches the map; the cursor, a frame around a cell, appears on it</translation>
    </message>
    <message>
        <source>← → ↑ ↓</source>
        <translation>← → ↑ ↓</translation>
    </message>
    <message>
        <source>двигают курсор на клетку; пока проигрыватель держит дорогу, ← и → — его шаги, а курсор двигают Shift и стрелка</source>
        <translation>move the cursor by a cell; while the route player holds a walk, ← and → are its steps and Shift with an arrow moves the cursor</translation>
    </message>
    <message>
        <source>Пробел</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>в режиме «Рисуем» рисует кистью в клетке курсора; пока его держат, кисть рисует вслед за курсором</source>
        <translation>in draw mode paints with the brush at the cursor&apos;s cell; while it is held, the brush paints after the cursor</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>в режиме «Ходим» — старт из клетки курсора, как ЛКМ (с «Анализ?» — анализ места)</source>
        <translation>in move mode walks from the cursor&apos;s cell, as the left button does (with “Analyse?”, analyses the place)</translation>
    </message>
    <message>
        <source>Shift+Enter</source>
        <translation>Shift+Enter</translation>
    </message>
    <message>
        <source>в режиме «Ходим» ставит цель в клетку курсора, как ПКМ</source>
        <translation>in move mode sets the target at the cursor&apos;s cell, as the right button does</translation>
    </message>
    <message>
        <source>Карта с клавиатуры</source>
        <translation>The map by keyboard</translation>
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
    <message>
        <source>Шаг дороги</source>
        <translation>Route step</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Браузер не даёт странице хранить карту: после перезагрузки или закрытия страницы её здесь не будет. Чтобы её не потерять, сохраните её в файл (Save).</source>
        <translation>The browser does not let the page keep the map: after a reload or once the page is closed it will not be here. To keep it, save it to a file (Save).</translation>
    </message>
    <message>
        <source>Имя файла будет: %1</source>
        <translation>The file will be named: %1</translation>
    </message>
    <message>
        <source>Касание: старт, долгое касание: цель</source>
        <translation>Tap: start, long press: target</translation>
    </message>
    <message>
        <source>В режиме «Ходим» файл карты не загружается: выберите «Рисуем» и перетащите файл снова.</source>
        <translation>In Move mode no map file is loaded: choose Draw and drop the file again.</translation>
    </message>
    <message>
        <source>Файл %1 — не карта: ни файл карты (.dat, ровно %2 байт), ни карта бенчмарка (.map, текст, который начинается с «type»). Откройте файл карты, сохранённый этой программой, или карту бенчмарка.</source>
        <translation>The file %1 is not a map: neither a map file (.dat, exactly %2 bytes) nor a benchmark map (.map, a text beginning with &quot;type&quot;). Open a map file saved by this program, or a benchmark map.</translation>
    </message>
    <message>
        <source>при этих настройках карта не получилась: выберите другой масштаб, долю проходимых клеток или часть карты</source>
        <translation>these settings make no map of it: choose another scale, share of passable cells or part of the map</translation>
    </message>
    <message>
        <source>ширина</source>
        <translation>width</translation>
    </message>
    <message>
        <source>высота</source>
        <translation>height</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Первые шаги</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>1. Нарисуйте свободное место: выберите «Рисуем» и «Пространство» и ведите по карте левой кнопкой (или пальцем).</source>
        <translation>1. Paint free space: choose Draw and Space and drag over the map with the left button (or a finger).</translation>
    </message>
    <message>
        <source>2. Нажмите «Ходим»: программа проверит карту и обойдёт границу.</source>
        <translation>2. Press Move: the program checks the map and walks round its boundary.</translation>
    </message>
    <message>
        <source>3. Правая кнопка (или долгое касание) ставит цель — красный крест.</source>
        <translation>3. The right button (or a long press) sets the target, a red cross.</translation>
    </message>
    <message>
        <source>4. Левая кнопка (или касание) ставит старт: дорога пройдёт от него к цели точка за точкой.</source>
        <translation>4. The left button (or a tap) sets the start: the route goes from it to the target dot by dot.</translation>
    </message>
</context>
<context>
    <name>contournav::RacePanel</name>
    <message>
        <source>Соперник:</source>
        <translation>Rival:</translation>
    </message>
    <message>
        <source>Кто идёт рядом с дорогой от того же старта, шаг в шаг (R)</source>
        <translation>Who walks beside the walk from the same start, step for step (R)</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Идёт:</source>
        <translation>Walking:</translation>
    </message>
    <message>
        <source>Чья дорога играется: ContourNav или один из Bug-алгоритмов без гонки</source>
        <translation>Whose walk is played: ContourNav&apos;s or one Bug walker&apos;s, with no race</translation>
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
        <translation>To the loop&apos;s start</translation>
    </message>
    <message>
        <source>Перейти к первому шагу петли</source>
        <translation>Go to the loop&apos;s first step</translation>
    </message>
    <message>
        <source>Пройдите дорогу: она появится здесь шаг за шагом.</source>
        <translation>Walk a route: it appears here step by step.</translation>
    </message>
    <message>
        <source>Кратчайшая дорога</source>
        <translation>Shortest route</translation>
    </message>
    <message>
        <source>Показать под дорогой кратчайшую дорогу от её старта</source>
        <translation>Show the shortest route from the walk&apos;s start under the walk</translation>
    </message>
    <message numerus="yes">
        <source>Скорость: %n шаг/с</source>
        <translation>
            <numerusform>Speed: %n step/s</numerusform>
            <numerusform>Speed: %n steps/s</numerusform>
        </translation>
    </message>
    <message>
        <source>Шаги крупно: пиксель — не больше двух шагов</source>
        <translation>Steps up close: a pixel is at most two steps</translation>
    </message>
</context>
</TS>
