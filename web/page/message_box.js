// The window's message box in the page: a modal dialog owned by the page, with the caption as its
// title, the text and one OK button; the window's question before unsaved work is replaced; and
// the Save As box, which asks for a file name. While a box is open nothing else on the page takes
// a click.
import { tr } from './language.js';

const box = document.getElementById('MessageBox');
const caption = box.querySelector('.caption');
const text = box.querySelector('.text');
const question = document.getElementById('UnsavedBox');
const nameBox = document.getElementById('SaveAsBox');
const nameEdit = document.getElementById('saveAsName');
const namePreview = document.getElementById('saveAsPreview');

let waiting = Promise.resolve();

// The captions of the boxes that tell a failure and a save, as the window words them.
export function errorCaption() {
  return tr('contournav::FileMessages', 'Ошибка');
}
export function savedCaption() {
  return tr('contournav::FileMessages', 'Сохранение');
}

// True while a box is open: the keys of the window are not handled then.
export function messageBoxOpen() {
  return box.open || question.open || nameBox.open || document.getElementById('ImportBox').open;
}

// Shows the box and resolves when it is dismissed (OK, Enter or Escape). Boxes asked for while
// one is open wait for it, one after another.
export function showMessage(message, title) {
  waiting = waiting.then(() => new Promise((resolve) => {
    caption.textContent = title;
    text.textContent = message;
    box.addEventListener('close', () => resolve(), { once: true });
    box.showModal();
    box.querySelector('button').focus();
  }));
  return waiting;
}

// Asks the question before unsaved work is replaced, with the window's answers Save, Don't save
// and Cancel, Save the default: resolves to 'save', 'discard' or 'cancel' (also for Escape).
export function askUnsaved(message, title) {
  waiting = waiting.then(() => new Promise((resolve) => {
    question.querySelector('.caption').textContent = title;
    question.querySelector('.text').textContent = message;
    question.returnValue = '';
    question.addEventListener('close', () => resolve(question.returnValue || 'cancel'),
                              { once: true });
    question.showModal();
    question.querySelector('button[value="save"]').focus();
  }));
  return waiting;
}

// Asks for a file name, offering `name`: resolves to the name typed (trimmed, not empty), or null
// when the box was cancelled (Cancel, Escape) or left empty. Under the edit, `preview(typed)` says
// what becomes of the name as it is typed.
export function askName(name, preview = () => '') {
  waiting = waiting.then(() => new Promise((resolve) => {
    nameEdit.value = name;
    nameBox.returnValue = '';
    const showPreview = () => { namePreview.textContent = preview(nameEdit.value.trim()); };
    nameEdit.addEventListener('input', showPreview);
    showPreview();
    nameBox.addEventListener('close', () => {
      nameEdit.removeEventListener('input', showPreview);
      const typed = nameEdit.value.trim();
      resolve(nameBox.returnValue === 'ok' && typed ? typed : null);
    }, { once: true });
    nameBox.showModal();
    nameEdit.focus();
    nameEdit.select();
  }));
  return waiting;
}
