// The page's one editing session, reached from JavaScript through plain C functions.
//
// The page calls these functions with client pixels, as the window calls the session, and reads
// the outcome from their return values and from the few getters below. The image is shared, not
// copied: cn_pixels() points at the session's retained image (800 x 590 TColor values, row-major,
// 0x00BBGGRR, so the bytes of a pixel are red, green, blue, 0), and cn_take_changed() says which
// rectangle of it to show. Map files travel through one byte buffer in the module's memory: Save
// encodes into it, Load decodes what the page copied into it. Nothing here holds a text: the page
// turns the numbers into the window's texts. The example maps are made here, by the same
// generators as the window's File > Examples.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "map/map_file.h"
#include "maps/example_maps.h"
#include "session/editing_session.h"

using namespace contournav;

namespace {

std::unique_ptr<EditingSession> session;
PressResult lastPress;
MoveModeResult lastMoveMode;
PixelRect lastChanged;
std::vector<uint8_t> fileBytes;  // the map file on its way in or out

// Whether the map holds work that is in no file: its cells and target compared with those last
// saved, loaded or restored, as the window compares them. The page asks before it is closed. This
// is the one place that decides it; a session that keeps its own saved state replaces it.
class SavedState {
 public:
  // What is on the map now counts as saved.
  void MarkSaved(const GridMap& map) {
    saved_ = Saved{};
    std::memcpy(saved_->cells, map.CellStates, sizeof saved_->cells);
    saved_->targetX = map.TargetX;
    saved_->targetY = map.TargetY;
  }
  // Nothing on the map counts as saved until the next save or load.
  void Forget() { saved_.reset(); }
  bool HasUnsavedWork(const GridMap& map) const {
    return !saved_ || std::memcmp(saved_->cells, map.CellStates, sizeof saved_->cells) != 0 ||
           saved_->targetX != map.TargetX || saved_->targetY != map.TargetY;
  }

 private:
  struct Saved {
    uint8_t cells[MapSize][MapSize];
    int32_t targetX, targetY;
  };
  std::optional<Saved> saved_;
};
SavedState savedState;

MouseButton ButtonOf(int button) {
  // The DOM's numbering: 0 left, 1 middle, 2 right.
  if (button == 0) return MouseButton::Left;
  return button == 2 ? MouseButton::Right : MouseButton::Middle;
}

}  // namespace

