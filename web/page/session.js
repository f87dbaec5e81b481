// The editing session of the WebAssembly module, with the numbers of its C binding named, and the
// one place that shows the session's image on the canvas.
//
// Every call goes straight to the session and draws into its retained image at once; show() then
// puts the rectangle that changed onto the canvas, so the canvas always holds exactly the
// session's pixels (the module keeps them as RGBA with an opaque alpha for it).
import createContourNav from './contournav.js';
import { PressKind } from './vocabulary.js';

// The binding's enums, by their C++ names and numbers, from the module made from the C++.
export { Connectivity, ImportError, LoadResult, PressKind, RouteReport, Walker } from './vocabulary.js';
// The DOM's button numbers, which the binding takes as they are.
export const Button = Object.freeze({ Left: 0, Middle: 1, Right: 2 });

export class Session {
  // `background` is the window's colour as 0xRRGGBB.
  static async open(canvas, background) {
    const module = await createContourNav();
    const r = background >> 16 & 0xff;
    const g = background >> 8 & 0xff;
    const b = background & 0xff;
    module._cn_start((b << 16 | g << 8 | r) >>> 0);
    return new Session(module, canvas);
  }

  constructor(module, canvas) {
    this.m = module;
    this.width = module._cn_width();
    this.height = module._cn_height();
    this.context = canvas.getContext('2d', { alpha: false });
    this.frame = null;  // the module's canvas pixels as an ImageData, made afresh when memory grows
  }

  get drawMode() { return this.m._cn_draw_mode() !== 0; }
  get painting() { return this.m._cn_painting() !== 0; }

  setBrush(size, wall) { this.m._cn_set_brush(size, wall ? 1 : 0); }
  setAnalyzeMode(on) { this.m._cn_set_analyze_mode(on ? 1 : 0); }
  setShowSlices(on) { this.m._cn_set_show_slices(on ? 1 : 0); }
  setShowReport(on) { this.m._cn_set_show_report(on ? 1 : 0); }

  // A press in client pixels: {kind, report, steps} for a walk, {kind, angle} for an analysis
  // (angle null when the place sees no boundary).
  press(button, x, y) {
    return this.pressResult(this.m._cn_press(button, x, y));
  }
  pressResult(kind) {
    if (kind === PressKind.Walked) {
      return { kind, report: this.m._cn_route_report(), steps: this.m._cn_route_steps() };
    }
    if (kind === PressKind.Analysed) {
      const angle = this.m._cn_angle();
      return { kind, angle: angle < 0 ? null : angle };
    }
    return { kind };
  }

  move(leftHeld, x, y) { this.m._cn_move(leftHeld ? 1 : 0, x, y); }

  // The map's keyboard cursor (the session's MapCursor): its cell [Units: cells], its moves
  // (whether it moved; a stroke in progress follows) and its presses, as press() reports them.
  get cursorX() { return this.m._cn_cursor_x(); }
  get cursorY() { return this.m._cn_cursor_y(); }
  get cursorPainting() { return this.m._cn_cursor_painting() !== 0; }
  cursorMove(dx, dy) { return this.m._cn_cursor_move(dx, dy) !== 0; }
  cursorMoveTo(cellX, cellY) { this.m._cn_cursor_move_to(cellX, cellY); }
  cursorPaintDown() { return this.pressResult(this.m._cn_cursor_paint_down()); }
  cursorPaintUp() { this.m._cn_cursor_paint_up(); }
  cursorSetTarget() { return this.pressResult(this.m._cn_cursor_set_target()); }
  cursorWalk() { return this.pressResult(this.m._cn_cursor_walk()); }
  release() { this.m._cn_release(); }
  newMap() { return this.m._cn_new_map() !== 0; }
  undo() { return this.m._cn_undo() !== 0; }
  redo() { return this.m._cn_redo() !== 0; }

