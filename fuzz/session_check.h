// Replays a fuzzed session (see session_input.h) through the editing session, driving it as the
// main window does, and checks what must hold after every event.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "fuzz/invariants.h"
#include "session/editing_session.h"

namespace contournav::fuzz {

// Per-input budgets that keep one run in the milliseconds: every stamp and most other events
// redraw the whole 800 x 590 image, the pre-calculation of a maze and a route or a trail of up to
// 65535 steps take milliseconds each under the sanitizers, and a save writes a 226584-byte file.
// Events past a budget are skipped; the events after them still run, so a long painting stops
// painting but still reaches its mode switch and its walks.
inline constexpr int kMaxStamps = 16;      // presses and drags that stamp the brush
inline constexpr int kMaxHeavyEvents = 8;  // every other event
inline constexpr int kMaxWalks = 2;        // routes and analyses
inline constexpr int kMaxSaveLoads = 1;
inline constexpr int kMaxHistoryWalks = 1;    // undo every step, then redo every step
inline constexpr int kMaxPlayerActions = 12;  // seeks redraw up to a whole route
inline constexpr int kMaxFileActions = 3;     // each reads or writes a 226584-byte file

// The session every replay of this process uses, put back into the state of a new window before
// each replay. Its map file is a private temporary file, removed at exit.
EditingSession& ReplaySession();

// Puts the session back into the state of a new window (SessionSeam::Reset): draw mode, no
// stroke, the check boxes and the brush as the window starts them, the very map a new window has
// (every record field as a fresh map holds it, contour length 0) and an empty undo history, the
// player closed, and the session's own map file (SessionMapFile). Redraws the whole image.
void ResetSession(EditingSession& session);

// The checks of a pre-calculation that gave `check`, against the cell states before it: the same
// walls, the verdict against a reference, no marks left once the caller has painted and cleared
// them, and on a pass the records and the contour length.
std::string CheckPrecalculation(const CellStateCopy& before, const GridMap& map,
                                Connectivity check);

// Checking "Ходим" as the window's mode handler does it: in draw mode EnterMoveMode, then after a
// refusal EnterDrawMode. Checks the verdict against a reference, the pre-calculation on a pass,
// the marks in the picture and gone from the map on a refusal, and the mode after the switch.
// Nothing happens in move mode. Returns the first violation, or an empty string.
std::string SwitchToMoveMode(EditingSession& session);

// Runs the session. Returns an empty string when every check held, else the first violation.
// Reads and writes outside the grid or the image are left to AddressSanitizer.
std::string RunSession(std::span<const uint8_t> data);

}  // namespace contournav::fuzz
