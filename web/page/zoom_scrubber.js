// The route player's zoomed scrubber in the page: a range input under the full scrubber, over a
// window of the walk's steps around the player's (the session's FollowStep, as the window's), so
// that one of its CSS pixels is at most two steps however long the walk. The window holds still
// while the step stays inside it, so that dragging it never moves the steps under the pointer.
import { tr } from './language.js';

export class ZoomScrubber {
  // Made right after `scrubber` (the full one); onSeek(step) at each move of the user's,
  // onLetGo() when the user lets it go.
  constructor(session, scrubber, onSeek, onLetGo) {
    this.session = session;
    this.window = [0, 0];
    this.lastStep = 0;
    this.input = document.createElement('input');
    this.input.type = 'range';
    this.input.id = 'PlayerZoomScrubber';
    this.input.min = this.input.max = this.input.value = '0';
    this.input.step = '1';
    scrubber.after(this.input);
    this.input.addEventListener('input', () => onSeek(Number(this.input.value)));
    this.input.addEventListener('change', () => onLetGo());
    // Its width [Units: CSS px], read where the layout is fresh: reading it after a move would
    // make the browser lay out the page at once, on every move. null: not read since it may have
    // changed (the panel opened, the language changed), read at the next show().
    this.pixels = null;
    new ResizeObserver(() => {
      this.pixels = null;
      this.show(Number(this.input.value), this.lastStep);
    }).observe(this.input);
  }

  // The width may have changed since it was last read.
  invalidateWidth() {
    this.pixels = null;
  }

  setTexts() {
    const tip = tr('contournav::RoutePlayerPanel', 'Шаги крупно: пиксель — не больше двух шагов');
    this.input.title = tip;
    this.input.setAttribute('aria-label', tip);
  }

  set disabled(disabled) { this.input.disabled = disabled; }

  // The player at `step` of a walk of `lastStep` steps: the window follows, the handle is on it.
  show(step, lastStep) {
    this.lastStep = lastStep;
    if (this.pixels === null) this.pixels = Math.round(this.input.clientWidth);
    this.window = this.session.followStep(this.window, step, lastStep, this.pixels);
    // Set only when changed: each change costs the browser a layout and paint of the slider.
    for (const [name, value] of [['min', this.window[0]], ['max', this.window[1]], ['value', step]]) {
      if (this.input[name] !== String(value)) this.input[name] = String(value);
    }
  }
}
