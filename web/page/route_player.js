// The route player's panel in the page: the session's RoutePlayer driven as the window's panel
// drives it, with the window's controls, keys and words.
//
// Controls: first, previous decision, play/pause, next decision, last; the starts of the previous
// and next run of one decision kind ("« смена", "смена »"); a scrubber over all steps and a zoomed
// one over the steps around the player's (zoom_scrubber.js); the speed,
// 1 to 10,000 steps a second on a logarithmic slider; the shortest route from the walk's start.
// Keys, while the panel is open, on the page, on the map while the panel holds a walk, or in the
// panel (a focused slider or check box keeps its own keys, a focused button its Space): Space
// play/pause, Left and Right one step, Home and End the first and last step, Page Up and Page
// Down the previous and next run; F6 opens and closes the panel. Below: the step and position, the walk against the shortest
// route, the decision in plain words, the loop's sentence with a jump to its start, and the
// legend. Every sentence is composed by the module and said here through the dictionary made
// from the window's translation file, so it reads as the window's word for word.
//
// Playback runs on the browser's animation frames: each picture advances the player by the time
// since the one before, so a slow frame moves on by more steps, not later. While it plays, the
// picture follows 20 times a second and the texts and the scrubber four times a second
// (nobody reads sixty sentences a second, and each costs a layout); a pause or any move by hand
// shows the cursor's picture and words at once. A hand moving the player on quickly (dragging a
// scrubber, a held key) sees the picture follow every move and the scrubbers and texts four times
// a second, as while playing, and the exact step at once when it lets go; a text is set only when
// it changed.
import { onLanguageChange, phraseText, phrasesText, tr, trCount } from './language.js';
import { fillLegend } from './legend.js';
import { messageBoxOpen } from './message_box.js';
import { ZoomScrubber } from './zoom_scrubber.js';
import { RacePanel } from './race.js';

const kSpeedSliderMax = 400;  // 100 slider steps per tenfold speed
const kPlayingTextsMs = 250;  // [Units: ms] how often the texts follow while playing
// [Units: ms] the pause after a picture while playing before the next frame is asked for: the
// picture then follows 20 times a second on a 60 Hz display (each picture costs the browser
// about as much as the walk's steps and the copy together).
const kPlayingWaitMs = 34;

const byId = (id) => document.getElementById(id);

// Slider position <-> speed [Units: steps/s]: 10^(position / 100), as the window's slider.
export function speedAt(position) {
  return 10 ** (position / 100);
}

// Sets a text, a flag or a value only when it changed: the browser lays out again what was set.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}
function setHidden(element, hidden) {
  if (element.hidden !== hidden) element.hidden = hidden;
}
function setValue(input, name, number) {
  const text = String(number);
  if (input[name] !== text) input[name] = text;
}

export class RoutePlayerPanel {
  constructor(session, view) {
    this.session = session;
    this.view = view;
    this.panel = byId('RoutePlayerPanel');
    this.toggleButton = byId('playerButton');
    this.buttons = {
      first: byId('PlayerFirst'), previous: byId('PlayerPrevious'), play: byId('PlayerPlay'),
      next: byId('PlayerNext'), last: byId('PlayerLast'),
      previousChange: byId('PlayerPreviousChange'), nextChange: byId('PlayerNextChange'),
    };
    this.scrubber = byId('PlayerScrubber');
    this.zoom = new ZoomScrubber(session, this.scrubber, (step) => this.seek(step, true),
                                 () => this.textsNow());
    this.speed = byId('PlayerSpeed');
    this.speedLabel = byId('PlayerSpeedLabel');
    this.shortest = byId('PlayerShortest').querySelector('input');
    this.stepLine = byId('PlayerStep');
    this.shortestLine = byId('PlayerShortestLine');
    this.decision = byId('PlayerDecision');
    this.loop = byId('PlayerLoop');
    this.loopButton = byId('PlayerLoopStart');
    this.frameTime = null;  // the time of the last animation frame while playing [Units: ms]
    this.textsTime = null;  // when the texts last followed while playing [Units: ms]
    this.frame = null;  // the pending animation frame's id
    this.wait = null;  // the pending pause before the next frame is asked for
    this.moving = false;  // while the panel itself shows a move
    this.refreshTime = null;  // when the controls and texts last followed [Units: ms]
    this.handRefresh = null;  // the pending refresh after a quick move by hand (a timeout's id)
    this.race = new RacePanel(session, () => this.moved());
    this.createLegend();
    this.connectControls();
    this.speed.max = String(kSpeedSliderMax);
    this.session.playerSetSpeed(speedAt(Number(this.speed.value)));
    this.setTexts();
    onLanguageChange(() => this.setTexts());
    // A walk, a redraw or a mode switch changes what the player holds.
    view.onShown(() => {
      if (!this.moving && this.session.playerOpen) this.refresh();
    });
  }

