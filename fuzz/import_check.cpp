/*
 * Turns one byte string into import options and a map text, runs the importer on them and judges
 * the answer. CheckImport imports the text from memory and, if the flag asks, again from a scratch
 * file, which must give the same result and map. An accepted import then goes to CheckAccepted,
 * while a refused one must name its reason and leave the starting map as it was. ImportSeeds
 * builds its inputs in the same byte layout, so header changes must be made in OptionsOf and the
 * seeds together.
 */
#include "fuzz/import_check.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include "files/file_writer.h"
#include "fuzz/map_file_check.h"
#include "import/map_import.h"
#include "map/map_file.h"
#include "precalc/connectivity.h"

namespace contournav::fuzz {
namespace {

bool SameMap(const GridMap& a, const GridMap& b) {
  return a.CellStates == b.CellStates && a.CellSlices == b.CellSlices && a.TargetX == b.TargetX &&
         a.TargetY == b.TargetY && a.ContourLength == b.ContourLength;
}

ImportOptions OptionsOf(const uint8_t (&h)[kImportHeaderBytes]) {
  ImportOptions o;
  if (h[0] & kImportWindow) {
    // The window may reach past the source: bytes 2, 0, 3, 2 ask for columns 2 to 5 of a source
    // that may have three.
    o.Window = SourceWindow{h[3] % 64, h[4] % 64, 1 + h[5] % 64, 1 + h[6] % 64};
  }
  o.Upsample = (h[0] & kImportUpsample) != 0;
  o.AllowSmall = (h[0] & kImportAllowSmall) != 0;
  o.Scale = h[1] % 9;
  // Adding one keeps the fraction above zero: byte 0 gives 1/256, 127 gives 0.5 and 255 gives 1.
  o.FreeFraction = (h[2] + 1) / 256.0;
  // Integer division: byte 128 gives pixel 272, and 255 gives 543, the map's last pixel.
  if (h[0] & kImportTarget) o.Target = RouteStart{h[7] * 543 / 255, h[8] * 543 / 255};
  return o;
}

// A scratch file of this process for imports from a file.
const std::filesystem::path& ScratchMapText() {
  // The process id in the name keeps fuzzers running side by side from overwriting each other's
  // text.
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("contournav-import-fuzz-" + std::to_string(::getpid()) + ".map");
  return path;
}

// What an accepted import must hold: a map a file may hold, simply connected, traced, with its
// target on a free cell and as many free cells as the report says.
std::string CheckAccepted(const GridMap& map, const ImportResult& r) {
  if (CheckMapState(map) != LoadResult::Loaded) return "the imported map is not one a file holds";
  // The connectivity check gets a copy, so the tests below still read the map as imported.
  auto copy = std::make_unique<GridMap>(map);
  if (CheckSimplyConnected(*copy) != Connectivity::Passes)
    return "the imported map fails the check";
  if (map.ContourLength <= 0) return "the imported map was not traced";
  // The sign is tested first because division truncates toward zero: a target of -1 would
  // otherwise count as column 0.
  if (map.TargetX < 0 || !IsFree(map, map.TargetX / CellPx, map.TargetY / CellPx)) {
    return "the imported map's target is not on a free cell";
  }
  int32_t free = 0;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) free += IsFree(map, x, y) ? 1 : 0;
  }
  if (free != r.Report.Kept) return "the report's kept cells differ from the map's free cells";
  if (r.Fault != ImportFault{}) return "an accepted import reported a fault";
  return {};
}

}  // namespace

