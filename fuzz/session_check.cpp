#include "fuzz/session_check.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "fuzz/invariants.h"
#include "fuzz/session_files.h"
#include "fuzz/session_input.h"
#include "fuzz/session_player.h"
#include "map/map_file.h"
#include "session/client_area.h"
#include "session/route_player.h"
#include "support/session_seam.h"

namespace contournav::fuzz {
namespace {

constexpr TColor kBackground = 0xF0F0F0;  // the window's colour; any colour but the map's will do

bool ValidTarget(const GridMap& map) {
  if (map.TargetX == -1) return true;
  return map.TargetX >= 0 && map.TargetX < kMapPx && map.TargetY >= 0 && map.TargetY < kMapPx;
}

// The map of a new window: walls only, no target, every record field but the slots 0.
const GridMap& FreshMap() {
  static const std::unique_ptr<GridMap> fresh = [] {
    auto map = std::make_unique<GridMap>();
    ResetMap(*map);
    return map;
  }();
  return *fresh;
}

// The client pixel the window reports for the mouse over a cell: its centre, or for a cell left
// of or above the map a pixel that still belongs to it (client pixels truncate toward cell 0).
// Clamped to what an int can report.
int ClientPixelOfCell(int64_t cell) {
  const int64_t px = MapOrigin + int64_t{CellPx} * cell + (cell < 0 ? -CellPx / 2 : CellPx / 2);
  return static_cast<int>(std::clamp<int64_t>(px, INT_MIN, INT_MAX));
}

int ClientPixelOfMapPixel(int32_t px) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{px} + MapOrigin, INT_MIN, INT_MAX));
}

// Replays one input on the session, event by event, as the window's handlers call it.
class Replay {
 public:
  explicit Replay(EditingSession& session) : session_(session) {}

  std::string Run(std::span<const uint8_t> data) {
    SessionReader in(data);
    uint8_t op = 0;
    while (in.ReadU8(op)) {
      const auto event = static_cast<SessionEvent>(op & 7);
      const auto flags = static_cast<uint8_t>(op >> 3);
      bool complete = true;
      std::string failure;
      if (event == SessionEvent::StampNear || event == SessionEvent::StampFar) {
        failure = StampEvent(in, event, flags, complete);
      } else if (event == SessionEvent::ModeDraw && flags != 0) {
        failure = PanelEvent(in, flags, complete);
      } else {
        failure = HeavyEvent(in, event, flags, complete);
      }
      if (!complete) break;
      // Only the player's moves keep the walk it holds, and the way it is drawn, as they were.
      if (event != SessionEvent::ModeDraw || flags == 0 || flags >= kFirstFileActionFlag) {
        lastStep_.Forget();
      }
      if (failure.empty()) failure = CheckSavedState();
      if (!failure.empty()) return failure;
    }
    // Once per run: whatever the run redrew in parts, a plain picture has nothing stale around
    // the map.
    if (testing::SessionSeam::PicturePlain(session_)) {
      if (std::string frame = CheckFrameBand(session_); !frame.empty()) return frame;
    }
    return CheckRingAndStates(session_.Map());
  }

 private:
  // The mouse over a cell with the left button down: a press when no stroke is in progress (it
  // starts one only inside the map), else a drag. Only the ring is checked: a stamp writes
  // nothing but walls and free cells.
  std::string StampEvent(SessionReader& in, SessionEvent event, uint8_t flags, bool& complete) {
    int64_t cellX = 0, cellY = 0;
    if (event == SessionEvent::StampNear) {
      uint8_t x = 0, y = 0;
      complete = in.ReadU8(x) && in.ReadU8(y);
      cellX = x % kNearCellRange - kNearCellOffset;
      cellY = y % kNearCellRange - kNearCellOffset;
    } else {
      int32_t x = 0, y = 0;
      complete = in.ReadI32(x) && in.ReadI32(y);
      cellX = x;
      cellY = y;
    }
    if (!complete || ++stamps_ > kMaxStamps) return {};
    session_.SetBrush((flags & 15) % 11 + 1, (flags & kFlagBrushWall) != 0);
    const int x = ClientPixelOfCell(cellX);
    const int y = ClientPixelOfCell(cellY);
    if (session_.Painting()) {
      session_.Move(true, x, y);
    } else {
      session_.Press(MouseButton::Left, x, y);
    }
    return CheckRing(session_.Map());
  }

