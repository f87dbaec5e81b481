// Keeping the map between visits: the current map (its file image, not its undo history), its
// file name and whether it held unsaved work, in the browser's storage; restored on the next
// visit. Closing or reloading the page with unsaved work asks first.
//
// Each tab keeps its map in a slot of its own, so no tab overwrites what another keeps. The tab
// remembers its slot in its session storage: a reload, or a tab the browser reopens, comes back
// to that slot's map. A new tab or visit starts from the slot written last, taking the slot over
// when no open tab holds it, else a copy in a new slot. A tab holds its slot by a Web Lock named
// after it for as long as it is open; a tab opened with a copy of another's session storage
// finds the slot held and takes a copy. At most kMaxSlots slots are kept: the oldest that no open
// tab holds go first, also when the storage is full.
//
// The map is written a moment after the picture last changed (a stroke, an undo, a load, a new
// target), and at once when the page is hidden or left; a write that would store the same map is
// skipped. A map file is 226584 bytes, about 300 KB as base64 text. Storage that refuses a write
// (full, or blocked by the browser) is told to the listener, once until a write succeeds again;
// the map stays in the page.
import { LoadResult } from './session.js';

const kSlotPrefix = 'contournav.map.';  // + the slot's name: {time, map, name, unsaved}
const kLatestKey = 'contournav.latest';  // the name of the slot written last
const kSingleKey = 'contournav.map';  // the one map that pages before the slots kept
const kTabKey = 'contournav.slot';  // in the tab's session storage: the name of its slot
const kLockPrefix = 'contournav.slot.';
const kMaxSlots = 6;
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

// The storage of the page's site, or null when the browser refuses it.
function siteStorage(kind) {
  try {
    return kind === 'session' ? sessionStorage : localStorage;
  } catch {
    return null;
  }
}

// Holds slot `name` while the page is open: true when it was free. Without Web Locks (a page not
// served from a secure origin) whether another tab holds it cannot be told: `freeWithoutLocks`.
function holdSlot(name, freeWithoutLocks) {
  if (!navigator.locks) return Promise.resolve(freeWithoutLocks);
  return new Promise((resolve) => {
    try {
      navigator.locks.request(kLockPrefix + name, { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        return lock ? new Promise(() => {}) : null;  // held until the page is gone
      }).catch(() => resolve(freeWithoutLocks));
    } catch {
      resolve(freeWithoutLocks);  // locks refused to this page
    }
  });
}

