// The page's one editing session, reached from JavaScript through plain C functions.
//
// The page calls these functions with client pixels, as the window calls the session, and reads
// the outcome from their return values and from the few getters below. The image reaches the
// canvas without a copy in JavaScript: cn_take_changed() says which rectangle of the session's
// retained image changed and brings that rectangle of cn_canvas_pixels(), the image in the
// canvas's own byte order, up to date, which the page hands to the canvas as it is (only what
// differs from what the canvas holds). Map files
// travel through one byte buffer in the module's memory: Save encodes into it, Load decodes what
// the page copied into it. Nothing here holds a text: the page turns the numbers into the window's
// texts, and the route player's sentences (binding_player.cpp), which come as phrases (JSON), into
// words through the same dictionary. The example maps are made here, by the same generators as the
// window's File > Examples.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binding_session.h"
#include "canvas_pixels.h"
#include "import/map_import.h"
#include "map/map_file.h"
#include "maps/example_maps.h"
#include "phrase_json.h"
#include "session/editing_session.h"
#include "session/map_cursor.h"
#include "session/route_player.h"
#include "session/step_window.h"

using namespace contournav;

namespace {

std::unique_ptr<EditingSession> session;  // made by cn_start
std::unique_ptr<MapCursor> cursor;        // the map's keyboard cursor, on session
PressResult lastPress;
MoveModeResult lastMoveMode;
PixelRect lastChanged;
std::vector<uint8_t> fileBytes;      // the map file on its way in or out
std::string fileName;                // the name of the map file on its way in, UTF-8
std::vector<uint32_t> canvasPixels;  // the image as the canvas takes it

MouseButton ButtonOf(int button) {
  // The DOM's numbering: 0 left, 1 middle, 2 right.
  if (button == 0) return MouseButton::Left;
  return button == 2 ? MouseButton::Right : MouseButton::Middle;
}

}  // namespace

std::unique_ptr<EditingSession>& contournav::page::PageSession() {
  return session;
}

