// The byte format of a fuzzed session: a stream of window events, each an opcode byte and its
// operands, all integers little-endian. A trailing event whose operands are cut off is dropped.
//
// Opcode byte b: event = b & 7, flags = b >> 3 (0..31).
//   0 StampNear   x, y: one byte each, cell = byte % 88 - 10 (-10..77). The mouse at that cell
//                 with the left button down: a press when no stroke is in progress, else a drag.
//                 Brush from the flags.
//   1 StampFar    x, y: int32 each, any cell (its client pixel clamped to int). As StampNear.
//   2 ModeMove    "Ходим" checked: the pre-calculation; a refusal puts "Рисуем" back.
//   3 ModeDraw    flags 0: "Рисуем" checked. Flags 1..15: a route player action with its
//                 operands (session_player.h); 16..31: a file action with its operand, or a
//                 change of the document's file behind the session's back (session_files.h).
//   4 NewMap      flags 0: the New map button. Flags k > 0: the map file holds example map
//                 (k - 1) % kExampleMaps (see ExampleMap) and is loaded: a whole maze in one event.
//   5 RightClick  px, py: uint16 each, decoded by DecodePixel; a right press at that map pixel.
//   6 LeftClick   px, py as above; a left press. Flag 1 checks "Анализ?", flag 2 "Показ. срезы"
//                 (each unchecks it when clear).
//   7 Repaint     flags 0: a paint request. Flag 8 alone: Ctrl+Z; flag 16 alone: Ctrl+Y; both:
//                 undo every step, then redo every step (the other flags unused). Otherwise each
//                 set flag in turn: 4 the mouse moves without the left button, 2 the left button
//                 is released, 1 Save, then New map and Load in draw mode.
// Brush flags: size = (flags & 15) % 11 + 1 (the spin box's 1..11), flag 16 paints wall, else
// space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "map/grid_map.h"

namespace contournav::fuzz {

enum class SessionEvent : uint8_t {
  StampNear = 0,
  StampFar = 1,
  ModeMove = 2,
  ModeDraw = 3,
  NewMap = 4,
  RightClick = 5,
  LeftClick = 6,
  Repaint = 7,
};

inline constexpr uint8_t kFlagAnalyse = 1;     // LeftClick
inline constexpr uint8_t kFlagShowSlices = 2;  // LeftClick
inline constexpr uint8_t kFlagSaveLoad = 1;    // Repaint
inline constexpr uint8_t kFlagRelease = 2;     // Repaint
inline constexpr uint8_t kFlagHover = 4;       // Repaint: a move without the left button
inline constexpr uint8_t kFlagUndo = 8;        // Repaint: undo; with kFlagRedo undo all, redo all
inline constexpr uint8_t kFlagRedo = 16;       // Repaint: redo
inline constexpr uint8_t kFlagBrushWall = 16;  // stamps
inline constexpr uint8_t kFirstFileActionFlag = 16;  // ModeDraw: flags 1..15 player, 16..31 files
inline constexpr int kNearCellOffset = 10;           // StampNear: cell = byte % 88 - 10
inline constexpr int kNearCellRange = 88;
inline constexpr int kExampleMaps = 10;               // NewMap with flags
inline constexpr uint16_t kOffMapPixelBase = 0xF000;  // DecodePixel: from here on, off the map

// The map pixel an operand stands for: values below kOffMapPixelBase give v % 544 (a pixel the
// window can pass), the rest pick from a table of pixels it cannot: negative, past the edge, large.
int32_t DecodePixel(uint16_t v);

// Example map k (0..kExampleMaps - 1) as a file holds it: painted, not pre-calculated, no target.
// Some pass the pre-calculation (rooms, combs, mazes, a spiral), some are refused (pillars, two
// areas).
const GridMap& ExampleMap(int k);

// Reads operands from the input; every read fails once the input is used up.
class SessionReader {
 public:
  explicit SessionReader(std::span<const uint8_t> data) : data_(data) {}
  bool AtEnd() const { return pos_ >= data_.size(); }
  bool ReadU8(uint8_t& v);
  bool ReadU16(uint16_t& v);
  bool ReadI32(int32_t& v);

 private:
  std::span<const uint8_t> data_;
  std::size_t pos_ = 0;
};

// Builds session inputs for seed corpora and fixtures.
class SessionWriter {
 public:
  // A stamp at cell (x, y); size 1..11. Uses StampNear when the cell fits its range.
  SessionWriter& Stamp(int32_t x, int32_t y, int size, bool space);
  SessionWriter& Event(SessionEvent event, uint8_t flags = 0);
  // RightClick or LeftClick at map pixel (px, py) in 0..543.
  SessionWriter& Click(SessionEvent event, int32_t px, int32_t py, uint8_t flags = 0);
  // RightClick or LeftClick with raw operands (see DecodePixel).
  SessionWriter& RawClick(SessionEvent event, uint16_t px, uint16_t py, uint8_t flags = 0);
  // A route player action or a file action (ModeDraw with flags), its operand bytes after it.
  SessionWriter& Panel(uint8_t flags, std::initializer_list<uint8_t> operands = {});
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void PutU16(uint16_t v);
  void PutI32(int32_t v);
  std::vector<uint8_t> bytes_;
};

}  // namespace contournav::fuzz