  connectControls() {
    const b = this.buttons;
    const player = this.session;
    b.first.addEventListener('click', () => this.seek(0));
    b.last.addEventListener('click', () => this.seek(player.playerLastStep));
    b.previous.addEventListener('click', () => this.seek(player.playerStep - 1));
    b.next.addEventListener('click', () => this.seek(player.playerStep + 1));
    b.play.addEventListener('click', () => this.setPlaying(!player.playerPlaying));
    b.previousChange.addEventListener('click', () => this.kindChange(-1));
    b.nextChange.addEventListener('click', () => this.kindChange(+1));
    // A drag of a scrubber reports 'input' at every move and 'change' when it lets go.
    this.scrubber.addEventListener('input', () => this.seek(Number(this.scrubber.value), true));
    this.scrubber.addEventListener('change', () => this.textsNow());
    this.speed.addEventListener('input', () => {
      player.playerSetSpeed(speedAt(Number(this.speed.value)));
      this.showSpeed();
    });
    this.shortest.addEventListener('change', () => {
      player.playerSetShowShortest(this.shortest.checked);
      this.moved();
    });
    this.loopButton.addEventListener('click', () => {
      const start = player.playerLoopStart;
      if (start >= 0) this.seek(start);
    });
    this.toggleButton.addEventListener('click', () => this.setOpen(!player.playerOpen));
    // A held key's moves end when it is let go.
    document.addEventListener('keyup', () => this.textsNow());
    // The buttons keep the keys with the page: a click does not leave the focus on them.
    for (const button of [...Object.values(b), this.loopButton]) {
      button.addEventListener('mousedown', (e) => e.preventDefault());
    }
  }

  createLegend() {
    const legend = byId('PlayerLegend');
    const entries = this.session.legend();
    // Two columns, filled down and then across, as the window's legend.
    legend.style.gridTemplateRows = `repeat(${Math.ceil(entries.length / 2)}, auto)`;
    this.setLegendTexts = fillLegend(legend, entries, 'short');
  }

  setOpen(open) {
    if (open === this.session.playerOpen) return;
    if (!open) this.stopFrames();
    this.session.setPlayerOpen(open);
    this.panel.hidden = !open;
    this.zoom.invalidateWidth();
    this.toggleButton.setAttribute('aria-pressed', String(open));
    this.moved();
  }

