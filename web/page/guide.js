// The first steps: on the first visit a short guide beside the map says what to do first, one
// step at a time (paint free space, then «Ходим», then the target, then a walk); it can be
// skipped, and Help shows it again. Once finished or skipped it is not shown on the next visit.
import { onLanguageChange, tr } from './language.js';

const kSeenKey = 'contournav.guideSeen';
const byId = (id) => document.getElementById(id);

// The steps' texts, each a source of context contournav::Page.
function steps() {
  return [
    tr('contournav::Page', '1. Нарисуйте свободное место: выберите «Рисуем» и «Пространство» и ведите по карте левой кнопкой (или пальцем).'),
    tr('contournav::Page', '2. Нажмите «Ходим»: программа проверит карту и обойдёт границу.'),
    tr('contournav::Page', '3. Правая кнопка (или долгое касание) ставит цель — красный крест.'),
    tr('contournav::Page', '4. Левая кнопка (или касание) ставит старт: дорога пройдёт от него к цели точка за точкой.'),
  ];
}

function seen() {
  try {
    return localStorage.getItem(kSeenKey) === 'true';
  } catch {
    return false;
  }
}

export class Guide {
  constructor() {
    this.box = byId('GuideBox');
    this.step = 0;
    byId('GuideNext').addEventListener('click', () => this.next());
    byId('GuideBack').addEventListener('click', () => this.go(this.step - 1));
    byId('GuideSkip').addEventListener('click', () => this.finish());
    onLanguageChange(() => this.setTexts());
  }

  // Shows the guide on a first visit.
  showIfNew() {
    if (!seen()) this.show();
  }

  show() {
    this.go(0);
    this.box.show();
  }

  go(step) {
    this.step = Math.max(0, Math.min(step, steps().length - 1));
    this.setTexts();
  }

  next() {
    if (this.step === steps().length - 1) this.finish();
    else this.go(this.step + 1);
  }

  setTexts() {
    const all = steps();
    byId('GuideText').textContent = all[this.step];
    byId('GuideBack').disabled = this.step === 0;
    byId('GuideNext').textContent = this.step === all.length - 1
      ? tr('contournav::Page', 'Готово') : tr('contournav::Page', 'Дальше');
  }

  finish() {
    this.box.close();
    try {
      localStorage.setItem(kSeenKey, 'true');
    } catch {
      // not kept: the guide shows again on the next visit
    }
  }
}