  // Every event but a stamp, then the ring and the states.
  std::string HeavyEvent(SessionReader& in, SessionEvent event, uint8_t flags, bool& complete) {
    uint16_t px = 0, py = 0;
    if (event == SessionEvent::RightClick || event == SessionEvent::LeftClick) {
      complete = in.ReadU16(px) && in.ReadU16(py);
    }
    if (!complete || ++heavy_ > kMaxHeavyEvents) return {};
    std::string failure;
    switch (event) {
      case SessionEvent::ModeMove:
        failure = SwitchToMoveMode(session_);
        // No step keeps the records the pre-calculation wrote over an opened map: from now on
        // they are the start's.
        if (!session_.DrawMode()) StartHereWithoutUndoSteps();
        break;
      case SessionEvent::ModeDraw:
        failure = ModeDraw();
        break;
      case SessionEvent::NewMap:
        failure = flags == 0 ? NewMap() : LoadExample(ExampleMap((flags - 1) % kExampleMaps));
        break;
      case SessionEvent::RightClick:
        failure = RightClick(DecodePixel(px), DecodePixel(py));
        break;
      case SessionEvent::LeftClick:
        failure = LeftClick(DecodePixel(px), DecodePixel(py), flags);
        break;
      default:
        failure = RepaintEvent(flags);
        break;
    }
    return failure.empty() ? CheckRingAndStates(session_.Map()) : failure;
  }

  // A route player action (flags 1..15) or a file action (16..31), with its operands.
  std::string PanelEvent(SessionReader& in, uint8_t flags, bool& complete) {
    if (flags < kFirstFileActionFlag) {
      const auto action = static_cast<PlayerAction>((flags - 1) % kPlayerActions);
      int32_t value = 0;
      complete = ReadPlayerOperand(action, in, value);
      if (!complete || ++playerActions_ > kMaxPlayerActions) return {};
      return RunPlayerAction(session_, action, value, lastStep_);
    }
    uint8_t operand = 0;
    if (FileActionReadsOperand(flags)) complete = in.ReadU8(operand);
    if (!complete || ++fileActions_ > kMaxFileActions) return {};
    const FileAction action = FileActionOf(flags, operand);
    // A file is chosen with the mouse button up: a stroke ends before the action.
    session_.Release();
    std::string failure = RunFileAction(session_, action, operand);
    // An Open starts the history afresh from the map it leaves.
    if (session_.UndoSteps() == 0 && session_.RedoSteps() == 0) {
      openedStart_ = CopyMap(session_.Map());
      historyStart_ = openedStart_.get();
    }
    if (failure.empty()) failure = CheckRingAndStates(session_.Map());
    const bool reads = action != FileAction::Save && action != FileAction::SaveAs;
    if (failure.empty() && reads && session_.DrawMode()) failure = CheckPicture(session_, false);
    return failure;
  }

  // The map changed outside any undo step (the records a switch to move mode wrote, a target set
  // in move mode). Undoing every step restores the target and records each step kept; with no
  // step to undo, the map as it is now is what undoing everything must give back.
  void StartHereWithoutUndoSteps() {
    if (session_.UndoSteps() > 0) return;
    openedStart_ = CopyMap(session_.Map());
    historyStart_ = openedStart_.get();
  }

