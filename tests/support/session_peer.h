// What only tests, the fuzzer and the benchmarks need of an editing session, kept out of its
// public interface: setting up a map without a file, choosing the map file without loading it,
// emptying the undo history, and putting a session back into the state of a new window.
#pragma once

#include <filesystem>
#include <utility>

#include "session/edit_history.h"
#include "session/editing_session.h"
#include "session/session_document.h"

namespace contournav::testing {

class EditingSessionPeer {
 public:
  // Replaces the whole map (records, contour length and marks too) through the session's one path
  // of every edit of the whole map: draw mode only (false otherwise), one undo step, redrawn. It
  // skips the check of the public ReplaceMap (CheckMapState): it is for maps that no check passes
  // (a target off the map) and for the fuzzer and the benchmarks; a test of a map a file could
  // hold uses the public ReplaceMap.
  static bool ReplaceMap(EditingSession& session, const GridMap& map) {
    return session.EditMap([&map](GridMap& target) {
      target = map;
      return true;
    });
  }
  // The file that Save and Load use from now on; nothing is read, and nothing is known of what
  // it holds.
  static void SetMapFile(EditingSession& session, std::filesystem::path path) {
    session.document_->Rename(std::move(path));
    session.document_->ForgetDisk();
  }
  // Back to the state of a new window; the map file stays.
  static void Reset(EditingSession& session) { session.Reset(); }
  // Empties the undo history, and nothing else.
  static void ClearHistory(EditingSession& session) { session.history_->Clear(); }
};

}  // namespace contournav::testing
