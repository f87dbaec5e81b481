// The one test seam of the editing session: what tests, the fuzzer and the benchmarks need of it
// that no public call does. Each call goes through the session's own private path of the public
// call it stands beside (the same undo step, saved point, redraw and record of the file on disk)
// and differs from it only in what its comment says. Where a public call serves (Open of a file
// not there yet in an existing folder, NewDocument, the public ReplaceMap), use that instead.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "map/grid_map.h"
#include "map/map_file.h"
#include "session/edit_history.h"
#include "session/editing_session.h"
#include "session/player_host.h"
#include "session/session_document.h"
#include "session/session_picture.h"

namespace contournav::testing {

class SessionSeam {
 public:
  // The public ReplaceMap without its check (CheckMapState), taking the whole map: records,
  // contour length and marks too. It takes a map no file check would pass, as a damaged file
  // would be (a target off the map), so that tests can reach the code behind those checks, and
  // lets the benchmarks start from a pre-calculated map. As ReplaceMap: draw mode only (empty,
  // nothing done, in move mode), one undo step through the session's one path of every edit of
  // the whole map, redrawn; the document's file, its saved point and its record on disk stay.
  static std::optional<LoadResult> ReplaceMap(EditingSession& session, const GridMap& map) {
    const bool taken = session.EditMap([&map](GridMap& target) {
      target = map;
      return true;
    });
    if (!taken) return std::nullopt;
    return LoadResult::Loaded;
  }
  // The start of a window whose document's file is `path` instead of "wendmap.dat": `path`
  // becomes the document's file without being read, and nothing is known of what it holds on
  // disk (as at start, the next Save asks nothing about a change). Unlike Open it reads nothing,
  // works in either mode and also takes a folder or a file that holds no map; the map, the undo
  // history and the saved point stay.
  static void SetMapFile(EditingSession& session, std::filesystem::path path) {
    session.document_->Rename(std::move(path));
    session.document_->ForgetDisk();
  }
  // Back to the state of a new window in any mode (the fuzzer between runs): the map, the history,
  // the saved point and the record on disk as NewDocument leaves them, and also draw mode, the
  // brush, the check boxes and the player as a new window has them. Unlike NewDocument, the
  // document's file stays.
  static void Reset(EditingSession& session) { session.Reset(); }
  // Empties the undo history and nothing else, to free what a fuzzer's run allocated there; only
  // a Reset may follow.
  static void ClearHistory(EditingSession& session) { session.history_->Clear(); }
  // Closes the route player and forgets the last walk without drawing anything: the walk, its
  // kept pictures and its race are freed, and the image keeps whatever the player last drew. A
  // close by hand (SetPlayerOpen(false)) first draws the rest of the walk, which for a long walk
  // means drawing it whole and keeping its pictures. Only a Reset may follow, as above.
  static void DropPlayer(EditingSession& session) { session.player_->Reset(); }
  // Whether the image is the map's picture on the background and nothing else (no walk, analysis
  // or flood marks drawn over it).
  static bool PicturePlain(const EditingSession& session) { return session.picture_->Plain(); }
};

}  // namespace contournav::testing
