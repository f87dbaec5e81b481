#include "session/editing_session.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "canvas/analysis_drawing.h"
#include "canvas/map_render.h"
#include "canvas/route_drawing.h"
#include "nav/analysis.h"
#include "nav/route_trace.h"
#include "precalc/precalc.h"

namespace contournav {
namespace {

bool InsideMap(int x, int y) {
  return x >= MapOrigin && y >= MapOrigin && x < kMapEnd && y < kMapEnd;
}

}  // namespace

RouteReport ReportOf(const RouteResult& route) {
  if (route.Steps == kRouteStepLimit) return RouteReport::GaveUp;
  return route.Steps == 0 ? RouteReport::NoRoad : RouteReport::Found;
}

EditingSession::EditingSession(TColor background)
    : map_(std::make_unique<GridMap>()), picture_(kClientWidth, kClientHeight, background) {
  ResetMap(*map_);
  MarkSaved();
  Repaint();
}

EditingSession::~EditingSession() = default;

void EditingSession::SetBrush(int size, bool wall) {
  stroke_.SetBrush(size, wall);
}

PressResult EditingSession::Press(MouseButton button, int x, int y) {
  PressResult result;
  if (!InsideMap(x, y)) return result;
  if (mode_ == Mode::Draw) {
    if (button != MouseButton::Left) return result;
    stroke_.Begin(history_, *map_, x, y);
    Stamp(x, y);
    result.What = PressResult::Kind::Painted;
    return result;
  }
  const int32_t px = x - MapOrigin;
  const int32_t py = y - MapOrigin;
  if (button == MouseButton::Right) {
    map_->TargetX = px;
    map_->TargetY = py;
    history_.Renumber();  // the saved map had another target, or none
    Repaint();
    result.What = PressResult::Kind::TargetSet;
    return result;
  }
  if (button != MouseButton::Left) return result;
  Repaint();  // the previous route or analysis vanishes first
  if (analyzeMode_) {
    result.What = PressResult::Kind::Analysed;
    const PlaceAnalysis analysis = AnalysePlace(*map_, px, py);
    DrawPlaceAnalysis(analysis, picture_.DrawOver(), MapOrigin, MapOrigin);
    result.Angle = analysis.Angle;
    return result;
  }
  result.What = PressResult::Kind::Walked;
  // The image holds the map alone now: an open player plays the walk on it from its start.
  result.Route = player_.Walk(*map_, px, py, RouteStyle{MapOrigin, MapOrigin, showSlices_},
                              picture_.DrawOver(), picture_.Background());
  return result;
}

void EditingSession::Move(bool leftHeld, int x, int y) {
  if (!stroke_.InProgress()) return;
  if (leftHeld) {
    Stamp(x, y);
  } else {
    EndStroke();
  }
}

void EditingSession::Release() {
  EndStroke();
}

void EditingSession::EndStroke() {
  stroke_.End(history_, *map_);
}

void EditingSession::Stamp(int x, int y) {
  const CellBox changed = stroke_.StampTo(*map_, x, y);
  if (picture_.Plain()) {
    picture_.PaintCells(*map_, changed);
  } else {
    Repaint();
  }
}

bool EditingSession::EditMap(const std::function<bool(GridMap&)>& change) {
  if (mode_ != Mode::Draw) return false;
  EndStroke();
  EditHistory::Snapshot before = history_.Take(*map_, /*withRecords=*/true);
  const bool redraw = change(*map_);
  history_.Record(std::move(before), *map_);  // an unchanged map records no step
  if (redraw) Repaint();
  return true;
}

bool EditingSession::NewMap() {
  return EditMap([](GridMap& map) {
    ResetMap(map);
    return true;
  });
}

MoveModeResult EditingSession::EnterMoveMode() {
  if (mode_ != Mode::Draw) return {Connectivity::Passes, map_->ContourLength};
  EndStroke();
  history_.KeepRecords(*map_);  // the pre-calculation rewrites them
  const Connectivity check = Precalculate(*map_);
  if (check == Connectivity::Passes) mode_ = Mode::Move;
  // A pass shows the boundary; a split map its flood marks, which last until the next redraw.
  if (check != Connectivity::AllWalls) Repaint();
  if (check == Connectivity::NotSimplyConnected) {
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y)
        unreached_[CellBit(x, y)] = map_->CellStates[x][y] < csWallMark;
    }
    floodMarks_ = FloodMarks::Shown;
  }
  ClearPendingMarks(*map_);
  return {check, map_->ContourLength};
}

void EditingSession::EnterDrawMode() {
  EndStroke();
  mode_ = Mode::Draw;
  if (floodMarks_ != FloodMarks::Shown) {
    Repaint();
    return;
  }
  // The refusal has been told: the marks stay, and what kept the map from passing is outlined.
  DrawCellOutline(unreached_, picture_.DrawOver(), MapOrigin, MapOrigin);
  floodMarks_ = FloodMarks::Outlined;
  picture_.NoteChanged({MapOrigin, MapOrigin, kMapEnd + 1, kMapEnd + 1});
}

std::filesystem::path EditingSession::DocumentName() const {
  return file_ ? file_->filename() : suggestedName_;
}

bool EditingSession::HasUnsavedWork() const {
  return saved_ != history_.State();
}

std::vector<uint8_t> EditingSession::SaveImage() {
  MarkSaved();
  return EncodeMapImage(*map_);
}

