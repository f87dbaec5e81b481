// The window in the page: the tool panel's controls with the window's texts and enabled states,
// the mouse and keys on the map, and the session's outcomes told as the window tells them.
//
// Form1 turns DOM events into session calls, as the desktop window turns Qt's, and shows the
// session's image after every call that may have drawn. Message boxes are modal dialogs; where
// the window waits for its box to be dismissed before it goes on, so does the page.
import { messageBoxOpen, showMessage } from './message_box.js';
import { Connectivity, LoadResult, PressKind, RouteReport } from './session.js';

const kMapFileName = 'wendmap.dat';

// Why the map file `name` was refused, for the error box; null where nothing is told.
function loadRefusal(result, name, size) {
  switch (result) {
    case LoadResult.WrongSize:
      return `Файл ${name} не загружен: его размер не ${size} байт.`;
    case LoadResult.BadCellState:
      return `Файл ${name} не загружен: в карте есть клетка в неизвестном состоянии.`;
    case LoadResult.OpenRing:
      return `Файл ${name} не загружен: внешний ряд клеток карты не сплошная стена.`;
    case LoadResult.BadTarget:
      return `Файл ${name} не загружен: цель лежит вне карты.`;
    default:
      return null;
  }
}

function routeText(report, steps) {
  switch (report) {
    case RouteReport.Found: return `Нашёл дорогу! Длина = ${steps} пикселей`;
    case RouteReport.NoRoad: return 'Не вижу дороги, товарисч...';
    default: return 'Дорога есть, но не нашёл. Сдаюсь! :(';
  }
}

const byId = (id) => document.getElementById(id);
const inputOf = (id) => byId(id).querySelector('input');

export class Form1 {
  constructor(session, view) {
    this.session = session;
    this.view = view;
    this.modeDraw = inputOf('drawModeButton');
    this.modeMove = inputOf('moveModeButton');
    this.walls = inputOf('wallsButton');
    this.space = inputOf('spaceButton');
    this.brushSize = byId('brushSizeBox');
    this.lastBrushSize = 1;
    this.lkm = byId('startHintLabel');
    this.drawSrez = inputOf('showSlicesBox');
    this.report = inputOf('reportBox');
    this.analyze = inputOf('analyzeBox');
    this.loadFile = byId('LoadFile');
    this.connectHandlers();
    this.setModeControls();
    this.updateBrush();
  }

  connectHandlers() {
    // Both radio buttons share one handler, run when either of them becomes checked.
    this.modeDraw.addEventListener('change', () => this.MoveModeClick());
    this.modeMove.addEventListener('change', () => this.MoveModeClick());
    this.walls.addEventListener('change', () => this.updateBrush());
    this.space.addEventListener('change', () => this.updateBrush());
    this.brushSize.addEventListener('input', () => this.E_BrushSizeChange());
    this.brushSize.addEventListener('change', () => { this.brushSize.value = this.lastBrushSize; });
    byId('newMapButton').addEventListener('click', () => this.NewMapClick());
    byId('saveButton').addEventListener('click', () => this.SaveClick());
    byId('loadButton').addEventListener('click', () => this.loadFile.click());
    this.loadFile.addEventListener('change', () => this.LoadClick());
    this.analyze.addEventListener('change', () => this.AnalyzeClick());
    this.drawSrez.addEventListener('change', () => this.session.setShowSlices(this.drawSrez.checked));
    this.report.addEventListener('change', () => this.session.setShowReport(this.report.checked));
    document.addEventListener('keydown', (e) => this.FormKeyDown(e));
  }

  ClientMouseDown(button, x, y) {
    const result = this.session.press(button, x, y);
    if (result.kind === PressKind.Nothing) return null;
    this.view.show();
    if (result.kind === PressKind.Analysed) {
      this.lkm.textContent = result.angle === null ? 'Угол неопределим'
                                                   : `Угол: ${result.angle}/65535`;
    } else if (result.kind === PressKind.Walked) {
      return this.reportRoute(result);
    }
    return null;
  }

  ClientMouseMove(leftHeld, points) {
    if (!this.session.painting) return;
    for (const [x, y] of points) this.session.move(leftHeld, x, y);
    this.view.show();
  }

  ClientMouseUp() {
    this.session.release();
  }

