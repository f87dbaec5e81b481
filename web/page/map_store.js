// Keeping the map between visits: the current map (its file image, not its undo history), its
// file name and whether it held unsaved work, in the browser's storage; restored on the next
// visit. Closing or reloading the page with unsaved work asks first.
//
// The map is written a moment after the picture last changed (a stroke, an undo, a load, a new
// target), and at once when the page is hidden or left; a write that would store the same map is
// skipped. A map file is 226584 bytes, about 300 KB as base64 text, within every browser's
// storage for a site.
import { LoadResult } from './session.js';

const kStorageKey = 'contournav.map';
const kWriteDelayMs = 400;

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
}

export class MapStore {
  constructor(session) {
    this.session = session;
    this.editor = null;  // whose file name is kept with the map, once there is one
    this.timer = null;
    this.written = null;  // the entry last written or read
  }

  // Makes the kept map the session's: its file name when there was one and it loaded, else null.
  // It counts as saved unless it held unsaved work when it was kept.
  restore() {
    let entry;
    try {
      entry = JSON.parse(localStorage.getItem(kStorageKey));
    } catch {
      return null;
    }
    if (!entry || typeof entry.map !== 'string' || typeof entry.name !== 'string') return null;
    let bytes;
    try {
      bytes = fromBase64(entry.map);
    } catch {
      return null;
    }
    if (this.session.restore(bytes, entry.unsaved === true) !== LoadResult.Loaded) return null;
    this.written = JSON.stringify(entry);
    return entry.name;
  }

  // Keeps the map a moment from now; a later call moves the moment.
  schedule() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.write(), kWriteDelayMs);
  }

  write() {
    clearTimeout(this.timer);
    this.timer = null;
    if (!this.editor) return;
    const entry = JSON.stringify({
      map: toBase64(this.session.encode()),
      name: this.editor.fileName,
      unsaved: this.session.hasUnsavedWork,
    });
    if (entry === this.written) return;
    try {
      localStorage.setItem(kStorageKey, entry);
      this.written = entry;
    } catch {
      // storage full or refused: the map is not kept, and leaving still asks when it is unsaved
    }
  }

  // Writes when the page is hidden or left, and asks before the page is left with unsaved work.
  watchLeaving() {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.write();
    });
    window.addEventListener('pagehide', () => this.write());
    window.addEventListener('beforeunload', (e) => {
      this.write();
      if (!this.session.hasUnsavedWork) return;
      e.preventDefault();
      e.returnValue = '';  // the browser asks in its own words
    });
  }
}
