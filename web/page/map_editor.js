// The window in the page: the tool panel's controls with the window's texts and enabled states,
// the mouse and keys on the map, and the session's outcomes told as the window tells them, in the
// page's language.
//
// MapEditor turns DOM events into session calls, as the desktop window's client area turns Qt's,
// and shows the session's image after every call that may have drawn. Message boxes are modal
// dialogs; where the window waits for its box to be dismissed before it goes on, so does the page.
// The map file's name is the page's: Save downloads a file of that name, Save As asks for another,
// Load takes the loaded file's. Load, a dropped file and an example ask first, as the window does,
// when they would replace unsaved work.
import { downloadName } from './download_name.js';
import { onLanguageChange, tr } from './language.js';
import { importMapFile } from './map_import.js';
import {
  askName, askUnsaved, errorCaption, messageBoxOpen, savedCaption, showMessage,
} from './message_box.js';
import { Button, Connectivity, LoadResult, PressKind, RouteReport } from './session.js';
import {
  ConnectivityText, LoadContentText, LoadRefusalText, NotSimplyConnectedHelp, PrecalculatedCaption,
  RouteReportCaption, RouteReportText,
} from './vocabulary.js';

export const kMapFileName = 'wendmap.dat';

// Why the map file `name` was refused, for the error box; null where nothing is told.
function loadRefusal(result, name, size) {
  const why = LoadContentText[result];
  if (!why) return null;
  const words = result === LoadResult.WrongSize ? tr(why.c, why.s, size) : tr(why.c, why.s);
  return tr(LoadRefusalText.c, LoadRefusalText.s, name, words);
}

function routeText(report, steps) {
  const text = RouteReportText[report];
  return report === RouteReport.Found ? tr(text.c, text.s, steps) : tr(text.c, text.s);
}

// `name` as it fits `button`'s text "Word (name)": whole, or cut at its end when too long.
function fitName(button, word, name) {
  // Cut between whole characters ("Save (a-long-na…)"); the button's title holds the whole name.
  const characters = Array.from(name);
  button.textContent = `${word} (${name})`;
  for (let keep = characters.length - 1;
       keep > 4 && button.scrollWidth > button.clientWidth; --keep) {
    button.textContent = `${word} (${characters.slice(0, keep).join('')}…)`;
  }
}

const byId = (id) => document.getElementById(id);
const inputOf = (id) => byId(id).querySelector('input');
const kBrushSizeText = /^\d+$/;

export class MapEditor {
  constructor(session, view) {
    this.session = session;
    this.view = view;
    this.modeDraw = inputOf('drawModeButton');
    this.modeMove = inputOf('moveModeButton');
    this.walls = inputOf('wallsButton');
    this.space = inputOf('spaceButton');
    this.brushSize = byId('brushSizeBox');
    this.lastBrushSize = 1;
    this.startHint = byId('startHintLabel');
    this.showSlices = inputOf('showSlicesBox');
    this.report = inputOf('reportBox');
    this.analyze = inputOf('analyzeBox');
    this.loadFile = byId('LoadFile');
    this.fileName = kMapFileName;
    this.pressSetsTarget = false;  // the page's switch: a left press or a tap sets the target
    this.analysisHint = null;  // () => the last analysis's result, shown until the box changes
    this.saved = () => {};
    this.connectHandlers();
    this.setModeControls();
    this.setTexts();
    this.updateBrush();
    onLanguageChange(() => this.setTexts());
  }

  connectHandlers() {
    // Both radio buttons share one handler, run when either of them becomes checked.
    this.modeDraw.addEventListener('change', () => this.MoveModeClick());
    this.modeMove.addEventListener('change', () => this.MoveModeClick());
    this.walls.addEventListener('change', () => this.updateBrush());
    this.space.addEventListener('change', () => this.updateBrush());
    this.brushSize.addEventListener('input', () => this.BrushSizeChange());
    this.brushSize.addEventListener('change', () => { this.brushSize.value = this.lastBrushSize; });
    byId('newMapButton').addEventListener('click', () => this.NewMapClick());
    byId('saveButton').addEventListener('click', () => this.SaveClick());
    byId('loadButton').addEventListener('click', () => this.loadFile.click());
    this.loadFile.addEventListener('change', () => this.LoadClick());
    this.analyze.addEventListener('change', () => this.AnalyzeClick());
    this.showSlices.addEventListener('change', () => this.session.setShowSlices(this.showSlices.checked));
    this.report.addEventListener('change', () => this.session.setShowReport(this.report.checked));
  }

