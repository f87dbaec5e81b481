// The map by keyboard: the session's map cursor driven by the keys pressed while the map has the
// focus (Tab reaches it), and the cursor shown over the canvas while the keyboard works the map.
//
// Keys, as the window's: the arrows move the cursor one cell (with Shift also while the route
// player holds a walk, whose keys the plain Left and Right then are); in draw mode Space stamps
// the brush at the cursor and, held, paints along as the cursor moves; in move mode Enter walks
// from the cursor, or analyses the place in analysis mode, and Shift+Enter sets the target there.
// The cursor is the session's; the page only draws it, as an outline element over the canvas,
// never into the canvas, so the picture's pixels are the same with or without it. It shows while
// the map has the focus from the keyboard or a cursor key was pressed, and hides when the focus
// leaves or the mouse presses (the press moves it to the cell pressed on).
import { onLanguageChange, tr } from './language.js';
import { messageBoxOpen } from './message_box.js';
import { MapKeys as kMapKeyTexts, MapKeysTitle } from './vocabulary.js';

const kMapOrigin = 16;  // [Units: client px] where the map starts, as the session places it
const kCellPx = 8;  // [Units: client px]
const kMapSize = 68;  // [Units: cells]

const kMoves = {
  ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1],
};

// The map's keys in the current language, as the window's Help lists them.
export function mapKeysText() {
  const keys = kMapKeyTexts.map((k) => `${tr(k.keys.c, k.keys.s)} ${tr(k.action.c, k.action.s)}`);
  return `${tr(MapKeysTitle.c, MapKeysTitle.s)}: ${keys.join('; ')}.`;
}

export class MapKeys {
  constructor(session, view, editor) {
    this.session = session;
    this.view = view;
    this.editor = editor;
    this.canvas = view.canvas;
    this.canvas.tabIndex = 0;
    this.mark = document.createElement('div');
    this.mark.id = 'MapCursor';
    this.mark.hidden = true;
    this.mark.setAttribute('aria-hidden', 'true');
    Object.assign(this.mark.style, {
      position: 'absolute', boxSizing: 'border-box', pointerEvents: 'none',
      border: '1px solid #000', outline: '1px solid #fff', outlineOffset: '-2px',
    });
    const frame = this.canvas.parentElement;
    if (getComputedStyle(frame).position === 'static') frame.style.position = 'relative';
    frame.appendChild(this.mark);
    // What the keys do, said with the map to whoever reaches it by keyboard.
    const describe = () => this.canvas.setAttribute('aria-description', mapKeysText());
    describe();
    onLanguageChange(describe);
    this.connect();
  }

  connect() {
    const canvas = this.canvas;
    canvas.addEventListener('focus', () => this.setShown(canvas.matches(':focus-visible')));
    canvas.addEventListener('blur', () => {
      this.endStroke();
      this.setShown(false);
    });
    canvas.addEventListener('keyup', (e) => {
      if (e.key === ' ' && this.session.cursorPainting) this.endStroke();
    });
    canvas.addEventListener('pointerdown', (e) => {
      this.setShown(false);
      const [x, y] = this.view.clientPixel(e);
      const cellX = Math.floor((x - kMapOrigin) / kCellPx);
      const cellY = Math.floor((y - kMapOrigin) / kCellPx);
      if (cellX >= 0 && cellY >= 0 && cellX < kMapSize && cellY < kMapSize) {
        this.session.cursorMoveTo(cellX, cellY);
      }
    });
    window.addEventListener('resize', () => this.place());
  }

  get shown() { return !this.mark.hidden; }

  setShown(shown) {
    this.mark.hidden = !shown;
    if (shown) this.place();
  }

  // The outline on the cursor's cell, wherever the canvas is shown and however large.
  place() {
    if (this.mark.hidden) return;
    const scale = this.canvas.clientWidth / this.canvas.width;
    const left = kMapOrigin + this.session.cursorX * kCellPx;
    const top = kMapOrigin + this.session.cursorY * kCellPx;
    Object.assign(this.mark.style, {
      left: `${this.canvas.offsetLeft + left * scale}px`,
      top: `${this.canvas.offsetTop + top * scale}px`,
      width: `${kCellPx * scale}px`,
      height: `${kCellPx * scale}px`,
    });
  }

  endStroke() {
    if (!this.session.cursorPainting) return;
    this.session.cursorPaintUp();
  }

  // True when the key was the map's: pressed on the map, no box open.
  keyDown(e) {
    if (e.target !== this.canvas || messageBoxOpen() || e.ctrlKey || e.metaKey || e.altKey) {
      return false;
    }
    const move = kMoves[e.key];
    if (move) {
      this.setShown(true);
      if (this.session.cursorMove(...move)) {
        this.place();
        if (this.session.cursorPainting) this.view.show();
      }
    } else if (e.key === ' ' && !e.shiftKey && this.session.drawMode) {
      this.setShown(true);
      if (!e.repeat && !this.session.cursorPainting) {
        this.editor.tellPress(this.session.cursorPaintDown());
      }
    } else if (e.key === 'Enter' && !this.session.drawMode) {
      this.setShown(true);
      this.editor.tellPress(e.shiftKey ? this.session.cursorSetTarget() : this.session.cursorWalk());
    } else {
      return false;
    }
    e.preventDefault();
    return true;
  }
}
