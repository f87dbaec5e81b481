// The editing session: everything the window does, without the window.
//
// A session owns the map (one GridMap), the retained image of the window's client area (one
// RasterCanvas, 800 x 590) and the window-state flags. Each user action is one function taking
// client pixels; it changes the map and the flags, decides what is redrawn, and returns what
// happened as a value for the window to tell the user. The session never shows a text: the window
// turns outcomes into texts and message boxes, and shows the image.
//
// Modes: the session is a small state machine, in draw mode or in move mode, starting in draw
// mode with a map of walls only. In draw mode a left press inside the map starts a stroke that
// stamps the brush at the press and then along the line to every reported position, until a
// release or a move without the left button; at most one stroke is in progress. EnterMoveMode runs
// the pre-calculation and switches in the same call; it is refused, and draw mode stays, when the
// free area is empty or not simply connected. EnterDrawMode switches back. In move mode the map is
// fixed: a right press sets the target, a left press walks a route or, in analysis mode, analyses
// the place. Every edit of the whole map (New map, a load, undo and redo) works in draw mode only.
// Every redraw gives the picture of a whole repaint from the window's background, so route and
// analysis drawings last exactly until the next redraw; it repaints only what was drawn over the
// map since its last paint, and the map's square when the map changed, so a walk changes the
// rectangles of the route it takes away and of the one it draws. A stamp redraws only the cells
// it changed, with their grid lines, when the image holds nothing but the map's picture (no
// route, analysis or flood marks), which gives the same pixels as a whole redraw. The session
// collects the part of the image that changed until the window takes it to show.
//
// Undo and redo (draw mode only) step through the edits of the map: a whole stroke (press to the
// end of the stroke), a New map, or a load that changed the map; see EditHistory for what is kept.
//
// The document: the map belongs to a file (at start "wendmap.dat" in the current folder, not read)
// or to none yet (untitled: a new document, or an imported map, which suggests a name). It has
// unsaved work when the map is not the state it was in when last saved, loaded, opened or made
// new, told from the edit history's state numbers in constant time; an imported map has until it
// is saved. Opening, importing and a new document each start a fresh undo history. Every file
// action (Open, Load, ReplaceMap, ImportMap, Save, SaveAs) either succeeds whole or changes
// nothing: not the file, the map, the undo history, the mode or the saved state.
// The session notes what the document's file held when it last read or wrote it (its size,
// modification time and a hash of its bytes), or that there was no such file, and Save writes
// over a file that changed since only when told to (ChangedFile).
//
// The picture to show is always Image(): with the route player open, a walk is played on it (the
// player draws there), and closing the player leaves the whole walk drawn, as with the player
// closed. The session keeps the last walk until the next redraw, so opening the player after a
// walk loads that walk.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"  // Image(): the faces read its pixels
#include "map/grid_map.h"
#include "map/map_file.h"
#include "nav/route.h"
#include "precalc/connectivity.h"
#include "session/save_answer.h"

namespace contournav {

enum class MouseButton : uint8_t { Left, Right, Middle };

// How a left press in move mode ended, as the user is told it: the step count decides, as the
// report texts need it.
enum class RouteReport : uint8_t {
  Found,   // 1..kRouteStepLimit - 1 steps (whatever stopped the walk)
  NoRoad,  // 0 steps: the very first decision was to stay
  GaveUp,  // cut at kRouteStepLimit steps
};

RouteReport ReportOf(const RouteResult& route);

// What a mouse press did.
struct PressResult {
  enum class Kind : uint8_t {
    Nothing,    // outside the map, or a button that does nothing here
    Painted,    // draw mode: a stroke started with one stamp
    TargetSet,  // move mode, right button
    Walked,     // move mode, left button: `Route` holds the walk
    Analysed,   // move mode, left button in analysis mode: `Angle` holds the result
  };
  Kind What = Kind::Nothing;
  RouteResult Route;             // Walked only
  std::optional<int32_t> Angle;  // Analysed only: 0..65535, empty when the place sees no boundary
};

// What asking for move mode did. On a pass the session is in move mode and the image shows the map
// with its boundary; a window that tells the contour length shows the image once the user has seen
// the length, so the old picture stays while it is told. On NotSimplyConnected the image shows the
// flood marks (the map no longer holds them) until the next redraw: the window shows them while it
// tells the refusal, then calls EnterDrawMode, which keeps them and outlines the cells the floods
// did not reach. On AllWalls nothing was drawn.
struct MoveModeResult {
  Connectivity Check = Connectivity::Passes;  // Passes: move mode entered
  int32_t ContourLength = 0;                  // Passes only: boundary edges of the traced contour
};

enum class Walker : uint8_t;

class EditHistory;
class PlayerHost;
class Race;
class RoutePlayer;
class SessionDocument;
class SessionPicture;
class Stroke;

namespace testing {
class SessionSeam;
}

class EditingSession {
 public:
  static constexpr int kClientWidth = 800;   // [Units: px] the retained image
  static constexpr int kClientHeight = 590;  // [Units: px]
  static constexpr int kMinBrushSize = 1;    // [Units: cells]
  static constexpr int kMaxBrushSize = 11;