  // "Рисуем" checked; checking the radio button that is already checked raises nothing.
  std::string ModeDraw() {
    if (session_.DrawMode()) return {};
    session_.EnterDrawMode();
    if (!session_.DrawMode() || session_.Painting()) return "draw mode not entered";
    return CheckPicture(session_, false);
  }

  std::string NewMap() {
    const bool drawMode = session_.DrawMode();
    if (session_.NewMap() != drawMode) return "New map answered against the mode";
    if (!drawMode) return {};
    // The records' angles stay as they were: only the slots say whether a record holds a wall.
    const GridMap& map = session_.Map();
    if (map.CellStates != FreshMap().CellStates || map.TargetX != -1) {
      return "New map left walls, free cells or the target";
    }
    return CheckPicture(session_, false);
  }

  // Load of a map file that holds `example`; the Load button works in draw mode only.
  std::string LoadExample(const GridMap& example) {
    const bool drawMode = session_.DrawMode();
    const std::optional<LoadResult> taken = session_.ReplaceMap(example);
    if (taken.has_value() != drawMode) return "a load answered against the mode";
    if (!drawMode) return {};
    if (taken != LoadResult::Loaded) return "the example map was refused";
    if (!SameMapAndTarget(session_.Map(), example)) return "the loaded map differs from the file";
    return CheckPicture(session_, false);
  }

  std::string RightClick(int32_t px, int32_t py) {
    const PressResult result =
        session_.Press(MouseButton::Right, ClientPixelOfMapPixel(px), ClientPixelOfMapPixel(py));
    const bool inside = px >= 0 && px < kMapPx && py >= 0 && py < kMapPx;
    const bool sets = inside && !session_.DrawMode();
    if ((result.What == PressResult::Kind::TargetSet) != sets) return "right press did not fit";
    if (!sets) return {};
    if (session_.Map().TargetX != px || session_.Map().TargetY != py) return "target not set";
    // A target set in move mode is no undo step: with none to undo, no undo takes it back.
    StartHereWithoutUndoSteps();
    return CheckPicture(session_, false);
  }

  std::string LeftClick(int32_t px, int32_t py, uint8_t flags) {
    if (!session_.DrawMode() && ++walks_ > kMaxWalks) return {};
    session_.SetAnalyzeMode((flags & kFlagAnalyse) != 0);
    session_.SetShowSlices((flags & kFlagShowSlices) != 0);
    const PressResult result =
        session_.Press(MouseButton::Left, ClientPixelOfMapPixel(px), ClientPixelOfMapPixel(py));
    if (result.What == PressResult::Kind::Analysed) {
      if (result.Angle && (*result.Angle < 0 || *result.Angle > 65535)) {
        return "analysis angle out of range";
      }
    } else if (result.What == PressResult::Kind::Walked) {
      if (session_.PlayerOpen() != session_.Player().Loaded()) {
        return "a walk with the player open did not load it, or one with it closed did";
      }
      if (session_.PlayerOpen() && session_.Player().Step() != 0) {
        return "a walk loaded the player away from step 0";
      }
      const int32_t steps = result.Route.Steps;
      if (steps < 0 || steps > kRouteStepLimit) return "route of " + std::to_string(steps);
      if ((ReportOf(result.Route) == RouteReport::GaveUp) !=
          (result.Route.Outcome == RouteOutcome::GaveUp)) {
        return "a walk's report does not match its outcome";
      }
    }
    return {};
  }

  std::string RepaintEvent(uint8_t flags) {
    if (flags & (kFlagUndo | kFlagRedo)) return HistoryEvent(flags);
    if ((flags & (kFlagHover | kFlagRelease | kFlagSaveLoad)) == 0) {
      session_.Repaint();
      if (session_.Player().Loaded()) return "a redraw left the walk in the player";
      return CheckPicture(session_, false);
    }
    if (flags & kFlagHover) session_.Move(false, 0, 0);
    if (flags & kFlagRelease) session_.Release();
    if ((flags & (kFlagHover | kFlagRelease)) && session_.Painting()) return "stroke not ended";
    if ((flags & kFlagSaveLoad) && ++saveLoads_ <= kMaxSaveLoads) return SaveLoad();
    return {};
  }

