// The page's start: the texts in the chosen language, the session in the WebAssembly module, the
// map kept from the last visit (or the first example), the map view, the window's panel, the
// page's bar and the route player; files dropped on the page offered to Load, and the keys. The
// tab then takes its slot of the storage, and the line under the map says when there is none.
import { applyTexts, onLanguageChange, tr } from './language.js';
import { Guide } from './guide.js';
import { HelpBox } from './help.js';
import { followScreen, place } from './layout.js';
import { MapEditor } from './map_editor.js';
import { MapKeys } from './map_keys.js';
import { MapStore } from './map_store.js';
import { MapView } from './map_view.js';
import { messageBoxOpen } from './message_box.js';
import { PageBar } from './page_bar.js';
import { RoutePlayerPanel } from './route_player.js';
import { Session } from './session.js';

// The window's background, which the session also draws around the map.
const kWindowColor = 0xefefef;
// The example of a first visit: its walks arrive, loop and give up.
const kFirstExample = 'pillars';

// Files dragged onto the page: offered to Load in draw mode; refused (no drop, no outline) in
// move mode, as the window refuses them, with the line under the map saying why, and never
// opened by the browser in place of the page.
function acceptDrops(session, editor) {
  const line = document.getElementById('dropLine');
  const refuse = () => {
    line.textContent = tr('contournav::Page', 'В режиме «Ходим» файл карты не загружается: выберите «Рисуем» и перетащите файл снова.');
  };
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    const accepted = session.drawMode && !messageBoxOpen();
    e.dataTransfer.dropEffect = accepted ? 'copy' : 'none';
    document.body.classList.toggle('dropping', accepted);
    if (!session.drawMode) refuse();
    else line.textContent = '';
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    document.body.classList.remove('dropping');
    const file = e.dataTransfer.files[0];
    if (file && !session.drawMode) refuse();
    // While a box is open the page takes nothing else, as the window takes no click.
    if (file && !messageBoxOpen()) editor.loadMapFile(file);
  });
}

// The line under the map says, while the browser refuses to keep the map, that it is not kept:
// listener(refused) for the store.
function storageRefusal(status) {
  let refused = false;
  const say = () => {
    status.textContent = refused
      ? tr('contournav::Page', 'Браузер не даёт странице хранить карту: после перезагрузки или закрытия страницы её здесь не будет. Чтобы её не потерять, сохраните её в файл (Save).')
      : '';
    status.classList.toggle('failed', refused);
  };
  onLanguageChange(say);
  return (now) => {
    refused = now;
    say();
  };
}

// The keys go to each part of the page in turn until one takes them; a panel added beside the
// client area adds itself here.
function dispatchKeys(parts) {
  document.addEventListener('keydown', (e) => {
    for (const part of parts) {
      if (part.keyDown(e)) return;
    }
  });
}

async function start() {
  applyTexts();
  document.documentElement.classList.remove('starting');
  const canvas = document.getElementById('MapView');
  const session = await Session.open(canvas, kWindowColor);
  const view = new MapView(canvas, session);
  const store = new MapStore(session);
  // The first screen shows a map: the one kept from the last visit, or an example.
  const kinds = session.exampleKinds();
  const keptName = store.restore();
  if (keptName === null) session.startWithExample(kinds.indexOf(kFirstExample));
  view.show();
  performance.mark('contournav-first-picture');

  const editor = new MapEditor(session, view);
  if (keptName) editor.setFileName(keptName);
  store.editor = editor;

  view.setMouseHandlers((button, x, y) => editor.ClientMouseDown(button, x, y),
                        (leftHeld, points) => editor.ClientMouseMove(leftHeld, points),
                        (button, x, y) => editor.ClientMouseUp(button, x, y));
  new PageBar(editor, kinds, (index) => editor.openExample(index, kinds[index]));
  view.onShown(() => store.schedule());
  editor.saved = () => store.write();
  store.watchLeaving();
  acceptDrops(session, editor);
  const player = new RoutePlayerPanel(session, view);
  // The player first: on the map it takes its keys only while it holds a walk.
  dispatchKeys([editor, player, new MapKeys(session, view, editor)]);

  const guide = new Guide();
  new HelpBox(session, () => guide.show());
  followScreen();
  onLanguageChange(place);  // the bar's height follows its texts
  document.getElementById('pageControls').disabled = false;
  const status = document.getElementById('statusLine');
  status.textContent = '';
  delete status.dataset.tr;
  store.onRefusal(storageRefusal(status));
  store.claimSlot();
  guide.showIfNew();
  document.documentElement.dataset.ready = 'true';
}

start().catch((error) => {
  globalThis.contourNavStartFailed?.(error?.message ?? String(error));
  throw error;
});