function newSlotName() {
  return crypto.randomUUID?.() ?? `${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

// The kept entry at `key`, checked: {time, map, name, unsaved}, or null.
function readEntry(storage, key) {
  try {
    const entry = JSON.parse(storage.getItem(key));
    if (entry && typeof entry.map === 'string' && typeof entry.name === 'string') return entry;
  } catch {
    // unreadable: as if none were kept
  }
  return null;
}

export class MapStore {
  constructor(session) {
    this.session = session;
    this.editor = null;  // whose file name is kept with the map, once there is one
    this.storage = siteStorage('local');
    this.slot = null;  // this tab's slot, once it holds one
    this.source = null;  // the slot the map was restored from
    this.restored = null;  // what it held: {map, name, unsaved}
    this.timer = null;
    this.written = null;  // what the slot holds: {map, name, unsaved}
    this.refused = this.storage === null;
    this.listener = () => {};
    this.held = null;  // the locks open tabs held when last asked; null: not known
  }

  // Makes the kept map the session's: the tab's own, else the one written last. Returns its file
  // name when there was one and it loaded, else null. It counts as saved unless it held unsaved
  // work when it was kept.
  restore() {
    if (!this.storage) return null;
    let entry = null;
    for (const name of [siteStorage('session')?.getItem(kTabKey), this.storage.getItem(kLatestKey)]) {
      entry = name ? readEntry(this.storage, kSlotPrefix + name) : null;
      if (entry) {
        this.source = name;
        break;
      }
    }
    entry ??= readEntry(this.storage, kSingleKey);
    if (!entry) return null;
    let bytes;
    try {
      bytes = fromBase64(entry.map);
    } catch {
      return null;
    }
    const unsaved = entry.unsaved === true;
    if (this.session.restore(bytes, unsaved) !== LoadResult.Loaded) return null;
    this.restored = { map: entry.map, name: entry.name, unsaved };
    return entry.name;
  }

  // Takes this tab's slot: the one restored from when no other tab holds it, else a new one; then
  // keeps the map there.
  async claimSlot() {
    if (!this.storage) return;
    const own = this.source === siteStorage('session')?.getItem(kTabKey);
    if (this.source && await holdSlot(this.source, own)) {
      this.slot = this.source;
      this.written = this.restored;
    } else {
      this.slot = newSlotName();
      await holdSlot(this.slot, true);
    }
    try {
      siteStorage('session')?.setItem(kTabKey, this.slot);
    } catch {
      // a reload then starts from the map written last
    }
    window.addEventListener('storage', (e) => {
      // Another tab dropped this slot to make room, or cleared the storage: keep the map again.
      if (e.key === null || (e.key === kSlotPrefix + this.slot && e.newValue === null)) {
        this.written = null;
        this.schedule();
      }
    });
    await this.askHeldSlots();
    this.write();
    this.dropFreeSlots(kMaxSlots);
  }

  // listener(refused) when the storage starts or stops refusing the map; at once with the state
  // it is in.
  onRefusal(listener) {
    this.listener = listener;
    listener(this.refused);
  }

  // Keeps the map a moment from now; a later call moves the moment.
  schedule() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.write(), kWriteDelayMs);
  }

  write() {
    clearTimeout(this.timer);
    this.timer = null;
    if (!this.editor || !this.slot) return;
    const kept = {
      map: toBase64(this.session.encode()),
      name: this.editor.fileName,
      unsaved: this.session.hasUnsavedWork,
    };
    const same = this.written && ['map', 'name', 'unsaved'].every((k) => kept[k] === this.written[k]);
    if (same) return;
    const entry = JSON.stringify({ time: Date.now(), ...kept });
    let stored = this.store(entry);
    if (!stored) {
      this.dropFreeSlots(0);  // full: make room with the slots no open tab holds, then try again
      stored = this.store(entry);
    }
    if (stored) this.written = kept;
    this.setRefused(!stored);
  }

  store(entry) {
    try {
      this.storage.setItem(kSlotPrefix + this.slot, entry);
      this.storage.setItem(kLatestKey, this.slot);
      return true;
    } catch {
      return false;
    }
  }

  setRefused(refused) {
    if (refused === this.refused) return;
    this.refused = refused;
    this.listener(refused);
  }

  // Which slots the open tabs hold; without Web Locks none can be told to be held.
  async askHeldSlots() {
    try {
      const locks = navigator.locks ? (await navigator.locks.query()).held : [];
      this.held = new Set(locks.map((lock) => lock.name));
    } catch {
      this.held = null;  // not known: no slot is dropped
    }
  }

  // Drops the oldest slots that no open tab holds until at most `keep` slots are left.
  dropFreeSlots(keep) {
    const held = this.held;
    if (!held) return;
    const slots = [];
    for (let i = 0; i < this.storage.length; ++i) {
      const key = this.storage.key(i);
      if (key?.startsWith(kSlotPrefix)) slots.push(key);
    }
    const free = slots.filter((key) => key !== kSlotPrefix + this.slot &&
                                       !held.has(kLockPrefix + key.slice(kSlotPrefix.length)))
      .map((key) => [readEntry(this.storage, key)?.time ?? 0, key])
      .sort((a, b) => a[0] - b[0]);
    for (let extra = slots.length - keep; extra > 0 && free.length; --extra) {
      this.storage.removeItem(free.shift()[1]);
    }
    this.storage.removeItem(kSingleKey);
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
