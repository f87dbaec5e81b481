// The page's start: the session in the WebAssembly module, the map view and the window's panel,
// and files dropped on the page offered to Load.
import { Form1 } from './form.js';
import { MapView } from './map_view.js';
import { messageBoxOpen } from './message_box.js';
import { Session } from './session.js';

// The window's background, which the session also draws around the map.
const kWindowColor = 0xefefef;

async function start() {
  const canvas = document.getElementById('MapView');
  const session = await Session.open(canvas, kWindowColor);
  const view = new MapView(canvas, session);
  view.show();
  performance.mark('contournav-first-picture');

  const form = new Form1(session, view);
  view.setMouseHandlers((button, x, y) => form.ClientMouseDown(button, x, y),
                        (leftHeld, points) => form.ClientMouseMove(leftHeld, points),
                        (button, x, y) => form.ClientMouseUp(button, x, y));

  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    document.body.classList.remove('dropping');
    const file = e.dataTransfer.files[0];
    // While a box is open the page takes nothing else, as the window takes no click.
    if (file && !messageBoxOpen()) form.loadMapFile(file);
  });
  document.documentElement.dataset.ready = 'true';
}

start();
