// The page's Help: the window's Help > Mouse and keys, the same paragraphs (shared with the window
// through the vocabulary module, translated through the window's translation file), then the
// legend's long texts with their marks, and a way back to the first steps.
import { onLanguageChange, tr } from './language.js';
import { fillLegend } from './legend.js';
import { HelpCaption, HelpParagraphs } from './vocabulary.js';

const byId = (id) => document.getElementById(id);

export class HelpBox {
  // `showGuide()` shows the first steps again.
  constructor(session, showGuide) {
    this.box = byId('HelpBox');
    this.text = byId('HelpText');
    this.setLegendTexts = fillLegend(byId('HelpLegend'), session.legend(), 'long');
    byId('helpButton').addEventListener('click', () => this.show());
    byId('HelpGuideButton').addEventListener('click', () => {
      this.box.close();
      showGuide();
    });
    onLanguageChange(() => this.setTexts());
    this.setTexts();
  }

  setTexts() {
    byId('HelpCaption').textContent = tr(HelpCaption.c, HelpCaption.s);
    // The paragraphs are the program's own rich text (paragraphs and bold words), never a user's.
    const paragraphs = HelpParagraphs.map((p) => tr(p.c, p.s));
    this.text.innerHTML = `${paragraphs.join('')}</p>`;
    this.setLegendTexts();
  }

  show() {
    this.box.showModal();
    this.box.querySelector('button[value=ok]').focus();
  }
}