  // "Ходим": the pre-calculation and, when it passes, move mode: {check, contourLength}.
  enterMoveMode() {
    const check = this.m._cn_enter_move_mode();
    return { check, contourLength: this.m._cn_contour_length() };
  }
  // "Рисуем", or the end of a refused switch.
  enterDrawMode() { this.m._cn_enter_draw_mode(); }

  // The size of every map file [Units: bytes].
  get mapFileSize() { return this.m._cn_map_file_size(); }

  // The map file's bytes, a copy. From then on the map counts as saved.
  save() {
    const at = this.m._cn_save();
    return this.m.HEAPU8.slice(at, at + this.m._cn_file_size());
  }
  // The map file's bytes for the page's own keeping, a copy; changes nothing.
  encode() {
    const at = this.m._cn_encode();
    return this.m.HEAPU8.slice(at, at + this.m._cn_file_size());
  }

  // Offers `bytes` as a map file: a LoadResult, or null in move mode (nothing read). What is
  // loaded counts as saved. With `name`, the bytes are the file of that name, another than the
  // map's: the session takes it as the window's Open takes one (a fresh undo history).
  load(bytes, name = null) {
    this.putFile(bytes);
    const named = name !== null;
    if (named) {
      const utf8 = new TextEncoder().encode(name);
      this.m.HEAPU8.set(utf8, this.m._cn_name_buffer(utf8.length));
    }
    const result = this.m._cn_load(named ? 1 : 0);
    return result < 0 ? null : result;
  }
  // Imports a map text of the benchmark sets (its bytes, the file's name) with the importer's
  // options {scale, upsample, freeFraction, window: [x, y, width, height]}, as the window's
  // Import does: an
  // ImportError number (ImportError.None when it is the map now), or null in move mode.
  importMap(bytes, name, options) {
    this.putFile(bytes);
    const utf8 = new TextEncoder().encode(name);
    this.m.HEAPU8.set(utf8, this.m._cn_name_buffer(utf8.length));
    const result = this.m._cn_import(options.scale, options.upsample ? 1 : 0, options.freeFraction,
                                     ...options.window);
    return result < 0 ? null : result;
  }
  // The longest map text importMap takes [Units: bytes].
  get maxMapTextBytes() { return this.m._cn_max_map_text_bytes(); }
  // Makes a kept map file the map again, its unsaved work as it was kept, with an undo history of
  // its own (nothing to undo until the next edit): as load() otherwise.
  restore(bytes, unsaved) {
    this.putFile(bytes);
    const result = this.m._cn_restore(unsaved ? 1 : 0);
    return result < 0 ? null : result;
  }
  putFile(bytes) {
    const at = this.m._cn_file_buffer(bytes.length);
    this.m.HEAPU8.set(bytes, at);
  }

  // The map holds work that was not saved, loaded or restored as saved since.
  get hasUnsavedWork() { return this.m._cn_has_unsaved_work() !== 0; }

  // The example maps' kinds ("open", "maze", ...), in menu order.
  exampleKinds() {
    const kinds = [];
    for (let i = 0, n = this.m._cn_example_count(); i < n; ++i) {
      kinds.push(this.m.UTF8ToString(this.m._cn_example_kind(i)));
    }
    return kinds;
  }
  // Makes example `index` the map as the window's File > Examples does: a new untitled document
  // named "<kind>.dat", with unsaved work, one undo step. A LoadResult, or null in move mode.
  loadExample(index) {
    const result = this.m._cn_load_example(index);
    return result < 0 ? null : result;
  }
  // Makes example `index` the map as the page's starting map, which counts as saved, as a new
  // window's empty map does, with nothing to undo: a LoadResult, or null in move mode.
  startWithExample(index) {
    if (this.m._cn_example_image(index) < 0) return null;
    const result = this.m._cn_restore(0);
    return result < 0 ? null : result;
  }

