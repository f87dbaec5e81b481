/*
 * Turns presses, edits and player commands into changes of one map, its history and the retained
 * image. The mode decides what is allowed: strokes, edits and undo need draw mode, while walks,
 * analyses and setting the target need move mode, which only a passing pre-calculation opens.
 * Calls that edit, save, step through the history or switch modes end the stroke in progress
 * first. Walks, analyses and outlines are drawn over the map's picture, and Redraw paints them
 * away.
 */
#include "session/editing_session.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "canvas/analysis_drawing.h"
#include "canvas/island_outline.h"
#include "canvas/map_render.h"
#include "canvas/route_drawing.h"
#include "nav/analysis.h"
#include "nav/route_trace.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/edit_history.h"
#include "session/player_host.h"
#include "session/route_player.h"
#include "session/session_document.h"
#include "session/session_picture.h"
#include "session/stroke.h"

namespace contournav {
namespace {

bool InsideMap(int x, int y) {
  // The far bound is exclusive: client pixels 16 to 559 lie on the map, 560 does not.
  return x >= MapOrigin && y >= MapOrigin && x < kMapEnd && y < kMapEnd;
}

}  // namespace

RouteReport ReportOf(const RouteResult& route) {
  if (route.Steps == kRouteStepLimit) return RouteReport::GaveUp;
  return route.Steps == 0 ? RouteReport::NoRoad : RouteReport::Found;
}

static_assert(EditingSession::kMinBrushSize == Stroke::kMinBrushSize);
static_assert(EditingSession::kMaxBrushSize == Stroke::kMaxBrushSize);
static_assert(std::is_same_v<CellSet, std::bitset<MapSize * MapSize>>);  // the unreached cells

EditingSession::EditingSession(TColor background)
    : map_(std::make_unique<GridMap>()),
      picture_(std::make_unique<SessionPicture>(kClientWidth, kClientHeight, background)),
      document_(std::make_unique<SessionDocument>()),
      history_(std::make_unique<EditHistory>()),
      stroke_(std::make_unique<Stroke>()),
      player_(std::make_unique<PlayerHost>()) {
  // The map is reset before it is marked as saved and painted, so a new session starts with
  // nothing unsaved.
  ResetMap(*map_);
  MarkSaved();
  Repaint();
}

// Defaulted here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
EditingSession::~EditingSession() = default;

const RasterCanvas& EditingSession::Image() const {
  return picture_->Image();
}

bool EditingSession::Painting() const {
  return stroke_->InProgress();
}

bool EditingSession::CanUndo() const {
  // A stroke in progress counts although it may not be a step yet, because Undo ends it before it
  // looks at the history.
  return mode_ == Mode::Draw && (history_->CanUndo() || stroke_->InProgress());
}

bool EditingSession::CanRedo() const {
  return mode_ == Mode::Draw && history_->CanRedo();
}

std::size_t EditingSession::UndoSteps() const {
  return history_->UndoSteps();
}

std::size_t EditingSession::RedoSteps() const {
  return history_->RedoSteps();
}

bool EditingSession::PlayerOpen() const {
  return player_->IsOpen();
}

const RoutePlayer& EditingSession::Player() const {
  return player_->Player();
}

void EditingSession::MarkSaved() {
  // The stroke has to end first, or the number remembered would be that of the state before it.
  EndStroke();
  document_->MarkSaved(history_->State());
}

void EditingSession::SetBrush(int size, bool wall) {
  stroke_->SetBrush(size, wall);
}

int EditingSession::BrushSize() const {
  return stroke_->BrushSize();
}

bool EditingSession::BrushPaintsWall() const {
  return stroke_->BrushPaintsWall();
}

PressResult EditingSession::Press(MouseButton button, int x, int y) {
  PressResult result;
  if (!InsideMap(x, y)) return result;
  if (mode_ == Mode::Draw) {
    if (button != MouseButton::Left) return result;
    stroke_->Begin(*history_, *map_, x, y);
    // Stamping at once makes a click without any movement paint too.
    Stamp(x, y);
    result.What = PressResult::Kind::Painted;
    return result;
  }
  // Strokes take client pixels, but targets, walks and analyses take map pixels: client 16 becomes
  // 0, and the check above keeps both values within 0 to 543.
  const int32_t px = x - MapOrigin;
  const int32_t py = y - MapOrigin;
  if (button == MouseButton::Right) {
    map_->TargetX = px;
    map_->TargetY = py;
    history_->Renumber();  // the saved map had another target, or none
    Redraw();
    result.What = PressResult::Kind::TargetSet;
    return result;
  }
  if (button != MouseButton::Left) return result;
  Redraw();  // the previous route or analysis vanishes first
  if (analyzeMode_) {
    result.What = PressResult::Kind::Analysed;
    const PlaceAnalysis analysis = AnalysePlace(*map_, px, py);
    DrawPlaceAnalysis(analysis, picture_->DrawOver(), MapOrigin, MapOrigin);
    // The analysis was drawn straight into the image, so its rectangle is reported here, cut to
    // the image's bounds.
    picture_->NoteChanged(Intersection(PlaceAnalysisBounds(analysis, MapOrigin, MapOrigin),
                                       picture_->Image().Bounds()));
    result.Angle = analysis.Angle;
    return result;
  }
  result.What = PressResult::Kind::Walked;
  // The image holds the map alone now: an open player plays the walk on it from its start.
  result.Route = player_->Walk(*map_, px, py, RouteStyle{MapOrigin, MapOrigin, showSlices_},
                               picture_->DrawOver(), picture_->Background());
  return result;
}

void EditingSession::Move(bool leftHeld, int x, int y) {
  if (!stroke_->InProgress()) return;
  if (leftHeld) {
    Stamp(x, y);
  } else {
    // A move without the button held means the release never arrived, so the stroke ends here
    // instead of painting on.
    EndStroke();
  }
}

void EditingSession::Release() {
  EndStroke();
}

void EditingSession::EndStroke() {
  stroke_->End(*history_, *map_);
}

void EditingSession::Stamp(int x, int y) {
  const CellBox changed = stroke_->StampTo(*map_, x, y);
  // Painting just the changed cells is enough only while nothing else lies on the picture;
  // otherwise a full Redraw clears that away along with showing the stamp.
  if (picture_->Plain()) {
    picture_->PaintCells(*map_, changed);
  } else {
    Redraw();
  }
}

bool EditingSession::EditMap(const std::function<bool(GridMap&)>& change) {
  if (mode_ != Mode::Draw) return false;
  // Ending the stroke before the snapshot keeps it a step of its own, apart from this edit.
  EndStroke();
  EditHistory::Snapshot before = history_->Take(*map_, /*withRecords=*/true);
  // The callback's result decides only whether to redraw. EditMap itself returns true whenever the
  // edit was allowed to run, even if the map stayed the same.
  const bool redraw = change(*map_);
  history_->Record(std::move(before), *map_);  // an unchanged map records no step
  if (redraw) Redraw();
  return true;
}

bool EditingSession::NewMap() {
  return EditMap([](GridMap& map) {
    ResetMap(map);
    return true;
  });
}

MoveModeResult EditingSession::EnterMoveMode() {
  // Already in move mode, the records are still valid, so the earlier result is given again
  // without a new pre-calculation.
  if (mode_ != Mode::Draw) return {Connectivity::Passes, map_->ContourLength};
  EndStroke();
  history_->KeepRecords(*map_);  // the pre-calculation rewrites them
  const Connectivity check = Precalculate(*map_);
  if (check == Connectivity::Passes) mode_ = Mode::Move;
  // A pass shows the boundary; a split map its flood marks, which last until the next redraw.
  if (check != Connectivity::AllWalls) Redraw();
  if (check == Connectivity::NotSimplyConnected) {
    // The unreached cells are told from the marks, so they must be copied before ClearPendingMarks
    // wipes those below.
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y)
        unreached_[CellBit(x, y)] = map_->CellStates[x][y] < csWallMark;
    }
    // Set after the Redraw above, which resets it to None.
    floodMarks_ = FloodMarks::Shown;
  }
  // The marks were needed for the redraw and the copy; after a pass this call does nothing, as
  // MarksPending is already clear.
  ClearPendingMarks(*map_);
  return {check, map_->ContourLength};
}