  // Ctrl+Z or Ctrl+Y; both flags: undo every step, which must give back the map, records and
  // target of the history's start byte for byte, then redo as many, which must give back the
  // state before the undos.
  std::string HistoryEvent(uint8_t flags) {
    const bool drawMode = session_.DrawMode();
    if ((flags & kFlagRedo) == 0) return session_.Undo() && !drawMode ? "undo in move mode" : "";
    if ((flags & kFlagUndo) == 0) return session_.Redo() && !drawMode ? "redo in move mode" : "";
    if (!drawMode || ++historyWalks_ > kMaxHistoryWalks) return {};
    session_.Release();
    const MapCopy last = CopyMap(session_.Map());
    const std::size_t steps = session_.UndoSteps();
    for (std::size_t i = 0; i < steps; ++i) {
      if (!session_.Undo()) return "fewer undo steps than the history holds";
    }
    if (session_.Undo()) return "an undo past the first step";
    if (!SameMapAndTarget(session_.Map(), *historyStart_)) {
      return "undoing every step did not give back the start";
    }
    for (std::size_t i = 0; i < steps; ++i) {
      if (!session_.Redo()) return "fewer redo steps than were undone";
    }
    if (!SameMapAndTarget(session_.Map(), *last)) {
      return "redoing the undone steps did not give back the map";
    }
    return CheckPicture(session_, false);
  }

  // A document without unsaved work holds the cells and target it last saved, loaded or opened
  // (a stroke counts once it has ended).
  std::string CheckSavedState() const {
    if (session_.HasUnsavedWork() || session_.Painting()) return {};
    const GridMap& map = session_.Map();
    const GridMap& saved = SavedMap();
    if (map.CellStates != saved.CellStates || map.TargetX != saved.TargetX ||
        map.TargetY != saved.TargetY) {
      return "no unsaved work, but the map is not the one last saved";
    }
    return {};
  }

  // Save, then in draw mode New map and Load: the map comes back exactly, target and records
  // included. In move mode Load reads nothing, so the file is read back into a fresh map.
  std::string SaveLoad() {
    // A file action may have made another file the map file, changed it on disk or left there
    // what is no map: then this is a Save like any, which may ask first.
    if (session_.DocumentFile() != SessionMapFile() || ExpectChangedOnDisk(session_) != false ||
        IsForeignFile(InspectMapFile(SessionMapFile()))) {
      return RunFileAction(session_, FileAction::Save, 0);
    }
    const GridMap& map = session_.Map();
    const MapCopy before = CopyMap(map);
    if (session_.Save() != SaveResult::Saved) return "a save into a private folder failed";
    NoteSaved(SessionMapFile());
    NoteSavedMap(map);
    NoteFileSeen(SessionMapFile());
    if (session_.HasUnsavedWork()) return "unsaved work right after a save";
    const LoadResult expected = ValidTarget(*before) ? LoadResult::Loaded : LoadResult::BadTarget;
    if (!session_.DrawMode()) {
      if (session_.Load()) return "Load read the file in move mode";
      const MapCopy read = CopyMap(FreshMap());
      if (LoadMapFile(*read, SessionMapFile()) != expected) return "the saved file is refused";
      if (!SameMapAndTarget(*before, *read)) return "the saved file differs from the map";
      return {};
    }
    session_.NewMap();
    const std::optional<LoadOutcome> result = session_.Load();
    if (result != expected) return "a saved map does not load back";
    if (!SameMapAndTarget(*before, map)) return "save and load changed the map";
    return CheckPicture(session_, false);
  }