  // The controls' tips and names and the texts in the current language.
  setTexts() {
    const b = this.buttons;
    const tips = [
      [b.first, tr('contournav::RoutePlayerPanel', 'К началу (Home)')],
      [b.previous, tr('contournav::RoutePlayerPanel', 'Шаг назад (←)')],
      [b.play, tr('contournav::RoutePlayerPanel', 'Пуск и пауза (пробел)')],
      [b.next, tr('contournav::RoutePlayerPanel', 'Шаг вперёд (→)')],
      [b.last, tr('contournav::RoutePlayerPanel', 'К концу (End)')],
      [b.previousChange, tr('contournav::RoutePlayerPanel', 'Предыдущая смена решения (Page Up)')],
      [b.nextChange, tr('contournav::RoutePlayerPanel', 'Следующая смена решения (Page Down)')],
      [this.loopButton, tr('contournav::RoutePlayerPanel', 'Перейти к первому шагу петли')],
      [byId('PlayerShortest'), tr('contournav::RoutePlayerPanel', 'Показать под дорогой кратчайшую дорогу от её старта')],
    ];
    for (const [control, tip] of tips) control.title = tip;
    // The glyph buttons are named by their tips.
    for (const control of [b.first, b.previous, b.play, b.next, b.last]) {
      control.setAttribute('aria-label', control.title);
    }
    this.scrubber.setAttribute('aria-label', tr('contournav::Page', 'Шаг дороги'));
    this.zoom.setTexts();
    this.speed.setAttribute('aria-label', tr('contournav::Page', 'Скорость'));
    this.setLegendTexts();
    this.showSpeed();
    this.zoom.invalidateWidth();
    this.refresh();
  }

  showSpeed() {
    this.speedLabel.textContent = trCount('contournav::RoutePlayerPanel', 'Скорость: %n шаг/с',
                                          Math.round(this.session.playerSpeed));
  }

  // The controls and texts as the player now is, as the window's panel shows them. Only what
  // changed is set: each text set costs the browser a layout of the panel.
  refresh() {
    this.refreshTime = performance.now();
    clearTimeout(this.handRefresh);
    this.handRefresh = null;
    const player = this.session;
    this.race.refresh();
    const loaded = player.playerLoaded;
    // A walk that starts inside a wall has nothing to play.
    const playable = loaded && !player.playerStartsInWall;
    for (const control of [...Object.values(this.buttons), this.scrubber, this.shortest]) {
      if (control.disabled === playable) control.disabled = !playable;
    }
    this.zoom.disabled = !playable;
    setText(this.buttons.play, player.playerPlaying ? '❚❚' : '▶');
    this.shortest.checked = player.playerShowShortest;
    setValue(this.scrubber, 'max', loaded ? player.playerLastStep : 0);
    setValue(this.scrubber, 'value', loaded ? player.playerStep : 0);
    this.zoom.show(loaded ? player.playerStep : 0, loaded ? player.playerLastStep : 0);
    if (!loaded) {
      setText(this.stepLine, tr('contournav::RoutePlayerPanel', 'Пройдите дорогу: она появится здесь шаг за шагом.'));
      for (const line of [this.shortestLine, this.decision, this.loop]) setText(line, '');
      setHidden(this.shortestLine, true);
      setHidden(this.loopButton, true);
      return;
    }
    const words = player.playerWords();
    setText(this.stepLine, phraseText(words.step));
    setHidden(this.shortestLine, words.shortest === null);
    setText(this.shortestLine, words.shortest ? phraseText(words.shortest) : '');
    setText(this.decision, phrasesText(words.decision));
    setText(this.loop, words.loop ? phraseText(words.loop) : '');
    // The button goes to the walk's loop; a walker walked alone has its loop told only.
    setHidden(this.loopButton, words.loop === null || player.playerLoopStart < 0);
  }

  // After the player moved: the picture, then the texts.
  moved() {
    this.showPicture();
    this.refresh();
  }

  showPicture() {
    this.moving = true;
    try {
      this.view.show();
    } finally {
      this.moving = false;
    }
  }

  // `quick`: one of a hand's moves that come on quickly (a drag, a held key), whose controls and
  // texts follow at most every kPlayingTextsMs; else a whole move, shown with its texts at once.
  seek(step, quick = false) {
    if (!this.session.playerSeek(step)) return;
    if (!quick) {
      this.moved();
      return;
    }
    this.showPicture();
    const now = performance.now();
    if (this.refreshTime === null || now - this.refreshTime >= kPlayingTextsMs) {
      this.refresh();
    } else if (this.handRefresh === null) {
      this.handRefresh = setTimeout(() => this.refresh(), this.refreshTime + kPlayingTextsMs - now);
    }
  }