extern "C" {

// Starts the page's session on `background` (0x00BBGGRR); a second call starts afresh.
EMSCRIPTEN_KEEPALIVE void cn_start(uint32_t background) {
  session = std::make_unique<EditingSession>(background);
  savedState.MarkSaved(session->Map());
}

EMSCRIPTEN_KEEPALIVE int cn_width() {
  return EditingSession::kClientWidth;
}
EMSCRIPTEN_KEEPALIVE int cn_height() {
  return EditingSession::kClientHeight;
}
EMSCRIPTEN_KEEPALIVE const TColor* cn_pixels() {
  return session->Image().Pixels().data();
}

// The rectangle drawn since the last call, as four int32 values: left, top, right, bottom
// (exclusive); right <= left when nothing changed.
EMSCRIPTEN_KEEPALIVE const int* cn_take_changed() {
  lastChanged = session->TakeChangedRect();
  return &lastChanged.Left;
}
static_assert(sizeof(PixelRect) == 4 * sizeof(int), "cn_take_changed hands out the four fields");

EMSCRIPTEN_KEEPALIVE int cn_draw_mode() {
  return session->DrawMode();
}
EMSCRIPTEN_KEEPALIVE int cn_painting() {
  return session->Painting();
}
EMSCRIPTEN_KEEPALIVE void cn_set_brush(int size, int wall) {
  session->SetBrush(size, wall != 0);
}
EMSCRIPTEN_KEEPALIVE void cn_set_analyze_mode(int on) {
  session->SetAnalyzeMode(on != 0);
}
EMSCRIPTEN_KEEPALIVE void cn_set_show_slices(int on) {
  session->SetShowSlices(on != 0);
}
EMSCRIPTEN_KEEPALIVE void cn_set_show_report(int on) {
  session->SetShowReport(on != 0);
}

// A press: returns PressResult::Kind as a number (0 nothing, 1 painted, 2 target set, 3 walked,
// 4 analysed); the walk and the analysis are read with the getters below.
EMSCRIPTEN_KEEPALIVE int cn_press(int button, int x, int y) {
  lastPress = session->Press(ButtonOf(button), x, y);
  return static_cast<int>(lastPress.What);
}
// The last walk: RouteReport as a number (0 found, 1 no road, 2 gave up) and its step count.
EMSCRIPTEN_KEEPALIVE int cn_route_report() {
  return static_cast<int>(ReportOf(lastPress.Route));
}
EMSCRIPTEN_KEEPALIVE int cn_route_steps() {
  return lastPress.Route.Steps;
}
// The last analysis: the angle 0..65535, or -1 when the place sees no boundary.
EMSCRIPTEN_KEEPALIVE int cn_angle() {
  return lastPress.Angle.value_or(-1);
}

EMSCRIPTEN_KEEPALIVE void cn_move(int leftHeld, int x, int y) {
  session->Move(leftHeld != 0, x, y);
}
EMSCRIPTEN_KEEPALIVE void cn_release() {
  session->Release();
}

EMSCRIPTEN_KEEPALIVE int cn_new_map() {
  return session->NewMap();
}
EMSCRIPTEN_KEEPALIVE int cn_undo() {
  return session->Undo();
}
EMSCRIPTEN_KEEPALIVE int cn_redo() {
  return session->Redo();
}

// "Ходим": the pre-calculation and, when it passes, move mode. Connectivity as a number (0 passes,
// 1 all walls, 2 not simply connected); cn_contour_length() then holds the contour's length. After
// a refusal the page calls cn_enter_draw_mode once the refusal is dismissed.
EMSCRIPTEN_KEEPALIVE int cn_enter_move_mode() {
  lastMoveMode = session->EnterMoveMode();
  return static_cast<int>(lastMoveMode.Check);
}
EMSCRIPTEN_KEEPALIVE int cn_contour_length() {
  return lastMoveMode.ContourLength;
}
EMSCRIPTEN_KEEPALIVE void cn_enter_draw_mode() {
  session->EnterDrawMode();
}

// Save: the map file's bytes, cn_file_size() of them, valid until the next file call.
EMSCRIPTEN_KEEPALIVE const uint8_t* cn_save() {
  fileBytes = EncodeMapImage(session->Map());
  return fileBytes.data();
}
EMSCRIPTEN_KEEPALIVE int cn_file_size() {
  return static_cast<int>(fileBytes.size());
}

// The size of every map file [Units: bytes]. A file longer than this by more than one byte need
// not be read whole: its first kMapFileSize + 1 bytes are refused as the whole file would be.
EMSCRIPTEN_KEEPALIVE int cn_map_file_size() {
  return static_cast<int>(kMapFileSize);
}

// Load, first half: room for a file of `size` bytes, for the page to copy it into.
EMSCRIPTEN_KEEPALIVE uint8_t* cn_file_buffer(int size) {
  fileBytes.assign(static_cast<std::size_t>(size > 0 ? size : 0), 0);
  return fileBytes.data();
}
// Load, second half: checks the buffer as a map file and, when it is one, makes it the session's
// map as Load does, and what was loaded counts as saved. LoadResult as a number (0 loaded, 2 wrong
// size, 3 bad cell state, 4 open ring, 5 bad target); -1 in move mode, where nothing is read.
EMSCRIPTEN_KEEPALIVE int cn_load() {
  const std::optional<LoadResult> result = session->LoadImage(fileBytes);
  if (result == LoadResult::Loaded) savedState.MarkSaved(session->Map());
  return result ? static_cast<int>(*result) : -1;
}

// The map holds work that was not saved, loaded or restored since (1) or not (0).
EMSCRIPTEN_KEEPALIVE int cn_has_unsaved_work() {
  return savedState.HasUnsavedWork(session->Map()) ? 1 : 0;
}
// The page tells what the map now is: 1 saved (handed out by Save, loaded or restored from a
// saved state), 0 unsaved (restored from a state that held unsaved work).
EMSCRIPTEN_KEEPALIVE void cn_mark_saved(int saved) {
  if (saved != 0) {
    savedState.MarkSaved(session->Map());
  } else {
    savedState.Forget();
  }
}

// The example maps, in menu order; the page names them by kind.
EMSCRIPTEN_KEEPALIVE int cn_example_count() {
  return static_cast<int>(std::size(maps::kMenuExamples));
}
// The kind of example `index` as a NUL-terminated string ("open", "maze", ...).
EMSCRIPTEN_KEEPALIVE const char* cn_example_kind(int index) {
  static std::string kind;
  kind = maps::kMenuExamples[static_cast<std::size_t>(index)].Kind;
  return kind.c_str();
}
// Makes example `index` the map as a load does (draw mode only, one undo step): LoadResult as a
// number, -1 in move mode or for an index out of range.
EMSCRIPTEN_KEEPALIVE int cn_load_example(int index) {
  if (index < 0 || index >= cn_example_count() || !session->DrawMode()) return -1;
  const maps::MenuExample& example = maps::kMenuExamples[static_cast<std::size_t>(index)];
  auto map = std::make_unique<GridMap>();
  if (!maps::MakeExampleMap(example.Kind, example.Seed, *map)) return -1;
  const std::optional<LoadResult> result = session->LoadImage(EncodeMapImage(*map));
  return result ? static_cast<int>(*result) : -1;
}

}  // extern "C"
