// The page's bar above the client area: what the window has in its menus (the example maps, Save
// As, the language) and the switch of what a left click or a tap sets in move mode, which a
// finger or a pen needs where the window has a right button.
import { language, onLanguageChange, setLanguage, tr } from './language.js';
import { ExampleNames } from './vocabulary.js';

const byId = (id) => document.getElementById(id);

// The examples' names by kind, as File > Examples in the window names them (maps/example_maps.h).
function exampleName(kind) {
  const name = ExampleNames[kind];
  return name ? tr(name.c, name.s) : kind;
}

export class PageBar {
  // `openExample(index)` makes example `index` the map (asking first over unsaved work).
  constructor(editor, kinds, openExample) {
    this.editor = editor;
    this.kinds = kinds;
    this.examples = byId('exampleBox');
    this.languageBox = byId('languageBox');
    for (const [index, kind] of kinds.entries()) {
      const option = document.createElement('option');
      option.value = String(index);
      option.dataset.kind = kind;
      this.examples.append(option);
    }
    // Only a confirmed choice opens an example: a click on it, or Enter. The keys that move
    // through the closed list (arrows, Home, End, letters) change its value at once, and the
    // change that follows their keydown only shows the choice; leaving the list drops it.
    this.moving = false;
    const pick = () => {
      const index = this.examples.value;
      this.examples.value = '';  // the list shows its prompt again, so any example can be picked
      if (index !== '') openExample(Number(index));
    };
    this.examples.addEventListener('keydown', (e) => {
      this.moving = e.key !== 'Enter';
      if (e.key !== 'Enter') return;
      e.preventDefault();
      pick();
    });
    this.examples.addEventListener('keyup', () => { this.moving = false; });
    this.examples.addEventListener('change', () => {
      if (!this.moving) pick();
      this.moving = false;
    });
    this.examples.addEventListener('blur', () => { this.examples.value = ''; });
    byId('saveAsButton').addEventListener('click', () => editor.SaveAsClick());
    for (const input of byId('pressSwitch').querySelectorAll('input')) {
      input.addEventListener('change', () => {
        editor.pressSetsTarget = input.checked && input.value === 'target';
      });
    }
    this.languageBox.value = language();
    this.languageBox.addEventListener('change', () => setLanguage(this.languageBox.value));
    onLanguageChange(() => this.setTexts());
    this.setTexts();
  }

  // The examples' names; the bar's fixed texts follow the language with the rest of the page.
  setTexts() {
    for (const option of this.examples.querySelectorAll('option[data-kind]')) {
      option.textContent = exampleName(option.dataset.kind);
    }
  }
}
