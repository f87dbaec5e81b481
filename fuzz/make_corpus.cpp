// Writes the seed corpora of the fuzz targets from generated maps of several kinds.
// Usage: make_corpus OUT_DIR. Creates OUT_DIR/map_file (whole file images, and target and cell
// states laid over base files; see map_file_check.h), OUT_DIR/import (map texts with options, see
// import_check.h) and OUT_DIR/session (event
// streams that paint each map in one stroke or load an example map, enter move mode, set a
// target, walk routes and analyse places; walk with the route player open and move through the
// walk; open, load, save and save as every kind of file).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/import_check.h"
#include "fuzz/map_file_check.h"
#include "fuzz/session_files.h"
#include "fuzz/session_input.h"
#include "fuzz/session_player.h"
#include "map/map_file.h"
#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace {

namespace fs = std::filesystem;
using contournav::GridMap;
using namespace contournav::fuzz;

struct Kind {
  std::string name;
  GridMap map;
};

std::vector<Kind> Kinds() {
  namespace t = contournav::maps;
  std::vector<Kind> kinds;
  kinds.push_back({"open_room", t::OpenRoom()});
  kinds.push_back({"single_cell_corner", t::SingleCell(1, 1)});
  kinds.push_back({"single_cell_middle", t::SingleCell(33, 40)});
  kinds.push_back({"single_cell_far", t::SingleCell(66, 66)});
  kinds.push_back({"comb_4_2", t::Comb(4, 2)});
  kinds.push_back({"comb_9_20", t::Comb(9, 20)});
  kinds.push_back({"serpentine", t::Serpentine()});
  kinds.push_back({"maze_1", t::Maze(1)});
  kinds.push_back({"maze_7", t::Maze(7)});
  kinds.push_back({"spiral", t::Spiral()});
  kinds.push_back({"pillars_1_2", t::PillarField(1, 2)});
  kinds.push_back({"pillars_12_7", t::PillarField(12, 7)});
  std::mt19937 rng(2026);
  for (int i = 0; i < 3; ++i) {
    kinds.push_back({"random_" + std::to_string(i), t::RandomSimplyConnectedMap(rng, 12, 8)});
  }
  return kinds;
}

// Maps the window refuses to navigate.
std::vector<Kind> RefusedKinds() {
  namespace t = contournav::maps;
  std::vector<Kind> kinds;
  kinds.push_back({"all_walls", t::SingleCell(5, 5)});
  kinds.back().map.CellStates[5][5] = contournav::csWall;
  namespace rows = contournav::testing;
  kinds.push_back({"two_areas", rows::MapFromRows({"...#..", "...#.."}, 10, 10)});
  kinds.push_back({"crosswise", rows::MapFromRows({".#", "#."}, 20, 20)});
  GridMap island = t::OpenRoom();
  rows::FillCells(island, 30, 30, 31, 31, contournav::csWall);
  kinds.push_back({"island", std::move(island)});
  return kinds;
}

// A map_file input: the selector byte (kRawFile or a base file), then the bytes.
std::vector<uint8_t> MapInput(uint8_t selector, std::vector<uint8_t> bytes) {
  bytes.insert(bytes.begin(), selector);
  return bytes;
}

// A map_file input that lays the kind's target and cell states over a base file's records.
std::vector<uint8_t> OverlayInput(uint8_t base, const GridMap& map) {
  std::vector<uint8_t> image = contournav::EncodeMapImage(map);
  image.resize(contournav::kCellsImageOffset);
  return MapInput(base, std::move(image));
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool Free(const GridMap& map, int x, int y) {
  return contournav::IsFree(map, x, y);
}

// Paints the map's free cells with as few stamps as a greedy cover of squares (1..11 cells) finds.
void PaintStamps(const GridMap& map, SessionWriter& out) {
  bool painted[contournav::MapSize][contournav::MapSize] = {};
  for (int x = 1; x < contournav::MapSize - 1; ++x) {
    for (int y = 1; y < contournav::MapSize - 1; ++y) {
      if (!Free(map, x, y) || painted[x][y]) continue;
      int size = 1;
      for (int s = 2; s <= 11; ++s) {
        bool allFree = true;
        for (int i = 0; i < s && allFree; ++i) {
          for (int j = 0; j < s && allFree; ++j) allFree = Free(map, x + i, y + j);
        }
        if (!allFree) break;
        size = s;
      }
      for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) painted[x + i][y + j] = true;
      }
      out.Stamp(x + size / 2, y + size / 2, size, true);
    }
  }
}

