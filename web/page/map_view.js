// The map view: the canvas that shows the session's image, and the mouse on it.
//
// The canvas holds the image at its own size (one canvas pixel per client pixel) and is shown
// with a whole number of device pixels per image pixel and no smoothing, so it stays sharp at any
// device pixel ratio. Mouse positions become client pixels of the image, as the window reports
// them. A press captures the pointer, so that a drag keeps reporting moves and its release from
// anywhere, also outside the page; every position the browser coalesced into one move event is
// reported, as a stamp falls on each of them.
export class MapView {
  constructor(canvas, session) {
    this.canvas = canvas;
    this.session = session;
    this.handlers = null;
    this.refit = () => this.fitToDevicePixels();
    this.ratioQuery = null;
    window.addEventListener('resize', this.refit);
    this.fitToDevicePixels();
  }

  show() {
    this.session.show();
  }

  // Whole device pixels per image pixel: the device pixel ratio rounded up. Fitted again
  // whenever the ratio changes (zoom, another screen), which some browsers tell only by a resize.
  fitToDevicePixels() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.ceil(ratio - 1e-6)) / ratio;
    this.canvas.style.width = `${this.canvas.width * scale}px`;
    this.canvas.style.height = `${this.canvas.height * scale}px`;
    this.ratioQuery?.removeEventListener('change', this.refit);
    this.ratioQuery = matchMedia(`(resolution: ${ratio}dppx)`);
    this.ratioQuery.addEventListener('change', this.refit);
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
    const canvas = this.canvas;
    canvas.addEventListener('pointerdown', (e) => {
      canvas.setPointerCapture(e.pointerId);
      canvas.focus({ preventScroll: true });  // the undo keys then reach the page, not the edit
    });
    canvas.addEventListener('mousedown', (e) => {
      e.preventDefault();
      down(e.button, ...this.clientPixel(e));
    });
    canvas.addEventListener('pointermove', (e) => {
      // A button pressed or released during a drag comes as a move; mousedown and mouseup
      // report it.
      const events = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
      const points = (events.length ? events : [e]).map((c) => this.clientPixel(c));
      move((e.buttons & 1) !== 0, points);
    });
    canvas.addEventListener('mouseup', (e) => up(e.button, ...this.clientPixel(e)));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  }
}
