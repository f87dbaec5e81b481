// The page's word when its modules cannot start: opened from disk (a browser loads no modules
// from files) or a module that failed to load. A classic script, so that it runs in both cases;
// it says it in both languages at once, from the same texts as the rest of the page, and leaves
// every control disabled.
(function () {
  const english = (globalThis.contourNavTexts && globalThis.contourNavTexts.en) || {};

  // The Russian source and its English, side by side.
  function tr(context, source) {
    const translated = (english[context] || {})[source];
    return translated ? `${source} / ${translated}` : source;
  }

  function show(text) {
    const line = document.getElementById('statusLine');
    line.textContent = text;
    line.classList.add('failed');
    document.documentElement.classList.remove('starting');
  }

  function whenParsed(action) {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', action, { once: true });
    } else {
      action();
    }
  }

  // Called by the main module's script element when it cannot be loaded, and by the module when
  // it cannot start; `detail` says what failed.
  globalThis.contourNavStartFailed = function (detail) {
    const text = location.protocol === 'file:'
      ? tr('contournav::Page', 'Страница открыта с диска, а браузер не загружает её модули из файлов. Запустите scripts/web.sh и откройте адрес, который он напечатает.')
      : tr('contournav::Page', 'Страница не загрузилась: %1').replaceAll('%1', String(detail || ''));
    whenParsed(() => show(text));
  };

  if (location.protocol === 'file:') globalThis.contourNavStartFailed();
})();