// The centre pixel of the first and of the last free cell, x outer and y inner.
std::pair<std::pair<int, int>, std::pair<int, int>> FirstAndLastFree(const GridMap& map) {
  std::pair<int, int> first{-1, -1}, last{-1, -1};
  for (int x = 0; x < contournav::MapSize; ++x) {
    for (int y = 0; y < contournav::MapSize; ++y) {
      if (!Free(map, x, y)) continue;
      if (first.first < 0) first = {8 * x + 4, 8 * y + 4};
      last = {8 * x + 4, 8 * y + 4};
    }
  }
  return {first, last};
}

// After the map is in place: enter move mode, set a target, walk, analyse, walk again, come back,
// save and load, drag a stroke far outside the map and try move mode once more.
void AppendMoveModeSession(const GridMap& map, SessionWriter& out) {
  out.Event(SessionEvent::ModeMove);
  const auto [first, last] = FirstAndLastFree(map);
  if (first.first >= 0) {
    out.Click(SessionEvent::RightClick, last.first, last.second);
    out.Click(SessionEvent::LeftClick, first.first, first.second, kFlagShowSlices);
    out.Click(SessionEvent::LeftClick, (first.first + last.first) / 2,
              (first.second + last.second) / 2, kFlagAnalyse);
    out.Click(SessionEvent::LeftClick, first.first, first.second);
    out.RawClick(SessionEvent::LeftClick, kOffMapPixelBase, static_cast<uint16_t>(first.second));
  }
  out.Event(SessionEvent::ModeDraw);
  out.Event(SessionEvent::Repaint, kFlagSaveLoad);
  // Take back and do again what was painted or loaded, one step and all steps.
  out.Event(SessionEvent::Repaint, kFlagUndo);
  out.Event(SessionEvent::Repaint, kFlagRedo);
  out.Event(SessionEvent::Repaint, kFlagUndo | kFlagRedo);
  // A stroke that starts inside the map and is dragged far outside it, ended by a move without
  // the left button.
  out.Stamp(33, 33, 1, true);
  out.Stamp(-1000, 20, 3, false);
  out.Stamp(70, 100000, 11, true);
  out.Event(SessionEvent::Repaint, kFlagHover);
  out.Event(SessionEvent::ModeMove);
  out.Event(SessionEvent::Repaint);
}

// Paints the map in one stroke, then goes on in move mode.
std::vector<uint8_t> PaintedSession(const GridMap& map) {
  SessionWriter out;
  PaintStamps(map, out);
  out.Event(SessionEvent::Repaint, kFlagRelease);
  AppendMoveModeSession(map, out);
  return out.Bytes();
}

// Loads example map k, then goes on in move mode.
std::vector<uint8_t> ExampleSession(int k) {
  SessionWriter out;
  out.Event(SessionEvent::NewMap, static_cast<uint8_t>(k + 1));
  AppendMoveModeSession(ExampleMap(k), out);
  return out.Bytes();
}

// A traced copy of the map with a target in its last free cell, as a save in move mode writes it.
GridMap Traced(const GridMap& map) {
  GridMap traced = map;
  contournav::Precalculate(traced);
  const auto [first, last] = FirstAndLastFree(traced);
  traced.TargetX = last.first;
  traced.TargetY = last.second;
  return traced;
}

uint8_t PlayerFlags(PlayerAction action) {
  return static_cast<uint8_t>(static_cast<int>(action) + 1);
}

uint8_t FileByte(FileKind kind, int example = 0) {
  return static_cast<uint8_t>(static_cast<int>(kind) + kFileKinds * example);
}

// Example map k in move mode, a target at its last free cell, a walk from its first with the
// player open, then the player's every action.
std::vector<uint8_t> PlayerSession(int k) {
  SessionWriter out;
  out.Event(SessionEvent::NewMap, static_cast<uint8_t>(k + 1));
  out.Event(SessionEvent::ModeMove);
  const auto [first, last] = FirstAndLastFree(ExampleMap(k));
  out.Click(SessionEvent::RightClick, last.first, last.second);
  out.Panel(PlayerFlags(PlayerAction::Open));
  out.Click(SessionEvent::LeftClick, first.first, first.second, k % 2 == 0 ? kFlagShowSlices : 0);
  out.Panel(PlayerFlags(PlayerAction::SeekToEnd));
  out.Panel(PlayerFlags(PlayerAction::StepBy), {0xFD});  // 3 back
  out.Panel(PlayerFlags(PlayerAction::NextChange));
  out.Panel(PlayerFlags(PlayerAction::PrevChange));
  out.Panel(PlayerFlags(PlayerAction::Play));
  out.Panel(PlayerFlags(PlayerAction::Advance), {100, 0});
  out.Panel(PlayerFlags(PlayerAction::SetSpeed), {0x10, 0x27});  // 10000 steps/s
  out.Panel(PlayerFlags(PlayerAction::Advance), {0x60, 0xEA});   // 60 s
  out.Panel(PlayerFlags(PlayerAction::SeekTo), {20, 0});
  out.Panel(PlayerFlags(PlayerAction::Close));
  return out.Bytes();
}