// After a refused check the mode is still Draw, and this call then adds the outline. A further
// call finds Outlined instead of Shown and redraws, which removes marks and outline together.
void EditingSession::EnterDrawMode() {
  EndStroke();
  mode_ = Mode::Draw;
  if (floodMarks_ != FloodMarks::Shown) {
    Redraw();
    return;
  }
  // The refusal has been told: the marks stay, and what kept the map from passing is outlined.
  DrawCellOutline(unreached_, picture_->DrawOver(), MapOrigin, MapOrigin);
  floodMarks_ = FloodMarks::Outlined;
  picture_->NoteChanged({MapOrigin, MapOrigin, kMapEnd + 1, kMapEnd + 1});
}

bool EditingSession::Undo() {
  return StepThroughHistory(&EditHistory::Undo);
}

bool EditingSession::Redo() {
  return StepThroughHistory(&EditHistory::Redo);
}

bool EditingSession::StepThroughHistory(bool (EditHistory::*step)(GridMap&)) {
  if (mode_ != Mode::Draw) return false;
  // An unfinished stroke becomes the step that Undo takes back. For Redo, a stroke that changed
  // the map drops the redo steps when recorded, so nothing is left to redo.
  EndStroke();
  if (!((*history_).*step)(*map_)) return false;
  Redraw();
  return true;
}