  EditingSession& session_;
  int stamps_ = 0;
  int heavy_ = 0;
  int walks_ = 0;
  int saveLoads_ = 0;
  int historyWalks_ = 0;
  int playerActions_ = 0;
  int fileActions_ = 0;
  // The map the undo history starts from: a new window's, or what an Open left.
  const GridMap* historyStart_ = &FreshMap();
  MapCopy openedStart_;
  LastStepCheck lastStep_;  // the walk's picture at its last step, kept over the player's moves
};

}  // namespace

std::string CheckPrecalculation(const CellStateCopy& before, const GridMap& map,
                                Connectivity check) {
  if (std::string walls = CheckSameWalls(before, map); !walls.empty()) {
    return "pre-calculation: " + walls;
  }
  const bool anyFree = AnyFree(before);
  if ((check == Connectivity::AllWalls) == anyFree) return "all-walls verdict is wrong";
  if ((check == Connectivity::Passes) != (anyFree && ReferenceSimplyConnected(before))) {
    return "connectivity verdict differs from the reference";
  }
  if (map.MarksPending) return "MarksPending is still set";
  if (check != Connectivity::Passes) {
    if (std::string marks = CheckNoMarks(map); !marks.empty()) return "after a refusal: " + marks;
    return {};
  }
  if (std::string pre = CheckPrecalculated(map); !pre.empty()) return "pre-calculation: " + pre;
  return {};
}

EditingSession& ReplaySession() {
  static const std::unique_ptr<EditingSession> session = [] {
    auto s = std::make_unique<EditingSession>(kBackground);
    testing::SessionSeam::SetMapFile(*s, SessionMapFile());
    return s;
  }();
  return *session;
}

void ResetSession(EditingSession& session) {
  testing::SessionSeam::Reset(session);
  testing::SessionSeam::SetMapFile(session, SessionMapFile());
  NoteSavedMap(session.Map());
  ForgetFileSeen();
}

std::string SwitchToMoveMode(EditingSession& session) {
  if (!session.DrawMode()) return {};
  const CellStateCopy before(session.Map());
  const MoveModeResult result = session.EnterMoveMode();
  std::string failure = CheckPrecalculation(before, session.Map(), result.Check);
  if (failure.empty() && result.ContourLength != session.Map().ContourLength) {
    failure = "reported a different contour length";
  }
  const bool refused = result.Check != Connectivity::Passes;
  if (failure.empty() && session.DrawMode() != refused) failure = "the mode after the switch";
  if (failure.empty() && session.Painting()) failure = "a stroke survived the mode switch";
  if (failure.empty() && result.Check != Connectivity::AllWalls) {
    failure = CheckPicture(session, result.Check == Connectivity::NotSimplyConnected);
  }
  if (!refused) return failure;
  session.EnterDrawMode();  // as the window does once the refusal has been told
  if (failure.empty() && !session.DrawMode()) failure = "draw mode not kept after a refusal";
  if (failure.empty()) failure = CheckPicture(session, false);
  return failure;
}

std::string RunSession(std::span<const uint8_t> data) {
  EditingSession& session = ReplaySession();
  RestoreScratchFiles();
  ResetSession(session);
  std::string failure = Replay(session).Run(data);
  // Everything of the run that holds memory goes back here to what the reset leaves (the history,
  // the player, the list of saved files, the document's file and what it had on disk, the file
  // last seen), so that a run frees what it allocated whatever the run before it left: libFuzzer
  // runs an input again (and then under LeakSanitizer) whenever it leaves more allocations than
  // it freed. The next replay's reset redraws; this one need not, nor draw the rest of a walk the
  // player holds (closing it by hand would draw the walk whole and keep its pictures).
  testing::SessionSeam::ClearHistory(session);
  testing::SessionSeam::DropPlayer(session);
  RestoreScratchFiles();
  testing::SessionSeam::SetMapFile(session, SessionMapFile());
  ForgetFileSeen();
  return failure;
}

}  // namespace contournav::fuzz