extern "C" {

// Starts the page's session on `background` (0x00BBGGRR); a second call starts afresh.
EMSCRIPTEN_KEEPALIVE void cn_start(uint32_t background) {
  session = std::make_unique<EditingSession>(background);
  cursor = std::make_unique<MapCursor>(*session);
  canvasPixels.assign(session->Image().Pixels().size(), 0);
}

EMSCRIPTEN_KEEPALIVE int cn_width() {
  return EditingSession::kClientWidth;
}
EMSCRIPTEN_KEEPALIVE int cn_height() {
  return EditingSession::kClientHeight;
}
// The image as the canvas takes it (cn_width() x cn_height() pixels, row-major, the bytes red,
// green, blue, 255), as it was when cn_take_changed() was last called.
EMSCRIPTEN_KEEPALIVE const uint32_t* cn_canvas_pixels() {
  return canvasPixels.data();
}

// The rectangle drawn since the last call, as four int32 values: left, top, right, bottom
// (exclusive); right <= left when nothing changed. cn_canvas_pixels() is then up to date, and the
// rectangle is narrowed to the pixels that differ from what it held, which the canvas already
// shows (often none: a seek to a picture like the one before).
EMSCRIPTEN_KEEPALIVE const int* cn_take_changed() {
  lastChanged = web::UpdateCanvasPixels(session->Image().Pixels(), EditingSession::kClientWidth,
                                        session->TakeChangedRect(), canvasPixels);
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

// A press: returns PressResult::Kind as a number (the page's vocabulary.js names the numbers of
// this file's enums); the walk and the analysis are read with the getters below.
EMSCRIPTEN_KEEPALIVE int cn_press(int button, int x, int y) {
  lastPress = session->Press(ButtonOf(button), x, y);
  return static_cast<int>(lastPress.What);
}
// The last walk: RouteReport as a number and its step count.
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

// The map's keyboard cursor: its cell [Units: cells, 0..67], its moves (true when it moved; a
// stroke in progress follows it) and its presses, which return PressResult::Kind as cn_press does
// and are read with the same getters.
EMSCRIPTEN_KEEPALIVE int cn_cursor_x() {
  return cursor->CellX();
}
EMSCRIPTEN_KEEPALIVE int cn_cursor_y() {
  return cursor->CellY();
}
EMSCRIPTEN_KEEPALIVE int cn_cursor_move(int dx, int dy) {
  return cursor->MoveBy(dx, dy);
}
EMSCRIPTEN_KEEPALIVE void cn_cursor_move_to(int cellX, int cellY) {
  cursor->MoveTo(cellX, cellY);
}
EMSCRIPTEN_KEEPALIVE int cn_cursor_painting() {
  return cursor->Painting();
}
EMSCRIPTEN_KEEPALIVE int cn_cursor_paint_down() {
  lastPress = cursor->PaintDown();
  return static_cast<int>(lastPress.What);
}
EMSCRIPTEN_KEEPALIVE void cn_cursor_paint_up() {
  cursor->PaintUp();
}
EMSCRIPTEN_KEEPALIVE int cn_cursor_set_target() {
  lastPress = cursor->SetTarget();
  return static_cast<int>(lastPress.What);
}
EMSCRIPTEN_KEEPALIVE int cn_cursor_walk() {
  lastPress = cursor->Walk();
  return static_cast<int>(lastPress.What);
}

// The zoomed scrubber's window (FollowStep): writes its first and last step to the two numbers at
// the returned address.
EMSCRIPTEN_KEEPALIVE const int32_t* cn_follow_step(int shownFirst, int shownLast, int step,
                                                   int lastStep, int pixels) {
  static int32_t window[2];
  const StepWindow followed = FollowStep({shownFirst, shownLast}, step, lastStep, pixels);
  window[0] = followed.First;
  window[1] = followed.Last;
  return window;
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

// "Ходим": the pre-calculation and, when it passes, move mode. Connectivity as a number;
// cn_contour_length() then holds the contour's length. After a refusal the page calls
// cn_enter_draw_mode once the refusal is dismissed.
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

// Save: the map file's bytes, cn_file_size() of them, valid until the next file call. From then
// on the map counts as saved.
EMSCRIPTEN_KEEPALIVE const uint8_t* cn_save() {
  fileBytes = session->SaveImage();
  return fileBytes.data();
}

// 1 when the map is not what was last saved or loaded, else 0. Constant time.
EMSCRIPTEN_KEEPALIVE int cn_has_unsaved_work() {
  return session->HasUnsavedWork();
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
// Load, the file's name: room for `size` bytes of UTF-8, for the page to copy the name into.
EMSCRIPTEN_KEEPALIVE char* cn_name_buffer(int size) {
  fileName.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  return fileName.data();
}
// Load, second half: checks the buffer as a map file and, when it is one, makes it the session's
// map as Load does, and what was loaded counts as saved; with `named` 1, as the file named in the
// name buffer, another than the document's (LoadImage with that file). LoadResult as a number; -1
// in move mode, where nothing is read.
EMSCRIPTEN_KEEPALIVE int cn_load(int named) {
  const std::optional<LoadResult> result =
      named != 0 ? session->LoadImage(fileBytes, std::filesystem::path(fileName))
                 : session->LoadImage(fileBytes);
  return result ? static_cast<int>(*result) : -1;
}

// The map's file image in the buffer, cn_file_size() bytes, for the page's own keeping: unlike
// cn_save it changes nothing, the saved state included.
EMSCRIPTEN_KEEPALIVE const uint8_t* cn_encode() {
  fileBytes = EncodeMapImage(session->Map());
  return fileBytes.data();
}
// A map the page kept (or its first example), in the buffer, made the map again with its unsaved
// work as it was kept (`unsaved` 1) or as saved (0), the undo history starting from it: as
// cn_load otherwise, the same numbers.
EMSCRIPTEN_KEEPALIVE int cn_restore(int unsaved) {
  const std::optional<LoadResult> result = session->RestoreImage(fileBytes, unsaved != 0);
  return result ? static_cast<int>(*result) : -1;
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
// Example `index` as a map file image in the buffer: its size, or -1 for an index out of range.
EMSCRIPTEN_KEEPALIVE int cn_example_image(int index) {
  if (index < 0 || index >= cn_example_count()) return -1;
  const maps::MenuExample& example = maps::kMenuExamples[static_cast<std::size_t>(index)];
  auto map = std::make_unique<GridMap>();
  if (!maps::MakeExampleMap(example.Kind, example.Seed, *map)) return -1;
  fileBytes = EncodeMapImage(*map);
  return cn_file_size();
}
// Makes example `index` the map as the window's File > Examples does: a new untitled document
// named "<kind>.dat", with unsaved work, one undo step (draw mode only). LoadResult as a number,
// -1 in move mode or for an index out of range.
EMSCRIPTEN_KEEPALIVE int cn_load_example(int index) {
  if (index < 0 || index >= cn_example_count() || !session->DrawMode()) return -1;
  const maps::MenuExample& example = maps::kMenuExamples[static_cast<std::size_t>(index)];
  const std::optional<LoadResult> result = session->OpenExample(example.Kind, example.Seed);
  return result ? static_cast<int>(*result) : -1;
}

// The same as cn_load, but an edit of the map rather than a load (an example map, say): one undo
// step, and the map then has unsaved work. The same numbers as cn_load.
EMSCRIPTEN_KEEPALIVE int cn_replace_map() {
  const auto map = std::make_unique<GridMap>();
  const LoadResult decoded = DecodeMapImage(fileBytes, *map);
  if (decoded != LoadResult::Loaded) return session->DrawMode() ? static_cast<int>(decoded) : -1;
  const std::optional<LoadResult> result = session->ReplaceMap(*map);
  return result ? static_cast<int>(*result) : -1;
}

// The longest map text the importer reads [Units: bytes].
EMSCRIPTEN_KEEPALIVE int cn_max_map_text_bytes() {
  return static_cast<int>(kMaxMapTextBytes);
}

// Import, in draw mode: the buffer read as a map of the standard grid benchmark sets (Moving AI
// text) with the importer's options (`scale` 0 for the smallest down-sampling that fits, 1 for
// `upsample`; `freeFraction` in (0, 1]; the window of the source (x, y, width, height) [Units:
// source cells], the whole source when width or height is 0), and,
// when it imports, made the session's map as the window's Import makes it: an untitled document
// named after the file in the name buffer with ".dat". ImportError as a number; -1 in move mode.
EMSCRIPTEN_KEEPALIVE int cn_import(int scale, int upsample, double freeFraction, int x, int y,
                                   int width, int height) {
  if (!session->DrawMode()) return -1;
  ImportOptions options;
  options.Scale = scale > 0 ? scale : 0;
  options.Upsample = upsample != 0 && options.Scale > 0;
  if (freeFraction > 0 && freeFraction <= 1) options.FreeFraction = freeFraction;
  if (width > 0 && height > 0) options.Window = SourceWindow{x, y, width, height};
  auto map = std::make_unique<GridMap>(session->Map());
  const std::string_view text(reinterpret_cast<const char*>(fileBytes.data()), fileBytes.size());
  const ImportResult imported = ImportMovingAiMap(text, options, *map);
  if (imported.Error != ImportError::None) return static_cast<int>(imported.Error);
  std::filesystem::path name = std::filesystem::path(fileName).filename().stem();
  name += ".dat";
  return session->ImportMap(*map, std::move(name)) ? 0 : -1;
}

// The legend, as LegendJson writes it.
EMSCRIPTEN_KEEPALIVE const char* cn_legend() {
  static const std::string json = LegendJson();
  return json.c_str();
}

}  // extern "C"