void EditingSession::SetPlayerOpen(bool open) {
  if (player_->SetOpen(open)) PlayLastWalk();
}

void EditingSession::PlayLastWalk() {
  // Unlike Redraw this does not make the player forget its walk, which is about to be played
  // again. The player's rectangle is noted first so that the old drawing is painted away.
  picture_->NoteChanged(player_->TakeChangedRect());
  picture_->PaintMapChanges(*map_);
  floodMarks_ = FloodMarks::None;
  player_->PlayLastWalk(*map_, picture_->DrawOver(), picture_->Background());
}

bool EditingSession::PlayerSeekTo(int32_t step) {
  const bool moved = player_->Player().SeekTo(step);
  player_->Follow();
  return moved;
}

bool EditingSession::PlayerStepBy(int32_t delta) {
  const bool moved = player_->Player().StepBy(delta);
  player_->Follow();
  return moved;
}

bool EditingSession::PlayerSeekKindChange(int direction) {
  const Race& race = player_->CurrentRace();
  // A walk without a rival is searched directly for the start of a run from the current step; with
  // a rival the player looks for the change itself.
  const bool moved = race.Alone() ? player_->Player().SeekTo(BugKindRunStart(
                                        race.Walk(), player_->Player().Step(), direction))
                                  : player_->Player().SeekKindChange(direction);
  player_->Follow();
  return moved;
}

void EditingSession::SetPlayerShowShortest(bool show) {
  player_->Player().SetShowShortest(show);
  player_->Follow();
}

void EditingSession::SetPlayerSpeed(double stepsPerSecond) {
  player_->Player().SetSpeed(stepsPerSecond);
}

void EditingSession::PlayerPlay() {
  player_->Player().Play();
  player_->Follow();
}

void EditingSession::PlayerPause() {
  player_->Player().Pause();
}

bool EditingSession::PlayerAdvance(int64_t elapsedUs) {
  const bool moved = player_->Player().Advance(elapsedUs);
  player_->Follow();
  return moved;
}

void EditingSession::SetPlayerRival(Walker rival) {
  player_->SetRival(rival, *map_);
}

void EditingSession::SetPlayerWalked(Walker walked) {
  // The last walk is replayed only when SetWalked reports true; otherwise the picture stays as it
  // is.
  if (player_->SetWalked(walked)) PlayLastWalk();
}

Walker EditingSession::PlayerWalked() const {
  return player_->Walked();
}

Walker EditingSession::PlayerRival() const {
  return player_->Rival();
}

const Race& EditingSession::PlayerRace() const {
  return player_->CurrentRace();
}

// Paints the whole map afresh, where Redraw paints only the changes.
void EditingSession::Repaint() {
  player_->Forget();
  PaintMap();
}

void EditingSession::PaintMap() {
  picture_->PaintMap(*map_);
  floodMarks_ = FloodMarks::None;
}

void EditingSession::Redraw() {
  player_->Forget();
  // What the player or a walk drew lies over the map's picture and is painted away.
  picture_->NoteChanged(player_->TakeChangedRect());
  picture_->PaintMapChanges(*map_);
  floodMarks_ = FloodMarks::None;
}

PixelRect EditingSession::TakeChangedRect() {
  // Player and picture keep separate rectangles; adding the player's first gives the caller one
  // that covers both.
  picture_->NoteChanged(player_->TakeChangedRect());
  return picture_->TakeChangedRect();
}

}  // namespace contournav
