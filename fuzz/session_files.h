// The file actions of a fuzzed session (Open, Load, loading a file's bytes, Save, Save As) and the
// files they name: all in a private scratch folder of the process, never in the source tree.
//
// A file action is one kModeDraw event with flags 16..31 (see session_input.h): the action is
// (flags - 16) % kFileActions; Open, LoadImage and Save As read one operand byte b that names the
// file: kind b % kFileKinds, and for an example map file example b / kFileKinds % kExampleMaps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "session/editing_session.h"

namespace contournav::fuzz {

enum class FileAction : uint8_t { Open, Load, LoadImage, Save, SaveAs };
inline constexpr int kFileActions = 5;

enum class FileKind : uint8_t {
  Current,        // the session's map file, whatever it is at the time
  Example,        // a map file holding an example map, as painted
  BadTarget,      // a file of the right size whose target lies off the map
  Missing,        // no such file, in an existing folder (a save creates it)
  WrongSize,      // a file of 1000 bytes
  Folder,         // a folder
  MissingFolder,  // a file in a folder that does not exist
  Unreadable,     // a map file without read permission (still read when the fuzzer runs as root)
};
inline constexpr int kFileKinds = 8;

// The process's private folder for map files (in memory where it can be), removed at exit.
const std::filesystem::path& ScratchFolder();

// The session's own map file in that folder: where a replay's Save and Load start.
const std::filesystem::path& SessionMapFile();

// The document's file (an empty path for an untitled document, which the fuzzer never makes).
std::filesystem::path DocumentPath(const EditingSession& session);

// The cells and target last saved, loaded or opened: a document without unsaved work holds them.
const GridMap& SavedMap();
// Makes the session's map the one last saved (a successful file action, a new replay).
void NoteSavedMap(const GridMap& map);

// The file that operand byte b names (see above).
std::filesystem::path FileOperand(uint8_t b, const EditingSession& session);

// Notes that a save wrote `file`, for RestoreScratchFiles.
void NoteSaved(const std::filesystem::path& file);

// Puts the scratch folder back as a replay starts: every file a save created is removed and
// every file it replaced is written again, so each replay of an input finds the same files.
void RestoreScratchFiles();

// Runs the action on the session (`file` for Open, LoadImage and Save As) and checks it: an action
// that succeeded did what it says (the map file, the map as the file holds it, the history, the
// mode); a refused one changed nothing and gave the outcome the file itself gives.
std::string RunFileAction(EditingSession& session, FileAction action,
                          const std::filesystem::path& file);

}  // namespace contournav::fuzz