// Example map k painted, then one file action on one kind of file (an import: on one kind of map;
// a restore: kept unsaved for odd k; a change on disk: one kind of change, then a Save), in draw
// or move mode, and a Load of whatever the map file is then.
std::vector<uint8_t> FileSession(int k, FileAction action, FileKind kind, bool moveMode) {
  SessionWriter out;
  out.Event(SessionEvent::NewMap, static_cast<uint8_t>(k + 1));
  if (moveMode) out.Event(SessionEvent::ModeMove);
  uint8_t operand = FileByte(kind, k);
  if (action == FileAction::RestoreImage) {
    operand = static_cast<uint8_t>(kRestoreBit | FileByte(kind, k % 4) | (k % 2 ? kUnsavedBit : 0));
  }
  out.Panel(FileActionFlags(action), {operand});
  // After a change behind its back, the session's Save must see it.
  if (action == FileAction::ChangeOnDisk) out.Panel(FileActionFlags(FileAction::Save));
  out.Panel(FileActionFlags(FileAction::Load));
  return out.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const fs::path mapDir = fs::path(argv[1]) / "map_file";
  const fs::path sessionDir = fs::path(argv[1]) / "session";
  const fs::path importDir = fs::path(argv[1]) / "import";
  fs::create_directories(mapDir);
  fs::create_directories(importDir);
  fs::create_directories(sessionDir);

  int files = 0;
  uint8_t base = 0;
  for (const Kind& kind : Kinds()) {
    base = static_cast<uint8_t>(base % kExampleMaps + 1);
    Write(mapDir / (kind.name + "_painted"),
          MapInput(kRawFile, contournav::EncodeMapImage(kind.map)));
    Write(mapDir / (kind.name + "_traced"),
          MapInput(kRawFile, contournav::EncodeMapImage(Traced(kind.map))));
    Write(mapDir / (kind.name + "_over_" + std::to_string(base)), OverlayInput(base, kind.map));
    Write(sessionDir / kind.name, PaintedSession(kind.map));
    files += 4;
  }
  for (const Kind& kind : RefusedKinds()) {
    GridMap marked = kind.map;
    contournav::CheckSimplyConnected(marked);  // leaves the flood marks in the image
    Write(mapDir / (kind.name + "_marked"), MapInput(kRawFile, contournav::EncodeMapImage(marked)));
    Write(mapDir / (kind.name + "_marked_over"), OverlayInput(1, marked));
    Write(sessionDir / kind.name, PaintedSession(kind.map));
    files += 3;
  }
  for (int k = 0; k < kExampleMaps; ++k) {
    Write(sessionDir / ("example_" + std::to_string(k)), ExampleSession(k));
    ++files;
  }
  for (int k = 0; k < 4; ++k) {
    Write(sessionDir / ("player_" + std::to_string(k)), PlayerSession(k));
    ++files;
  }
  for (int action = 0; action < kFileActions; ++action) {
    for (int kind = 0; kind < kFileKinds; ++kind) {
      for (const bool moveMode : {false, true}) {
        Write(sessionDir / ("file_" + std::to_string(action) + "_" + std::to_string(kind) +
                            (moveMode ? "_move" : "_draw")),
              FileSession(kind % kExampleMaps, static_cast<FileAction>(action),
                          static_cast<FileKind>(kind), moveMode));
        ++files;
      }
    }
  }
  std::vector<uint8_t> image = contournav::EncodeMapImage(contournav::maps::OpenRoom());
  image.resize(contournav::kCellsImageOffset);
  Write(mapDir / "truncated", MapInput(kRawFile, std::move(image)));
  ++files;
  for (const auto& [name, input] : ImportSeeds()) {
    Write(importDir / name, input);
    ++files;
  }
  std::printf("wrote %d seed files into %s\n", files, argv[1]);
  return 0;
}