std::optional<LoadOutcome> EditingSession::Read(const std::filesystem::path& path) {
  if (mode_ != Mode::Draw) return std::nullopt;
  // Read aside first: a refused file ends no stroke and records no step.
  GridMap& read = ReadAside();
  const LoadOutcome result = LoadMapFile(read, path, fileBytes_);
  if (result == LoadResult::Loaded) TakeFileContent(read);
  return result;
}

GridMap& EditingSession::ReadAside() {
  if (!readAside_) readAside_ = std::make_unique<GridMap>();
  return *readAside_;
}

void EditingSession::TakeFileContent(const GridMap& map) {
  EditMap([&map](GridMap& target) {
    // What a map file holds; the contour length and the marks are no part of it.
    target.TargetX = map.TargetX;
    target.TargetY = map.TargetY;
    std::memcpy(target.CellStates, map.CellStates, sizeof target.CellStates);
    std::memcpy(target.CellSlices, map.CellSlices, sizeof target.CellSlices);
    return true;
  });
}

std::optional<LoadOutcome> EditingSession::Load() {
  if (!file_) return std::nullopt;
  const std::optional<LoadOutcome> result = Read(*file_);
  if (result == LoadResult::Loaded) {
    MarkSaved();
    onDisk_ = NoteFileOnDisk(*file_, fileBytes_);  // the bytes just read
  }
  return result;
}

std::optional<LoadResult> EditingSession::LoadImage(std::span<const uint8_t> image,
                                                    std::optional<std::filesystem::path> file) {
  if (mode_ != Mode::Draw) return std::nullopt;
  GridMap& read = ReadAside();
  const LoadResult result = DecodeMapImage(image, read);
  if (result != LoadResult::Loaded) return result;
  TakeFileContent(read);
  if (file) {
    // Another file's map: its document starts here, as an opened file's does.
    file_ = std::move(*file);
    suggestedName_.clear();
    history_.Clear();
  }
  MarkSaved();
  return result;
}

std::optional<LoadResult> EditingSession::RestoreImage(std::span<const uint8_t> image,
                                                       bool unsaved) {
  const std::optional<LoadResult> result = LoadImage(image);
  if (result != LoadResult::Loaded) return result;
  // The kept map comes without the history that made it: nothing before it to go back to.
  history_.Clear();
  MarkSaved();
  if (unsaved) saved_.reset();
  return result;
}

std::optional<LoadOutcome> EditingSession::Open(std::filesystem::path path) {
  const std::optional<LoadOutcome> result = Read(path);
  if (!result) return std::nullopt;
  const bool fileNotYet = *result == LoadOutcome{LoadResult::NotOpened, FileProblem::Missing};
  if (*result != LoadResult::Loaded && !fileNotYet) return result;
  if (fileNotYet) EndStroke();  // the history starts afresh from the map as it is
  StartDocument(std::move(path), {});
  MarkSaved();
  if (fileNotYet) {
    onDisk_ = FileOnDisk{};  // no file there yet: one made by another program is a change
  } else {
    onDisk_ = NoteFileOnDisk(*file_, fileBytes_);
  }
  return result;
}

std::optional<LoadResult> EditingSession::ReplaceMap(const GridMap& map) {
  if (mode_ != Mode::Draw) return std::nullopt;
  const LoadResult check = CheckMapState(map);
  if (check == LoadResult::Loaded) TakeFileContent(map);
  return check;
}

std::optional<LoadResult> EditingSession::ImportMap(const GridMap& map,
                                                    std::filesystem::path suggestedName) {
  const std::optional<LoadResult> result = ReplaceMap(map);
  if (result != LoadResult::Loaded) return result;
  StartDocument(std::nullopt, std::move(suggestedName));
  saved_.reset();
  return result;
}

bool EditingSession::Undo() {
  return StepThroughHistory(&EditHistory::Undo);
}

bool EditingSession::Redo() {
  return StepThroughHistory(&EditHistory::Redo);
}

bool EditingSession::StepThroughHistory(bool (EditHistory::*step)(GridMap&)) {
  if (mode_ != Mode::Draw) return false;
  EndStroke();
  if (!(history_.*step)(*map_)) return false;
  Repaint();
  return true;
}

void EditingSession::SetPlayerOpen(bool open) {
  if (player_.SetOpen(open)) PlayLastWalk();
}

void EditingSession::PlayLastWalk() {
  PaintMap();
  player_.PlayLastWalk(*map_, picture_.DrawOver(), picture_.Background());
}

bool EditingSession::PlayerSeekTo(int32_t step) {
  return player_.Player().SeekTo(step);
}

bool EditingSession::PlayerStepBy(int32_t delta) {
  return player_.Player().StepBy(delta);
}

bool EditingSession::PlayerSeekKindChange(int direction) {
  return player_.Player().SeekKindChange(direction);
}

void EditingSession::SetPlayerShowShortest(bool show) {
  player_.Player().SetShowShortest(show);
}

void EditingSession::SetPlayerSpeed(double stepsPerSecond) {
  player_.Player().SetSpeed(stepsPerSecond);
}

void EditingSession::PlayerPlay() {
  player_.Player().Play();
}

void EditingSession::PlayerPause() {
  player_.Player().Pause();
}

bool EditingSession::PlayerAdvance(int64_t elapsedUs) {
  return player_.Player().Advance(elapsedUs);
}

void EditingSession::Repaint() {
  player_.Forget();
  PaintMap();
}

void EditingSession::PaintMap() {
  picture_.PaintMap(*map_);
  floodMarks_ = FloodMarks::None;
}

PixelRect EditingSession::TakeChangedRect() {
  return BoundingUnion(picture_.TakeChangedRect(), player_.TakeChangedRect());
}

}  // namespace contournav
