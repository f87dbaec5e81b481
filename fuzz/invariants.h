// Properties of the map state that hold after each step of a session, checked by the fuzz targets
// and by their regression test. Every check returns an empty string when the property holds and a
// description of the first violation otherwise.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "map/grid_map.h"
#include "session/editing_session.h"

namespace contournav::fuzz {

// After TraceContour on a map that passed the connectivity check: no marks; every wall cell has
// -1 in fields 0..11; every free cell has its four axis slots, each naming a wall cell in line
// with nothing but free cells between; every filled corner slot names a wall cell in its
// quadrant; ContourLength is the number of wall/free cell sides.
std::string CheckPrecalculated(const GridMap& map);

// No cell of the outer ring is free and every state is 0..3.
std::string CheckRingAndStates(const GridMap& map);

// No cell of the outer ring is free (the ring alone: 268 cells).
std::string CheckRing(const GridMap& map);

// The cell states of a map without its records: what the connectivity checks compare against,
// 4.6 KB where the whole state is 226 KB.
struct CellStateCopy {
  explicit CellStateCopy(const GridMap& map);
  uint8_t CellStates[MapSize][MapSize];
};

// Some cell is free (marks count by their low bit).
bool AnyFree(const CellStateCopy& cells);

// A reference for the connectivity check: the free cells form exactly one 4-connected piece and
// so do the wall cells (marks count by their low bit).
bool ReferenceSimplyConnected(const CellStateCopy& cells);

// Every state is csWall or csSpace.
std::string CheckNoMarks(const GridMap& map);

// Every part of the two states is equal: Map, Cells, target, ContourLength and MarksPending.
bool SameState(const GridMap& a, const GridMap& b);

// Map, records and target are equal: what a map file holds.
bool SameMapAndTarget(const GridMap& a, const GridMap& b);

// The map has the walls and free cells it had before, marks aside.
std::string CheckSameWalls(const CellStateCopy& before, const GridMap& after);

// A map copied into storage that earlier copies gave back: under AddressSanitizer every new
// 226 KB map is a fresh mapping whose pages fault in one by one, which cost the session fuzzer
// a quarter of its time. A few buffers stay with the process; beyond them a copy is allocated
// and freed as usual.
struct GiveBackMap {
  void operator()(GridMap* map) const;
};
using MapCopy = std::unique_ptr<GridMap, GiveBackMap>;
MapCopy CopyMap(const GridMap& map);

// What a refused file action (Open, Load, LoadImage, Save, Save As) must leave as it was: the map
// file, every part of the map, the undo and redo depths and the mode.
struct DocumentState {
  explicit DocumentState(const EditingSession& session);
  std::optional<std::filesystem::path> File;
  MapCopy Map;
  bool Unsaved = false;
  std::size_t UndoSteps = 0;
  std::size_t RedoSteps = 0;
  bool DrawMode = true;
};

// The session still holds `before`; names the first part that changed.
std::string CheckDocumentUnchanged(const DocumentState& before, const EditingSession& after);

// With a walk in the route player and its cursor at the last step: the session's image is the
// walk's picture (the map, the whole route as the walk draws it) with the decision at the last
// position drawn over it, pixel for pixel.
std::string CheckPlayerAtLastStep(const EditingSession& session);

// CheckPlayerAtLastStep that draws the walk's picture once and compares with it at every later
// check until Forget: a walk of 65535 steps costs milliseconds to draw, and the player may come
// back to its last step after every move. The caller forgets the picture whenever the walk, the
// map or the way the walk is drawn may have changed (any session event but a move of a loaded
// player). The picture lies in one buffer of the process, kept by the checker that drew last.
class LastStepCheck {
 public:
  std::string Check(const EditingSession& session);
  void Forget() { drawn_ = false; }

 private:
  bool drawn_ = false;
};

// A plain picture (SessionSeam::PicturePlain) in the band around the map's square that a redraw
// of the map reaches (8 pixels: the target cross) is the window's background with the target
// cross over it, pixel for pixel: no redraw of a part of the map left anything of an earlier
// picture there. The band's 17,760 pixels are compared with the band drawn afresh.
std::string CheckFrameBand(const EditingSession& session);

// The colour at the centre pixel of every cell (where no grid or boundary line passes) matches
// the cell: exactly its state's colour, or with `marks` (or the session showing a refusal's marks)
// a colour of the same kind (wall or free, marked or not) and at least one marked cell. Cells
// under the target cross are skipped. Here among the invariants, built without coverage: it
// compares 4624 pixels after most events, and none of them is an input's byte.
std::string CheckPicture(const EditingSession& session, bool marks);

}  // namespace contournav::fuzz