std::string CheckImport(std::span<const uint8_t> input) {
  // Bytes that a short input lacks stay zero, which leaves their flags off.
  uint8_t header[kImportHeaderBytes] = {};
  const std::size_t headerSize = std::min(input.size(), kImportHeaderBytes);
  // An empty input may come with a null pointer, which memcpy must not be given.
  if (headerSize != 0) std::memcpy(header, input.data(), headerSize);
  const std::span<const uint8_t> body = input.subspan(headerSize);
  const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  const ImportOptions options = OptionsOf(header);

  // Both imports start from this same state, which a refusal is compared with at the end.
  auto map = std::make_unique<GridMap>(StateBeforeLoad());
  const ImportResult r = ImportMovingAiMap(text, options, *map);
  if (header[0] & kImportFromFile) {
    if (WriteFileReplacing(ScratchMapText(), body) != SaveResult::Saved) {
      return "the scratch map text could not be written";
    }
    auto fromFile = std::make_unique<GridMap>(StateBeforeLoad());
    const ImportResult f = ImportMovingAiFile(ScratchMapText(), options, *fromFile);
    // Compared before the verdict is looked at, so refusals must agree between file and memory
    // too.
    if (f != r || !SameMap(*fromFile, *map)) {
      return "the import from a file differs from the import of its text";
    }
  }
  if (r.Error == ImportError::None) return CheckAccepted(*map, r);
  if (r.Error == ImportError::BadText && r.Fault.Text.Error == MapTextError::None) {
    return "a refusal of the text without the reader's reason";
  }
  if (r.Error == ImportError::NotOpened) return "a text in memory was refused as not read";
  if (!SameMap(*map, StateBeforeLoad())) return "a refused import changed the map";
  return {};
}

namespace {

std::vector<uint8_t> Input(std::vector<uint8_t> header, std::string_view text) {
  // Pads a short option list with zeros, so that the text starts at byte 9.
  header.resize(kImportHeaderBytes);
  header.insert(header.end(), text.begin(), text.end());
  return header;
}

// A width x height source, '@' where the pattern's cell (x, y) is blocked.
std::string Grid(int width, int height, bool (*blocked)(int, int), const char* lineEnd = "\n") {
  std::string text = std::string("type octile") + lineEnd + "height " + std::to_string(height) +
                     lineEnd + "width " + std::to_string(width) + lineEnd + "map" + lineEnd;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) text += blocked(x, y) ? '@' : '.';
    text += lineEnd;
  }
  return text;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> ImportSeeds() {
  const std::string room = "type octile\nheight 2\nwidth 3\nmap\n..@\n...\n";
  const auto pillars = [](int x, int y) { return x % 4 == 2 && y % 4 == 2; };
  // Free only where both coordinates are even: a 9 x 9 grid has 25 free cells, no two touching.
  const auto isolated = [](int x, int y) { return x % 2 == 1 || y % 2 == 1; };
  // Doorways at rows 3, 10, 17 and so on join rooms side by side, but every thirteenth row is
  // solid, so the bands stay apart.
  const auto rooms = [](int x, int y) { return (x % 10 == 0 && y % 7 != 3) || y % 13 == 0; };
  // 70 columns exceed the map's 68 cells at scale 1 but fit when scaled down by 3.
  const std::string large = Grid(70, 50, rooms);
  const uint8_t up = kImportUpsample | kImportTarget;
  return {
      {"empty", {}},
      {"room", Input({}, room)},
      {"room_from_file", Input({kImportFromFile}, room)},
      {"room_up_4_target", Input({up, 4, 127, 0, 0, 0, 0, 128, 128}, room)},
      {"room_wall_target", Input({up, 4, 127, 0, 0, 0, 0, 255, 0}, room)},
      {"room_window", Input({kImportWindow, 0, 127, 1, 0, 1, 1}, room)},
      {"room_window_outside", Input({kImportWindow, 0, 127, 2, 0, 3, 2}, room)},
      {"pillars_crlf", Input({kImportFromFile}, Grid(40, 30, pillars, "\r\n"))},
      {"pillars_bom", Input({}, "\xEF\xBB\xBF" + Grid(12, 12, pillars))},
      {"isolated", Input({}, Grid(9, 9, isolated))},
      {"isolated_allowed", Input({kImportAllowSmall}, Grid(9, 9, isolated))},
      {"rooms_down_3", Input({0, 3, 200}, large)},
      {"rooms_too_large", Input({0, 1, 127}, large)},
      {"not_a_map", Input({}, "hello\n")},
      {"truncated", Input({}, "type octile\nheight 3\nwidth 2\nmap\n..\n")},
      {"utf16", Input({}, "\xFF\xFEt\0y\0")},
  };
}

}  // namespace contournav::fuzz