  // A session in draw mode with a map of walls only, drawn on `background` (the window's colour).
  explicit EditingSession(TColor background);
  ~EditingSession();
  EditingSession(const EditingSession&) = delete;
  EditingSession& operator=(const EditingSession&) = delete;

  const GridMap& Map() const { return *map_; }
  const RasterCanvas& Image() const;

  bool DrawMode() const { return mode_ == Mode::Draw; }
  bool AnalyzeMode() const { return analyzeMode_; }
  bool ShowReport() const { return showReport_; }
  // A stroke is in progress (draw mode, left button held since a press inside the map).
  bool Painting() const;

  // The brush of later stamps. [Limit: size 1..11, clamped]
  void SetBrush(int size, bool wall);
  int BrushSize() const;
  bool BrushPaintsWall() const;
  // Whether a walk's drawing shows its slice lines.
  bool ShowSlices() const { return showSlices_; }
  void SetAnalyzeMode(bool on) { analyzeMode_ = on; }
  void SetShowSlices(bool on) { showSlices_ = on; }
  void SetShowReport(bool on) { showReport_ = on; }

  // Mouse, in client pixels [Units: px]. A press acts only inside the map (client 16..559 on both
  // axes); moves and releases may come from anywhere, also far outside the window.
  PressResult Press(MouseButton button, int x, int y);
  void Move(bool leftHeld, int x, int y);
  void Release();

  // "Новая карта": in draw mode, a map of walls only without a target, redrawn. False (nothing
  // done) in move mode.
  bool NewMap();
  // File > New: in draw mode, a new untitled document: a map of walls only (as a new window has
  // it), no file, a fresh undo history and nothing unsaved; the brush and the flags stay. False
  // (nothing done) in move mode.
  bool NewDocument();

  // "Ходим" checked in draw mode: ends a stroke in progress, runs the pre-calculation and, when it
  // passes, enters move mode and redraws; see MoveModeResult for what the image then shows. Ignored
  // in move mode (returns Passes with the current contour length).
  MoveModeResult EnterMoveMode();
  // "Рисуем" checked, or the end of a refused EnterMoveMode: draw mode, no stroke in progress, the
  // map redrawn. Nothing is recomputed. Right after a refusal that showed the flood marks, the
  // marks stay instead and the cells the floods did not reach get an outline (DrawCellOutline),
  // until the next redraw: the next edit or mode switch.
  void EnterDrawMode();
  // True while the image shows the flood marks of a refused EnterMoveMode (until the next redraw).
  bool FloodMarksShown() const { return floodMarks_ != FloodMarks::None; }

  // The document's file, which Save and Load use; empty for an untitled document.
  const std::optional<std::filesystem::path>& DocumentFile() const;
  // The name to show: the file's name, or the name suggested for an untitled document (empty
  // when there is none).
  std::filesystem::path DocumentName() const;
  // True when the map is not what was last saved, loaded or opened. Constant time. A stroke
  // counts once it has ended.
  bool HasUnsavedWork() const;