  // The texts that the editor sets itself, in the current language.
  setTexts() {
    if (this.analysisHint) {
      this.startHint.textContent = this.analysisHint();
    } else {
      this.startHint.textContent = this.analyze.checked
        ? tr('contournav::MapEditor', 'ЛКМ = анализ места')
        : tr('contournav::MapEditor', 'ЛКМ = старт');
    }
    for (const [id, word] of [['saveButton', 'Save'], ['loadButton', 'Load']]) {
      fitName(byId(id), word, this.fileName);
      byId(id).title = this.fileName;  // the whole name, also where the button shortens it
    }
  }

  ClientMouseDown(button, x, y) {
    if (button === Button.Left && this.pressSetsTarget && !this.session.drawMode) {
      button = Button.Right;
    }
    return this.tellPress(this.session.press(button, x, y));
  }

  // Shows and tells what a press did, by the mouse or by the map's keys.
  tellPress(result) {
    if (result.kind === PressKind.Nothing) return null;
    this.view.show();
    if (result.kind === PressKind.Analysed) {
      const angle = result.angle;
      this.analysisHint = () => (angle === null
        ? tr('contournav::MapEditor', 'Угол неопределим')
        : tr('contournav::MapEditor', 'Угол: %1/65535', angle));
      this.startHint.textContent = this.analysisHint();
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
    // Said in the polite live region whether or not the box shows it.
    document.getElementById('routeAnnouncement').textContent = routeText(route.report, route.steps);
    if (!this.report.checked) return null;
    return showMessage(routeText(route.report, route.steps),
                       tr(RouteReportCaption.c, RouteReportCaption.s));
  }

  // The window's keys: Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo, also from the brush size
  // edit; Ctrl+S saves, Ctrl+Shift+S saves as, Ctrl+O loads, instead of the browser's own pages.
  // True when the key was the editor's; nothing is done while a box is open.
  keyDown(e) {
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return false;
    const key = e.key.toLowerCase();
    if (messageBoxOpen()) {
      // The browser's own Save page and Open file stay away also while a box is open.
      if (key === 's' || key === 'o') e.preventDefault();
      return false;
    }
    if (key === 'z' && !e.shiftKey) {
      if (this.session.undo()) this.view.show();
    } else if ((key === 'z' && e.shiftKey) || (key === 'y' && !e.shiftKey)) {
      if (this.session.redo()) this.view.show();
    } else if (key === 's') {
      if (e.shiftKey) this.SaveAsClick(); else this.SaveClick();
    } else if (key === 'o' && !e.shiftKey) {
      if (this.session.drawMode) this.loadFile.click();
    } else {
      return false;
    }
    e.preventDefault();
    return true;
  }

  NewMapClick() {
    if (this.session.newMap()) this.view.show();
  }

  // Hands the map file to the browser as a download, under a name the browser keeps as it is. The
  // page cannot know where the browser puts it, so the box says what happened (unless `tell` is
  // false, as in the unsaved-work question); the map counts as saved from here on.
  SaveClick(tell = true) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([this.session.save()],
                                             { type: 'application/octet-stream' }));
    link.download = this.fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    this.saved();
    if (!tell) return null;
    return showMessage(tr('contournav::Page', 'Карта передана браузеру как файл %1. Браузер кладёт его в папку загрузок или спрашивает, куда его сохранить: проверьте загрузки.', this.fileName),
                       savedCaption());
  }

  // Asks for a file name, makes it the map file's as the download will have it ("name.dat" when
  // no suffix is typed; see downloadName) and saves. A name of which nothing is left saves nothing.
  async SaveAsClick() {
    const typed = await askName(this.fileName, (text) => {
      const will = text && downloadName(text);
      return will ? tr('contournav::Page', 'Имя файла будет: %1', will) : '';
    });
    const name = typed && downloadName(typed);
    if (!name) return;
    this.setFileName(name);
    await this.SaveClick();
  }

  // Before something replaces the map: when there is unsaved work, the window's question; Save
  // downloads the map first. False when the user cancelled.
  async settleUnsavedWork() {
    if (!this.session.hasUnsavedWork) return true;
    const answer = await askUnsaved(
      tr('contournav::MapEditor', 'На карте есть несохранённые изменения. Сохранить их в %1?', this.fileName),
      tr('contournav::MapEditor', 'Несохранённые изменения'));
    if (answer === 'save') this.SaveClick(false);
    return answer !== 'cancel';
  }

  // Makes example `index`, of kind `kind`, the map as the window's File > Examples does, after the
  // unsaved-work question: a new map without a file, named "<kind>.dat".
  async openExample(index, kind) {
    if (!this.session.drawMode || !(await this.settleUnsavedWork())) return;
    if (this.session.loadExample(index) !== LoadResult.Loaded) return;
    this.setFileName(`${kind}.dat`);
    this.view.show();
  }

  setFileName(name) {
    this.fileName = name;
    this.setTexts();
  }

  LoadClick() {
    const file = this.loadFile.files[0];
    this.loadFile.value = '';
    return file ? this.loadMapFile(file) : null;
  }

  // Offers a picked or dropped file as the map file, after the unsaved-work question; only in draw
  // mode. A file of another name than the map's is taken as the window opens one: its name (as a
  // download would have it) becomes the map's, and the undo history starts afresh from its map.
  async loadMapFile(file) {
    if (!this.session.drawMode || !(await this.settleUnsavedWork())) return;
    // One byte more than a map file is enough to refuse a longer one, whatever its length.
    const size = this.session.mapFileSize;
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, size + 1).arrayBuffer());
    } catch {
      return;  // an unreadable file ends quietly, as a file that cannot be opened
    }
    const name = downloadName(file.name) ?? this.fileName;
    const result = this.session.load(bytes, name === this.fileName ? null : name);
    if (result === LoadResult.WrongSize) {
      // No map file of this program: a benchmark map is imported, anything else refused.
      if (await importMapFile(this.session, file, size)) {
        // Named as the window's Import names it: the file's name with ".dat" for its extension.
        this.setFileName(downloadName(`${file.name.replace(/\.[^.]*$/, '')}.dat`) ?? this.fileName);
        this.view.show();
      }
    } else if (result === LoadResult.Loaded) {
      this.setFileName(name);
      this.view.show();
    } else if (result !== null) {
      const refusal = loadRefusal(result, file.name, size);
      if (refusal) await showMessage(refusal, errorCaption());
    }
  }

  async MoveModeClick() {
    if (this.session.drawMode && this.modeMove.checked) {
      const result = this.session.enterMoveMode();
      const said = ConnectivityText[result.check];
      if (result.check === Connectivity.Passes) {
        // The picture on the canvas stays as it was while the box is open; the boundary shows after.
        await showMessage(tr(said.c, said.s, result.contourLength),
                          tr(PrecalculatedCaption.c, PrecalculatedCaption.s));
      } else {
        // A map that is not simply connected shows its flood marks while the box is open.
        this.view.show();
        const help = NotSimplyConnectedHelp;
        await showMessage(result.check === Connectivity.AllWalls
                            ? tr(said.c, said.s)
                            : `${tr(said.c, said.s)}\n\n${tr(help.c, help.s)}`,
                          errorCaption());
        this.modeDraw.checked = true;  // no change event: the steps below finish the run
      }
    }
    // Leaving move mode, or the end of a refusal: a redraw, or the flood marks kept and outlined.
    if (this.modeDraw.checked) this.session.enterDrawMode();
    this.setModeControls();
    this.view.show();
  }

  setModeControls() {
    const draw = this.session.drawMode;
    for (const id of ['brushKindBox', 'brushSizeLabel', 'brushSizeBox', 'newMapButton', 'loadButton',
                      'exampleBox']) {
      this.enable(byId(id), draw);
    }
    for (const id of ['targetHintLabel', 'startHintLabel', 'showSlicesBox', 'reportBox', 'analyzeBox',
                      'analyzeNoteLine1', 'analyzeNoteLine2', 'analyzeNoteLine3', 'pressSwitch']) {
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
    this.analysisHint = null;
    this.setTexts();
  }

  // A typed number becomes the brush size when it is a whole number within 1..11. Typing that
  // cannot give one (a 12, a letter) is undone at once, so the edit always shows the brush's size
  // or a number being typed; an emptied edit shows the size again when it is left.
  BrushSizeChange() {
    const text = this.brushSize.value.trim();
    if (text === '' && this.brushSize.validity.valid) return;
    const size = Number(text);
    if (!kBrushSizeText.test(text) || size < 1 || size > 11) {
      this.brushSize.value = this.lastBrushSize;
      return;
    }
    this.lastBrushSize = size;
    this.updateBrush();
  }

  updateBrush() {
    this.session.setBrush(this.lastBrushSize, this.walls.checked);
  }
}