  reportRoute(route) {
    if (!this.report.checked) return null;
    return showMessage(routeText(route.report, route.steps),
                       'Комментарий (уберите галочку, шоб не выскакивал)');
  }

  // The window's undo and redo keys: Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y. The brush size edit keeps
  // them for its own text, and nothing is done while a box is open.
  FormKeyDown(e) {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || messageBoxOpen()) return;
    if (e.target === this.brushSize) return;
    const key = e.key.toLowerCase();
    if (key === 'z' && !e.shiftKey) {
      e.preventDefault();
      if (this.session.undo()) this.view.show();
    } else if ((key === 'z' && e.shiftKey) || (key === 'y' && !e.shiftKey)) {
      e.preventDefault();
      if (this.session.redo()) this.view.show();
    }
  }

  NewMapClick() {
    if (this.session.newMap()) this.view.show();
  }

  SaveClick() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([this.session.save()],
                                             { type: 'application/octet-stream' }));
    link.download = kMapFileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    return showMessage('Saved OK', 'Save');
  }

  LoadClick() {
    const file = this.loadFile.files[0];
    this.loadFile.value = '';
    return file ? this.loadMapFile(file) : null;
  }

  // Offers a picked or dropped file as the map file, as Load does; only in draw mode.
  async loadMapFile(file) {
    if (!this.session.drawMode) return;
    // One byte more than a map file is enough to refuse a longer one, whatever its length.
    const size = this.session.mapFileSize;
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, size + 1).arrayBuffer());
    } catch {
      return;  // an unreadable file ends quietly, as a file that cannot be opened
    }
    const result = this.session.load(bytes);
    if (result === LoadResult.Loaded) {
      this.view.show();
    } else if (result !== null) {
      const refusal = loadRefusal(result, file.name, size);
      if (refusal) await showMessage(refusal, 'Error');
    }
  }

  async MoveModeClick() {
    if (this.session.drawMode && this.modeMove.checked) {
      const result = this.session.enterMoveMode();
      if (result.check === Connectivity.Passes) {
        // The picture on the canvas stays as it was while the box is open; the boundary shows after.
        await showMessage(`Длина контура: ${result.contourLength}`, 'Предрасчёты сделаны!');
      } else {
        // A map that is not simply connected shows its flood marks while the box is open.
        this.view.show();
        await showMessage(result.check === Connectivity.AllWalls
                            ? 'Сплошные стены, нет пустого пространства!'
                            : 'Пустое пространство не односвязно!',
                          'Error');
        this.modeDraw.checked = true;  // no change event: the steps below finish the run
      }
    }
    // Leaving move mode, or the end of a refusal: the redraw removes the flood marks.
    if (this.modeDraw.checked) this.session.enterDrawMode();
    this.setModeControls();
    this.view.show();
  }

  setModeControls() {
    const draw = this.session.drawMode;
    for (const id of ['brushKindBox', 'brushSizeLabel', 'brushSizeBox', 'newMapButton', 'loadButton']) {
      this.enable(byId(id), draw);
    }
    for (const id of ['targetHintLabel', 'startHintLabel', 'showSlicesBox', 'reportBox', 'analyzeBox', 'analyzeNoteLine1',
                      'analyzeNoteLine2', 'analyzeNoteLine3']) {
      this.enable(byId(id), !draw);
    }
  }

  // A control and the inputs inside it (a group's radio buttons, a check box's box) take the
  // state; texts show it by their class.
  enable(element, on) {
    if ('disabled' in element) element.disabled = !on;
    for (const input of element.querySelectorAll('input')) input.disabled = !on;
    element.classList.toggle('disabled', !on);
  }

  AnalyzeClick() {
    this.session.setAnalyzeMode(this.analyze.checked);
    this.lkm.textContent = this.analyze.checked ? 'ЛКМ = анализ места' : 'ЛКМ = старт';
  }

  // A typed number becomes the brush size only when it is a whole number within 1..11; otherwise
  // the last valid size stays, and shows again when the edit is left.
  E_BrushSizeChange() {
    const text = this.brushSize.value.trim();
    const size = Number(text);
    if (!/^\d+$/.test(text) || size < 1 || size > 11) return;
    this.lastBrushSize = size;
    this.updateBrush();
  }

  updateBrush() {
    this.session.setBrush(this.lastBrushSize, this.walls.checked);
  }
}
