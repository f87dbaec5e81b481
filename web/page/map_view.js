// The map view: the canvas that shows the session's image, and the mouse, pens and fingers on it.
//
// The canvas holds the image at its own size (one canvas pixel per client pixel) and style.css
// shows it at 800 x 590 CSS pixels, or smaller on a narrow screen, with no smoothing: the browser
// gives each image pixel the largest whole number of device pixels and spreads the rest.
// Positions become client pixels of the image, as the window reports them. A press captures the
// pointer, so that a drag keeps reporting moves and its release from anywhere, also outside the
// page; every position the browser coalesced into one move event is reported, as a stamp falls on
// each of them.
//
// The mouse reports its buttons as the window's mouse does. A finger or a pen reports its touch
// as the left button, at once in draw mode, so that a drag paints. In move mode a touch that
// stays still is a tap (the left button pressed and released where it lifted), and one held for
// kLongPressMs is a press of the right button, which sets the target: nothing needs a button a
// finger does not have. Only the first finger on the map counts; others are ignored.
import { Button } from './session.js';

const kLongPressMs = 500;
const kTapSlopPx = 12;  // [Units: CSS px] how far a tap may wander and still be one

export class MapView {
  constructor(canvas, session) {
    this.canvas = canvas;
    this.session = session;
    this.touch = null;  // the pending touch in move mode: {pointerId, x, y, timer}
    this.shownListeners = [];
  }

  // Shows what the session drew since the last call; tells the listeners when anything was.
  show() {
    if (!this.session.show()) return;
    for (const listener of this.shownListeners) listener();
  }

  // listener() after every picture that changed, for what follows the map (its keeping).
  onShown(listener) {
    this.shownListeners.push(listener);
  }

  // The client pixel of a position in the page; positions left of or above the canvas give
  // negative pixels, as the window's do.
  clientPixel(e) {
    const box = this.canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - box.left) * this.canvas.width / box.width),
            Math.floor((e.clientY - box.top) * this.canvas.height / box.height)];
  }

  // down(button, x, y), move(leftHeld, points), up(button, x, y): as the window's handlers.
  setMouseHandlers(down, move, up) {
    this.handlers = { down, move, up };
    const canvas = this.canvas;
    canvas.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary) return;
      canvas.setPointerCapture(e.pointerId);
      canvas.focus({ preventScroll: true });  // the undo keys then reach the page, not the edit
      if (e.pointerType !== 'mouse') {
        e.preventDefault();  // no mouse events made up from the touch
        this.touchDown(e);
      }
    });
    canvas.addEventListener('mousedown', (e) => {
      e.preventDefault();
      down(e.button, ...this.clientPixel(e));
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!e.isPrimary) return;
      if (this.touch?.pointerId === e.pointerId) {
        this.touchMoved(e);
        return;
      }
      // A button pressed or released during a drag comes as a move; mousedown and mouseup
      // report it.
      const events = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
      const points = (events.length ? events : [e]).map((c) => this.clientPixel(c));
      move((e.buttons & 1) !== 0, points);
    });
    canvas.addEventListener('mouseup', (e) => up(e.button, ...this.clientPixel(e)));
    canvas.addEventListener('pointerup', (e) => {
      if (e.pointerType !== 'mouse' && e.isPrimary) this.touchUp(e, true);
    });
    canvas.addEventListener('pointercancel', (e) => {
      if (e.pointerType !== 'mouse' && e.isPrimary) this.touchUp(e, false);
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  touchDown(e) {
    const [x, y] = this.clientPixel(e);
    if (this.session.drawMode || e.button !== Button.Left) {
      this.handlers.down(e.button, x, y);
      return;
    }
    this.cancelTouch();
    this.touch = {
      pointerId: e.pointerId, clientX: e.clientX, clientY: e.clientY,
      timer: setTimeout(() => this.longPress(x, y), kLongPressMs),
    };
  }

  touchMoved(e) {
    const t = this.touch;
    if (Math.hypot(e.clientX - t.clientX, e.clientY - t.clientY) > kTapSlopPx) this.cancelTouch();
  }

  // The end of a touch: a tap when it was still pending and lifted (not cancelled).
  touchUp(e, lifted) {
    if (this.touch?.pointerId === e.pointerId) {
      this.cancelTouch();
      if (!lifted) return;
      const [x, y] = this.clientPixel(e);
      this.handlers.down(Button.Left, x, y);
      this.handlers.up(Button.Left, x, y);
      return;
    }
    this.handlers.up(e.button < 0 ? Button.Left : e.button, ...this.clientPixel(e));
  }

  longPress(x, y) {
    this.touch = null;
    this.handlers.down(Button.Right, x, y);
    this.handlers.up(Button.Right, x, y);
  }

  cancelTouch() {
    if (this.touch) clearTimeout(this.touch.timer);
    this.touch = null;
  }
}
