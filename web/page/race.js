// The race in the page's route player: what is walked (ContourNav's walk or one rival alone), the
// rival raced against the walk (none, Bug0, Bug1 or Bug2) and what the session's race says, as the window's race panel shows them. The choice goes
// to the session, which draws the race on its picture; the lines are phrases composed by the
// module and said through the dictionary made from the window's translation file.
import { onLanguageChange, phraseText, tr } from './language.js';
import { Walker } from './session.js';

const byId = (id) => document.getElementById(id);

// The list's entries in order, as the window's: no rival, then the three walkers by their names.
const kChoices = [Walker.Contour, Walker.Bug0, Walker.Bug1, Walker.Bug2];
const kNames = Object.fromEntries(Object.entries(Walker).map(([name, value]) => [value, name]));

export class RacePanel {
  // `moved` shows the player's new picture and texts after the rival changed.
  constructor(session, moved) {
    this.session = session;
    this.moved = moved;
    this.box = byId('PlayerRival');
    this.walkedBox = byId('PlayerWalked');
    this.lines = byId('PlayerRace');
    for (const box of [this.box, this.walkedBox]) {
      for (const walker of kChoices) {
        const option = document.createElement('option');
        option.value = String(walker);
        box.append(option);
      }
    }
    this.box.addEventListener('change', () => {
      this.box.blur();  // the player's keys back to the page, as the window's list never takes them
      this.choose(Number(this.box.value));
    });
    this.walkedBox.addEventListener('change', () => {
      this.walkedBox.blur();
      this.session.playerSetWalked(Number(this.walkedBox.value));
      this.moved();
    });
    this.setTexts();
    onLanguageChange(() => this.setTexts());
  }

  setTexts() {
    for (const option of this.box.options) {
      const walker = Number(option.value);
      option.textContent = walker === Walker.Contour ? tr('contournav::RacePanel', 'нет')
                                                     : kNames[walker];
    }
    for (const option of this.walkedBox.options) {
      const walker = Number(option.value);
      option.textContent = walker === Walker.Contour ? 'ContourNav' : kNames[walker];
    }
    this.walkedBox.title = tr('contournav::RacePanel', 'Чья дорога играется: ContourNav или один из Bug-алгоритмов без гонки');
    this.box.title = tr('contournav::RacePanel', 'Кто идёт рядом с дорогой от того же старта, шаг в шаг (R)');
    this.refresh();
  }

  choose(walker) {
    this.session.playerSetRival(walker);
    this.moved();
  }

  // The next rival in the list, after the last none again (the player's key R).
  nextRival() {
    const at = kChoices.indexOf(this.session.playerRival);
    this.choose(kChoices[(at + 1) % kChoices.length]);
  }

  // The choice and the race's lines as the session now has them.
  refresh() {
    this.box.value = String(this.session.playerRival);
    this.walkedBox.value = String(this.session.playerWalked);
    // A walker walked alone has no race beside it.
    this.box.disabled = this.session.playerWalked !== Walker.Contour;
    const lines = this.session.raceWords();
    this.lines.hidden = lines.length === 0;
    this.lines.textContent = lines.map(phraseText).join('\n');
  }
}
