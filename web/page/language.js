// The page's language: Russian (the texts' source, as in the window) or English (from the
// window's translation file, through texts.js), chosen from the browser's languages on the first
// visit and kept in the browser's storage after the user picks one.
//
// A text is looked up as the window looks it up: by its context and its Russian source. The
// page's HTML names its fixed texts with data-tr="context" (the element's text) and
// data-tr-label="context" (its accessible name); applyTexts() sets them in the current language.
const kStorageKey = 'contournav.language';
const kLanguages = ['ru', 'en'];
const english = globalThis.contourNavTexts?.en ?? {};
const listeners = [];
let current = chooseLanguage();

function stored() {
  try {
    return localStorage.getItem(kStorageKey);
  } catch {
    return null;  // storage refused (a private window, say): the browser's language decides
  }
}

function chooseLanguage() {
  const kept = stored();
  if (kLanguages.includes(kept)) return kept;
  const wanted = navigator.languages?.length ? navigator.languages : [navigator.language ?? ''];
  return wanted.some((l) => l.toLowerCase().startsWith('ru')) ? 'ru' : 'en';
}

export function language() {
  return current;
}

// The text in the current language, with %1, %2, ... replaced by `args` in turn.
export function tr(context, source, ...args) {
  const translated = current === 'en' ? english[context]?.[source] : undefined;
  const text = typeof translated === 'string' ? translated : source;
  return text.replace(/%(\d)/g, (all, n) => (n > 0 && n <= args.length ? String(args[n - 1]) : all));
}

// The text with a count, as Qt's tr() with %n: the English plural form for `n` (one for 1, the
// other for every other number), and %n replaced by the number.
export function trCount(context, source, n) {
  const forms = current === 'en' ? english[context]?.[source] : undefined;
  const text = Array.isArray(forms) ? forms[n === 1 ? 0 : forms.length - 1] : source;
  return text.replaceAll('%n', String(n));
}

// A sentence composed by the module (a phrase: {c: context, s: source, a: fillers}, each filler
// a list of [text, 1 when it is a word to translate]) in the current language: the source and
// every word translated in the phrase's context, then the places %1..%9 filled in one pass, as
// the window fills them.
export function phraseText(phrase) {
  const fillers = phrase.a.map((pieces) => pieces
    .map(([text, word]) => (word ? tr(phrase.c, text) : text)).join(''));
  return tr(phrase.c, phrase.s, ...fillers);
}

// Sentences joined by single spaces, a paragraph.
export function phrasesText(phrases) {
  return phrases.map(phraseText).join(' ');
}

// Sets every fixed text of the page in the current language; the Russian source of each stays in
// the element's data, so the page can switch back and forth.
export function applyTexts(root = document) {
  document.documentElement.lang = current;
  for (const element of root.querySelectorAll('[data-tr]')) {
    element.dataset.source ??= element.textContent.trim();
    element.textContent = tr(element.dataset.tr, element.dataset.source);
  }
  for (const element of root.querySelectorAll('[data-tr-label]')) {
    element.dataset.labelSource ??= element.getAttribute('aria-label');
    element.setAttribute('aria-label', tr(element.dataset.trLabel, element.dataset.labelSource));
  }
}

// Switches the page to `lang`, keeps the choice and tells the listeners.
export function setLanguage(lang) {
  if (!kLanguages.includes(lang)) return;
  current = lang;
  try {
    localStorage.setItem(kStorageKey, lang);
  } catch {
    // not kept: the page still switches
  }
  applyTexts();
  for (const listener of listeners) listener(lang);
}

// listener(lang) after every switch, for texts that the page sets itself.
export function onLanguageChange(listener) {
  listeners.push(listener);
}