  // The route player, on the session's picture: open or closed; while open, every walk loads
  // into it.
  get playerOpen() { return this.m._cn_player_open() !== 0; }
  setPlayerOpen(open) { this.m._cn_player_set_open(open ? 1 : 0); }
  get playerLoaded() { return this.m._cn_player_loaded() !== 0; }
  // The zoomed scrubber's window of steps [first, last] for a scrubber `pixels` wide, following
  // `step` from the window `shown` (session/step_window.h).
  followStep(shown, step, lastStep, pixels) {
    const at = this.m._cn_follow_step(shown[0], shown[1], step, lastStep, pixels) >> 2;
    return [this.m.HEAP32[at], this.m.HEAP32[at + 1]];
  }
  // The loaded walk starts inside a wall: nothing to play.
  get playerStartsInWall() { return this.m._cn_player_starts_in_wall() !== 0; }
  get playerStep() { return this.m._cn_player_step(); }
  get playerLastStep() { return this.m._cn_player_last_step(); }
  // Moves return whether the cursor moved.
  playerSeek(step) { return this.m._cn_player_seek(step) !== 0; }
  playerKindChange(direction) { return this.m._cn_player_kind_change(direction) !== 0; }
  get playerPlaying() { return this.m._cn_player_playing() !== 0; }
  playerPlay() { this.m._cn_player_play(); }
  playerPause() { this.m._cn_player_pause(); }
  // [Units: steps/s]
  get playerSpeed() { return this.m._cn_player_speed(); }
  playerSetSpeed(stepsPerSecond) { this.m._cn_player_set_speed(stepsPerSecond); }
  // Playback by `elapsedUs` more microseconds; whether the cursor moved.
  playerAdvance(elapsedUs) { return this.m._cn_player_advance(elapsedUs) !== 0; }
  get playerShowShortest() { return this.m._cn_player_show_shortest() !== 0; }
  playerSetShowShortest(show) { this.m._cn_player_set_show_shortest(show ? 1 : 0); }
  // The first step of the walk's loop, -1 when it has none.
  get playerLoopStart() { return this.m._cn_player_loop_start(); }
  // What the player says at the cursor, as phrases for language.js: {step, shortest (null unless
  // shown), decision: [...], loop (null unless the walk loops)}.
  playerWords() { return JSON.parse(this.m.UTF8ToString(this.m._cn_player_words())); }
  // The walker raced against the walk, a Walker (Walker.Contour: no race).
  get playerRival() { return this.m._cn_player_rival(); }
  playerSetRival(rival) { this.m._cn_player_set_rival(rival); }
  // What the player walks, a Walker: ContourNav's walk or one rival alone.
  get playerWalked() { return this.m._cn_player_walked(); }
  playerSetWalked(walked) { this.m._cn_player_set_walked(walked); }
  // What the player says about the race, line by line, as phrases; empty while none runs.
  raceWords() { return JSON.parse(this.m.UTF8ToString(this.m._cn_race_words())); }
  // The legend: [{mark, color and endColor (0x00BBGGRR), short, long}], the texts as phrases.
  legend() { return JSON.parse(this.m.UTF8ToString(this.m._cn_legend())); }

  // Puts what the session drew since the last call onto the canvas; false when nothing was
  // drawn. The module keeps the image in the canvas's byte order; the view of its memory is made
  // afresh when the memory grows (the old one is then detached).
  show() {
    const at = this.m._cn_take_changed() >> 2;
    const [left, top, right, bottom] = this.m.HEAP32.subarray(at, at + 4);
    if (right <= left || bottom <= top) return false;
    if (this.frame === null || this.frame.data.buffer !== this.m.HEAPU8.buffer) {
      const bytes = new Uint8ClampedArray(this.m.HEAPU8.buffer, this.m._cn_canvas_pixels(),
                                          this.width * this.height * 4);
      this.frame = new ImageData(bytes, this.width, this.height);
    }
    this.context.putImageData(this.frame, 0, 0, left, top, right - left, bottom - top);
    return true;
  }

}