  // The end of a quick move by hand: the controls and texts at once, when they still lag behind.
  textsNow() {
    if (this.handRefresh !== null) this.refresh();
  }

  kindChange(direction) {
    if (this.session.playerKindChange(direction)) this.moved();
  }

  setPlaying(play) {
    if (play) {
      this.session.playerPlay();
      this.frameTime = null;
      this.textsTime = null;
      this.requestFrame();
    } else {
      this.session.playerPause();
      this.stopFrames();
    }
    // The explanation is said politely at a pause or a move by hand, not four times a second.
    byId('PlayerTexts').setAttribute('aria-live', play ? 'off' : 'polite');
    this.moved();
  }

  requestFrame() {
    if (this.frame === null) this.frame = requestAnimationFrame((time) => this.tick(time));
  }

  // The next picture's frame after a pause of kPlayingWaitMs: a frame that is not asked for
  // costs nothing, where one asked for and skipped still costs the browser its work.
  requestFrameSoon() {
    this.wait = setTimeout(() => {
      this.wait = null;
      this.requestFrame();
    }, kPlayingWaitMs);
  }

  stopFrames() {
    clearTimeout(this.wait);
    this.wait = null;
    if (this.frame !== null) cancelAnimationFrame(this.frame);
    this.frame = null;
    this.frameTime = null;
    this.textsTime = null;
  }

  // One animation frame of playback: the player advances by the time since the last frame.
  tick(time) {
    this.frame = null;
    const player = this.session;
    if (!player.playerPlaying) return;
    const elapsedUs = this.frameTime === null ? 0 : (time - this.frameTime) * 1000;
    this.frameTime = time;
    const movedOn = player.playerAdvance(elapsedUs);
    if (!player.playerPlaying) {
      byId('PlayerTexts').setAttribute('aria-live', 'polite');
      this.moved();
      return;
    }
    this.requestFrameSoon();
    if (!movedOn) return;
    if (this.textsTime !== null && time - this.textsTime < kPlayingTextsMs) {
      this.showPicture();
      return;
    }
    this.textsTime = time;
    this.moved();
  }

  // Whether a key pressed where the focus is now is the player's: on the page itself, on the
  // map while the player holds a walk (else the map's cursor takes it), or in the panel, except
  // what a focused control keeps: a slider, a check box or an edit all its keys, a button Space.
  ownsKey(e) {
    const target = e.target instanceof Element ? e.target : null;
    if (target === null || target === document.body || target === document.documentElement) {
      return true;
    }
    if (target.id === 'MapView') return this.session.playerLoaded;
    if (!this.panel.contains(target)) return false;
    if (target.matches('input, select, textarea')) return false;
    return !(e.key === ' ' && target.matches('button'));
  }

  // The player's keys, and F6 for the panel; true when the key was the player's. Nothing while a
  // box is open, and not the keys a focused control keeps (ownsKey).
  keyDown(e) {
    if (e.ctrlKey || e.metaKey || e.altKey || e.shiftKey || messageBoxOpen()) return false;
    if (e.key === 'F6') {
      e.preventDefault();
      this.setOpen(!this.session.playerOpen);
      return true;
    }
    if (!this.session.playerOpen || !this.ownsKey(e)) return false;
    const player = this.session;
    const actions = {
      ' ': () => player.playerLoaded && this.setPlaying(!player.playerPlaying),
      ArrowLeft: () => this.seek(player.playerStep - 1, e.repeat),
      ArrowRight: () => this.seek(player.playerStep + 1, e.repeat),
      Home: () => this.seek(0),
      End: () => this.seek(player.playerLastStep),
      PageUp: () => this.kindChange(-1),
      PageDown: () => this.kindChange(+1),
      r: () => this.race.nextRival(),
    };
    const action = actions[e.key];
    if (!action) return false;
    e.preventDefault();
    action();
    return true;
  }
}