  // Writes the map, its records and the target to the document's file; once saved, that is the
  // saved state. Draws nothing. Empty, and nothing written, for an untitled document: the face
  // asks for a name and calls SaveAs. Unless `changed` says to overwrite, nothing is written and
  // the answer is a question when the file is there but holds no map (NotAMap), or else when its
  // bytes are no longer those this session last read or wrote there (ChangedOnDisk: another map,
  // a file where there was none). The same bytes written again, or a file removed since, lose
  // nothing and are no change.
  std::optional<SaveAnswer> Save(ChangedFile changed = ChangedFile::Keep);
  // Writes them to `path` instead; once saved, `path` is the document's file and this the saved
  // state. A file there that holds no map is replaced only when `changed` says so (else the answer
  // is NotAMap); any other file the user chose is replaced. A failed save changes nothing.
  SaveAnswer SaveAs(std::filesystem::path path, ChangedFile changed = ChangedFile::Keep);
  // In draw mode, reads the document's file and redraws when it was loaded (one undo step; the
  // map is then the saved state); a refused file changes nothing. Empty, and nothing read, in
  // move mode or for an untitled document.
  std::optional<LoadOutcome> Load();
  // Load from the bytes of a map file instead (the page in the browser reads the file the user
  // picked): the same checks, the same refusals, the same undo step, the same saved state. With
  // `file`, the bytes are another file's (the page's Load of a file of another name), taken as Open
  // takes one: `file` becomes the document's file and the history starts afresh from its map.
  std::optional<LoadResult> LoadImage(std::span<const uint8_t> image,
                                      std::optional<std::filesystem::path> file = std::nullopt);
  // A map the face kept for itself (the page's storage between visits, or the page's first
  // example) made the map again with its unsaved work as it was kept: LoadImage, then the history
  // starts afresh from it (undo has nothing to take back until the next edit), and when
  // `unsaved`, nothing counts as saved until the next save or load. The document's file stays.
  std::optional<LoadResult> RestoreImage(std::span<const uint8_t> image, bool unsaved);
  // The map's file image, for a face that delivers it itself (the page's download); from then on
  // it is the saved state.
  std::vector<uint8_t> SaveImage();
  // In draw mode, makes `path` the document's file and reads it; the history then starts from
  // what was opened, which is the saved state. When there is no such file yet in an existing
  // folder, `path` becomes the document's file all the same and the map stays (the first Save
  // creates it): the answer is then {NotOpened, Missing}. Every other refusal changes nothing.
  // Empty, and nothing done, in move mode.
  std::optional<LoadOutcome> Open(std::filesystem::path path);
  // In draw mode, replaces the map's target, cell states and records by those of `map`, checked
  // as a loaded file is (CheckMapState): one undo step, redrawn; the document's file stays. A
  // refused map changes nothing. Empty, and nothing done, in move mode.
  std::optional<LoadResult> ReplaceMap(const GridMap& map);
  // ReplaceMap, and when it is taken, a new untitled document with `suggestedName` (for Save As)
  // and unsaved work, its undo history starting at the imported map, as an Open's does.
  std::optional<LoadResult> ImportMap(const GridMap& map, std::filesystem::path suggestedName);
  // The example map of `kind` (maps::MakeExampleMap, with `seed`) imported as ImportMap imports a
  // map: a new untitled document named "<kind>.dat". Empty, and nothing done, in move mode or for
  // a kind there is no example of.
  std::optional<LoadResult> OpenExample(std::string_view kind, uint32_t seed);

  // Redraws the map into the image: the window's background, then the map and the target cross.
  // Empties the player and forgets the last walk.
  void Repaint();

  // In draw mode: restores the map, its records and its target as they were before the last edit
  // (ending a stroke in progress first) and redraws. False (nothing done) in move mode or when
  // there is nothing to undo.
  bool Undo();
  // In draw mode: does the last undone edit again and redraws. False in move mode or when there is
  // nothing to redo; any new edit drops what could be redone.
  bool Redo();
  // Whether Undo or Redo would act now (a stroke in progress may be undone).
  bool CanUndo() const;
  bool CanRedo() const;
  // The recorded edits Undo and Redo would step through, in any mode (a stroke in progress
  // counts once it has ended). [Limit: EditHistory::kMaxSteps each]
  std::size_t UndoSteps() const;
  std::size_t RedoSteps() const;

  // The route player. While it is open, every walk loads into it and is played on the image;
  // every redraw of the map empties it.
  bool PlayerOpen() const;
  // Opening loads the last walk when there is one (the map is drawn again and the walk played
  // from its start); closing leaves the image as the whole walk draws it and empties the player.
  void SetPlayerOpen(bool open);
  // What the player shows: the walk, its step, speed and marks. The player is driven through the
  // calls below, each as the RoutePlayer function of its name does it.
  const RoutePlayer& Player() const;
  bool PlayerSeekTo(int32_t step);
  bool PlayerStepBy(int32_t delta);
  bool PlayerSeekKindChange(int direction);
  void SetPlayerShowShortest(bool show);
  void SetPlayerSpeed(double stepsPerSecond);
  void PlayerPlay();
  void PlayerPause();
  bool PlayerAdvance(int64_t elapsedUs);
  // The walker raced against the walk (Walker::Contour: no race): from now on every walk loaded
  // into the player is drawn at once with the rival's walk from its start, on one step clock that
  // runs to the later end, with the shortest route under them (see Race). The loaded walk is
  // raced from the cursor on, or its race ends.
  void SetPlayerRival(Walker rival);
  Walker PlayerRival() const;
  // What the player walks (Walker::Contour: ContourNav's walk, as always): a rival chosen, every
  // walk loaded into the player from now on is that walker's from the clicked start, walked alone
  // (no race): its trail drawn step by step, each decision explained (PlayerRace().Explanation()),
  // seeking, stepping and playing on its own clock. The loaded walk is played again from its start.
  void SetPlayerWalked(Walker walked);
  Walker PlayerWalked() const;
  // The race the player shows; not Running() without a rival or a loaded walk.
  const Race& PlayerRace() const;

