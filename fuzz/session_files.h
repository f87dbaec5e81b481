// The file actions of a fuzzed session (Open, Load, loading a file's bytes, Save, Save As, an
// import, the page's restore of its kept map) and the files they name: all in a private scratch
// folder of the process, never in the source tree.
//
// A file action is one ModeDraw event with flags 16..31 (see session_input.h). Flags 16..30
// but 28 and 29: action (flags - 16) % kPathActions; Open, LoadImage and Save As read one operand
// byte b that names the file: kind b % kFileKinds, and for an example map file example b /
// kFileKinds % kExampleMaps. Flags 31 read an operand byte b: with bit 7 clear an import of the map
// that ImportSource(b) names; with it set, the bytes of file b & 63 restored as kept, unsaved when
// bit 6 is set. Flags 29 read an operand byte b: another program changes the document's file behind
// the session's back (DiskChange(b % kDiskChanges); for another map, example b / kDiskChanges %
// kExampleMaps). Flags 28, without an operand: File > New, a new untitled document.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "session/editing_session.h"

namespace contournav::fuzz {

enum class FileAction : uint8_t {
  Open,
  Load,
  LoadImage,
  Save,
  SaveAs,
  Import,
  RestoreImage,
  ChangeOnDisk,
  NewDocument
};
inline constexpr int kFileActions = 9;
inline constexpr int kPathActions = 5;  // Open..SaveAs: the actions flags 16..30 choose
inline constexpr uint8_t kImportFlags = 31;
// Flags 29 (a third Save before, in no kept input) for the change behind the session's back.
inline constexpr uint8_t kChangeOnDiskFlags = 29;
// Flags 28 (a third LoadImage before, in no kept input) for File > New.
inline constexpr uint8_t kNewDocumentFlags = 28;

// What another program does to the document's file: writes another map there, writes the same
// bytes again a second later, writes a line of text over it, or removes it.
enum class DiskChange : uint8_t { OtherMap, SameBytes, Text, Remove };
inline constexpr int kDiskChanges = 4;
inline constexpr uint8_t kRestoreBit = 0x80;  // of the operand of flags 31
inline constexpr uint8_t kUnsavedBit = 0x40;

// The action that flags 16..31 and their operand choose (see above).
FileAction FileActionOf(uint8_t flags, uint8_t operand);
// Whether the action of flags 16..31 reads an operand byte.
bool FileActionReadsOperand(uint8_t flags);
// The flags that choose `action` (for writing inputs).
uint8_t FileActionFlags(FileAction action);

// The maps an import offers, as an importer may hand them over: an example map, one whose target
// lies off the map, one whose outer ring has a free cell, one with a cell state no file holds.
enum class ImportSource : uint8_t { Example, BadTarget, OpenRing, BadState };
inline constexpr int kImportSources = 4;
// The map that an import's operand b names: source b % kImportSources, for an example map
// example b / kImportSources % kExampleMaps.
const GridMap& ImportedMap(uint8_t b);
// The name an import suggests for Save As.
inline constexpr const char* kImportedName = "imported.map";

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

// The document's file (an empty path for an untitled document, as an import leaves).
std::filesystem::path DocumentPath(const EditingSession& session);

// The cells and target last saved, loaded or opened: a document without unsaved work holds them.
const GridMap& SavedMap();
// Makes the session's map the one last saved (a successful file action, a new replay).
void NoteSavedMap(const GridMap& map);

// The file that operand byte b names (see above). The current file of an untitled document is
// a name not there yet, as the face would ask for one.
std::filesystem::path FileOperand(uint8_t b, const EditingSession& session);

// Notes that a save wrote `file`, for RestoreScratchFiles.
void NoteSaved(const std::filesystem::path& file);

// What the session last read or wrote in its document's file, as the fuzzer saw it: noted after
// each Open, Load and Save that did so, forgotten when the document changes its file otherwise.
void NoteFileSeen(const std::filesystem::path& file);
void ForgetFileSeen();
// Whether the session's Save must refuse its document's file as changed on disk since: a file
// where there was none, or other bytes than it last read or wrote (a file removed since, or no
// ordinary file, is none). Empty when the fuzzer cannot tell (the file cannot be read).
std::optional<bool> ExpectChangedOnDisk(const EditingSession& session);

// Puts the scratch folder back as a replay starts: every file a save created is removed and
// every file it replaced is written again, so each replay of an input finds the same files.
void RestoreScratchFiles();

// Runs the action on the session with its operand byte (see above) and checks it: an action
// that succeeded did what it says (the map file, the map as the file holds it, the history, the
// mode, the unsaved mark); a refused one changed nothing and gave the outcome the file (or the
// imported map) itself gives.
std::string RunFileAction(EditingSession& session, FileAction action, uint8_t operand);

}  // namespace contournav::fuzz
