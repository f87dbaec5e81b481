// The route player's zoomed scrubber in the page: a range input under the full scrubber, over a
// window of the walk's steps around the player's (the session's FollowStep, as the window's), so
// that one of its CSS pixels is at most two steps however long the walk. The window holds still
// while the step stays inside it, so that dragging it never moves the steps under the pointer.
import { tr } from './language.js';

export class ZoomScrubber {
  // Made right after `scrubber` (the full one); onSeek(step) when the user moves it.
  constructor(session, scrubber, onSeek) {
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
    new ResizeObserver(() => this.show(Number(this.input.value), this.lastStep)).observe(this.input);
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
    this.window = this.session.followStep(this.window, step, lastStep,
                                          Math.round(this.input.clientWidth));
    this.input.min = String(this.window[0]);
    this.input.max = String(this.window[1]);
    this.input.value = String(step);
  }
}