  // The part of the image [Units: client px] that changed since the last call (empty when none),
  // as the bounding rectangle of everything drawn, the player's frames included; the next call
  // starts afresh.
  PixelRect TakeChangedRect();

 private:
  // The one test seam (tests/support/session_seam.h): the tests', the fuzzer's and the
  // benchmarks' way to the private paths below, each call documented there.
  friend class testing::SessionSeam;

  enum class Mode : uint8_t { Draw, Move };
  // The flood marks of a refused check on the image: being told, then outlined.
  enum class FloodMarks : uint8_t { None, Shown, Outlined };

  // The one path of every edit of the whole map (New map, a load): in draw mode only (false and
  // nothing done in move mode), ends a stroke in progress, keeps the map as it was, lets `change`
  // change it, records one undo step when the map changed, and redraws when `change` returns true.
  bool EditMap(const std::function<bool(GridMap&)>& change);
  // Back to the state of a new session (a new window): a map of walls only, draw mode, the flags
  // and the brush as at start, no history, nothing unsaved, nothing known of the file on disk;
  // the document's file stays. Redraws.
  void Reset();
  // The document is now `file` (empty: untitled, suggesting `suggestedName`), with a fresh undo
  // history and nothing known of its file on disk.
  void StartDocument(std::optional<std::filesystem::path> file,
                     std::filesystem::path suggestedName);
  // Writes the map to `path` and, once written, that is the saved state.
  SaveOutcome Write(const std::filesystem::path& path);
  // In draw mode, reads the map file at `path` aside and, when it loads, takes its content as one
  // edit; a refused file changes nothing. Empty in move mode.
  std::optional<LoadOutcome> Read(const std::filesystem::path& path);
  // Replaces the map's target, cell states and records by those of `map`: one edit, redrawn.
  void TakeFileContent(const GridMap& map);
  // The redraw of Repaint, keeping the player's walk and the last walk.
  void PaintMap();
  // Repaint's picture drawn only where it may differ from the image (PaintMapChanges): what was
  // drawn over the map since it was last painted, and its square when the map changed.
  void Redraw();
  // Loads the last walk into the player, on the image freshly drawn.
  void PlayLastWalk();
  // The document is saved: what the map holds now is the saved state. A stroke in progress (a
  // save by key during a drag) ends here, so that the saved state holds it, as the file does.
  void MarkSaved();
  // Stamps the brush at every pixel of the line from the stroke's last position to client (x, y)
  // (see StrokeLine), which becomes its last position, then redraws once.
  void Stamp(int x, int y);
  // Ends a stroke in progress and records it, when it changed the map.
  void EndStroke();
  // Undo or redo in draw mode, then the redraw.
  bool StepThroughHistory(bool (EditHistory::*step)(GridMap&));

  std::unique_ptr<GridMap> map_;
  std::unique_ptr<SessionPicture>
      picture_;  // the retained image and the part of it drawn since last taken
  // The file or none, the saved point, what the file held on disk and the buffers files are read
  // into aside.
  std::unique_ptr<SessionDocument> document_;
  Mode mode_ = Mode::Draw;
  bool analyzeMode_ = false;
  bool showSlices_ = false;
  bool showReport_ = true;
  std::unique_ptr<EditHistory> history_;
  std::unique_ptr<Stroke> stroke_;  // the stroke in progress (draw mode only) and the brush
  FloodMarks floodMarks_ = FloodMarks::None;
  std::bitset<MapSize * MapSize>
      unreached_;  // the cells the floods of the last refused check left unmarked
  std::unique_ptr<PlayerHost> player_;  // the route player, open or closed, and the last walk
};

}  // namespace contournav
