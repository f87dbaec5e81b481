// A file that is no map file of this program, offered to Load or dropped on the page: a map of
// the standard grid benchmark sets (Moving AI text, which begins "type ") is imported through the
// same importer as the window's Import, with the options the user picks in the import box; any
// other file is refused as no map at all, with what to open instead.
import { tr } from './language.js';
import { errorCaption, showMessage } from './message_box.js';
import { ImportError } from './session.js';

const byId = (id) => document.getElementById(id);
const kTextStart = 'type ';

// The importer's options from the import box, or null when it is cancelled.
function askOptions() {
  const box = byId('ImportBox');
  return new Promise((resolve) => {
    box.addEventListener('close', () => {
      if (box.returnValue !== 'ok') {
        resolve(null);
        return;
      }
      const number = (id) => Number(byId(id).value) || 0;
      resolve({
        scale: Math.max(0, Math.round(number('importScale'))),
        upsample: byId('importUpsample').checked,
        freeFraction: number('importFraction'),
        window: [number('importX'), number('importY'), number('importWidth'), number('importHeight')],
      });
    }, { once: true });
    box.returnValue = '';
    box.showModal();
    byId('importScale').focus();
  });
}

// Why an import was refused, in the window's words where they need no figures of the source.
function importFailure(error) {
  if (error === ImportError.NothingFree) {
    return tr('contournav::ImportMessages', 'после уменьшения не осталось ни одной свободной клетки; уменьшите долю проходимых клеток для свободной или масштаб');
  }
  if (error === ImportError.CheckFailed) {
    return tr('contournav::ImportMessages', 'исправленная карта всё ещё не проходит проверку связности');
  }
  return tr('contournav::Page', 'при этих настройках карта не получилась: выберите другой масштаб, долю проходимых клеток или часть карты');
}

// Imports `file` (named `name`), or says why not; true when it is the map now.
export async function importMapFile(session, file, mapFileSize) {
  let bytes;
  try {
    bytes = new Uint8Array(await file.slice(0, session.maxMapTextBytes + 1).arrayBuffer());
  } catch {
    return false;  // an unreadable file ends quietly, as a file that cannot be opened
  }
  const start = new TextDecoder().decode(bytes.subarray(0, kTextStart.length));
  if (start !== kTextStart) {
    await showMessage(tr('contournav::Page', 'Файл %1 — не карта: ни файл карты (.dat, ровно %2 байт), ни карта бенчмарка (.map, текст, который начинается с «type»). Откройте файл карты, сохранённый этой программой, или карту бенчмарка.', file.name, mapFileSize), errorCaption());
    return false;
  }
  const options = await askOptions();
  if (!options) return false;
  const result = session.importMap(bytes, file.name, options);
  if (result === ImportError.None) return true;
  if (result !== null) {
    await showMessage(tr('contournav::MainWindow', 'Карта %1 не импортирована: %2', file.name,
                         importFailure(result)), errorCaption());
  }
  return false;
}
