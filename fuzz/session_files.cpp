#include "fuzz/session_files.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "fuzz/invariants.h"
#include "fuzz/session_input.h"
#include "map/map_file.h"
#include "support/temp_dir.h"

namespace contournav::fuzz {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The bytes of an ordinary file, at most one more than a map file holds; empty for anything else.
// Read into a buffer kept for the process.
const std::vector<uint8_t>& ReadBytes(const fs::path& path) {
  static std::vector<uint8_t> bytes;
  bytes.clear();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return bytes;
  std::ifstream in(path, std::ios::binary);
  bytes.resize(kMapFileSize + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The files of the scratch folder, written once per process: each kind's path, and the bytes of
// every file that is there from the start.
struct Fixtures {
  fs::path Examples[kExampleMaps];
  fs::path Paths[kFileKinds];
  std::map<fs::path, std::vector<uint8_t>> Pristine;
  std::vector<fs::path> Written;                     // by saves since the last restore
  std::unique_ptr<GridMap> Imports[kImportSources];  // Example: unused (the examples are kept)

  explicit Fixtures(const fs::path& folder) {
    for (auto& map : Imports) map = std::make_unique<GridMap>(ExampleMap(1));
    Imports[static_cast<int>(ImportSource::BadTarget)]->TargetX = -5;
    Imports[static_cast<int>(ImportSource::BadTarget)]->TargetY = 10;
    Imports[static_cast<int>(ImportSource::OpenRing)]->CellStates[0][MapSize / 2] = csSpace;
    Imports[static_cast<int>(ImportSource::BadState)]->CellStates[5][5] = 7;
    for (int k = 0; k < kExampleMaps; ++k) {
      Examples[k] = folder / ("example-" + std::to_string(k) + ".map");
      Pristine[Examples[k]] = EncodeMapImage(ExampleMap(k));
    }
    auto offMap = std::make_unique<GridMap>(ExampleMap(0));
    offMap->TargetX = kMapPx;
    offMap->TargetY = 0;
    Paths[static_cast<int>(FileKind::BadTarget)] = folder / "bad-target.map";
    Pristine[folder / "bad-target.map"] = EncodeMapImage(*offMap);
    Paths[static_cast<int>(FileKind::Missing)] = folder / "new.map";
    Paths[static_cast<int>(FileKind::WrongSize)] = folder / "short.map";
    Pristine[folder / "short.map"] = std::vector<uint8_t>(1000, 0);
    Paths[static_cast<int>(FileKind::Folder)] = folder / "folder.map";
    fs::create_directory(folder / "folder.map");
    Paths[static_cast<int>(FileKind::MissingFolder)] = folder / "no-folder" / "x.map";
    Paths[static_cast<int>(FileKind::Unreadable)] = folder / "locked.map";
    Pristine[folder / "locked.map"] = EncodeMapImage(ExampleMap(kExampleMaps - 1));
    for (const auto& [path, bytes] : Pristine) WriteBytes(path, bytes);
    fs::permissions(folder / "locked.map", fs::perms::none);
  }
};

Fixtures& Files() {
  static Fixtures files(ScratchFolder());
  return files;
}

// What the session last read or wrote in its document's file: its bytes, or none for no file.
struct FileSeen {
  fs::path Path;
  std::optional<std::vector<uint8_t>> Bytes;
};

std::optional<FileSeen>& Seen() {
  static std::optional<FileSeen> seen;
  return seen;
}

// `file`, read afresh, holds the map's cell states, records and target.
std::string CheckFileHolds(const fs::path& file, const GridMap& map, const char* what) {
  static const std::unique_ptr<GridMap> read = std::make_unique<GridMap>();
  static std::vector<uint8_t> bytes;
  if (LoadMapFile(*read, file, bytes) != LoadResult::Loaded || !SameMapAndTarget(*read, map)) {
    return std::string(what) + ": the map differs from " + file.string();
  }
  return {};
}

// What loading `file` gives, as InspectMapFile tells it, into a map kept for the process: a
// new 226 KB map per call cost more than the check.
LoadOutcome FileOutcome(const fs::path& file) {
  static const std::unique_ptr<GridMap> scratch = std::make_unique<GridMap>();
  static std::vector<uint8_t> bytes;
  return LoadMapFile(*scratch, file, bytes);
}

// A refusal: nothing changed, and the file alone gives the same outcome.
std::string CheckRefusal(const DocumentState& before, const EditingSession& session,
                         const LoadOutcome& outcome, const LoadOutcome& fileOutcome,
                         const char* what) {
  if (outcome != fileOutcome) return std::string(what) + ": an outcome the file does not give";
  if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
    return std::string("a refused ") + what + ": " + changed;
  }
  return {};
}

std::string CheckOpen(EditingSession& session, const fs::path& file) {
  const DocumentState before(session);
  const LoadOutcome fileOutcome = FileOutcome(file);
  const std::optional<LoadOutcome> result = session.Open(file);
  if (result && *result == LoadResult::Loaded) {
    if (session.DocumentFile() != file) return "Open: the map file is not the opened one";
    if (session.UndoSteps() > 0) {
      return "Open: the history does not start from the opened map";
    }
    NoteSavedMap(session.Map());
    NoteFileSeen(file);
    return CheckFileHolds(file, session.Map(), "Open");
  }
  const bool notThereYet =
      before.DrawMode && fileOutcome == LoadOutcome{LoadResult::NotOpened, FileProblem::Missing};
  if (notThereYet) {
    // The file is not there yet: it becomes the document's file, and the map stays, as saved.
    if (result != fileOutcome) return "Open of a new file: an outcome the file does not give";
    if (session.DocumentFile() != file) return "Open of a new file: the map file is not that file";
    if (!SameState(*before.Map, session.Map())) return "Open of a new file changed the map";
    if (!session.HasUnsavedWork()) NoteSavedMap(session.Map());
    NoteFileSeen(file);
    return {};
  }
  if (result && *result != fileOutcome) return "Open: an outcome the file does not give";
  if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
    return std::string(result ? "a refused Open: " : "an Open in move mode: ") + changed;
  }
  return {};
}

std::string CheckLoad(EditingSession& session) {
  const DocumentState before(session);
  const LoadOutcome fileOutcome = FileOutcome(DocumentPath(session));
  const std::optional<LoadOutcome> result = session.Load();
  if (!result) {
    if (before.DrawMode && before.File) return "Load read nothing in draw mode";
    return CheckRefusal(before, session, fileOutcome, fileOutcome, "Load in move mode");
  }
  if (*result != LoadResult::Loaded) {
    return CheckRefusal(before, session, *result, fileOutcome, "Load");
  }
  if (session.DocumentFile() != before.File) return "Load switched the map file";
  NoteSavedMap(session.Map());
  NoteFileSeen(DocumentPath(session));
  return CheckFileHolds(DocumentPath(session), session.Map(), "Load");
}

std::string CheckLoadImage(EditingSession& session, const fs::path& file) {
  const DocumentState before(session);
  const std::vector<uint8_t>& bytes = ReadBytes(file);
  static const std::unique_ptr<GridMap> decoded = std::make_unique<GridMap>();
  const LoadOutcome imageOutcome{DecodeMapImage(bytes, *decoded), FileProblem::None};
  const std::optional<LoadResult> result = session.LoadImage(bytes);
  if (!result) {
    if (before.DrawMode) return "LoadImage read nothing in draw mode";
    return CheckRefusal(before, session, imageOutcome, imageOutcome, "LoadImage in move mode");
  }
  if (*result != LoadResult::Loaded) {
    return CheckRefusal(before, session, {*result, FileProblem::None}, imageOutcome, "LoadImage");
  }
  if (imageOutcome != LoadResult::Loaded) return "LoadImage took bytes the loader refuses";
  if (session.DocumentFile() != before.File) return "LoadImage switched the map file";
  if (!SameMapAndTarget(*decoded, session.Map())) return "LoadImage: the map is not the image's";
  NoteSavedMap(session.Map());
  return {};
}

// Whether `file` is the document's file and holds, readably, the bytes the session last read or
// wrote there: its own, whatever they decode to.
bool HoldsSeenBytes(const EditingSession& session, const fs::path& file) {
  const std::optional<FileSeen>& seen = Seen();
  if (!seen || !seen->Bytes || seen->Path != file || session.DocumentFile() != file) return false;
  return FileOutcome(file).Result != LoadResult::NotOpened && ReadBytes(file) == *seen->Bytes;
}

// The question a Save (or Save As to `asFile`) must ask before it writes, as the files tell it:
// NotAMap when the target is there and holds no map, else ChangedOnDisk when the document's file
// changed since the session read or wrote it. Empty when the fuzzer cannot tell which.
std::optional<SaveQuestion> ExpectQuestion(const EditingSession& session, const fs::path* target,
                                           bool saveAs) {
  if (target != nullptr && IsForeignFile(FileOutcome(*target)) &&
      !HoldsSeenBytes(session, *target)) {
    return SaveQuestion::NotAMap;
  }
  const std::optional<bool> changedOnDisk = saveAs ? false : ExpectChangedOnDisk(session);
  if (!changedOnDisk) return std::nullopt;
  return *changedOnDisk ? SaveQuestion::ChangedOnDisk : SaveQuestion::None;
}

// Save, or Save As to `asFile`. A save that must ask first (a file changed on disk since the
// session read or wrote it, a target that holds no map) writes nothing and changes nothing, and
// the user's answer "replace it" then saves: `saved` is the last outcome. Empty when that holds.
std::string SaveOrAsk(EditingSession& session, const fs::path* asFile, const DocumentState& before,
                      std::optional<SaveAnswer>& saved) {
  const fs::path* target = asFile ? asFile : (before.File ? &*before.File : nullptr);
  const std::optional<SaveQuestion> expected = ExpectQuestion(session, target, asFile != nullptr);
  const std::vector<uint8_t> there = target ? ReadBytes(*target) : std::vector<uint8_t>();
  saved = asFile ? session.SaveAs(*asFile) : session.Save();
  if (!saved) return {};
  const SaveQuestion asked = saved->Question;
  if (expected && asked != *expected) {
    if (asked == SaveQuestion::None) return "a save wrote over a file it should have asked about";
    return asked == SaveQuestion::ChangedOnDisk ? "Save refused a file that did not change"
                                                : "a save asked about a file that is a map";
  }
  if (asked == SaveQuestion::None) return {};
  if (asked == SaveQuestion::NotAMap && saved->Found != FileOutcome(*target)) {
    return "a save asked about a file that is not a map with an outcome the file does not give";
  }
  if (ReadBytes(*target) != there) return "a save that asked first wrote the file";
  if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
    return "a save that asked first: " + changed;
  }
  saved = asFile ? session.SaveAs(*asFile, ChangedFile::Overwrite)
                 : session.Save(ChangedFile::Overwrite);
  if (saved->Question != SaveQuestion::None) return "a save refused a file it was told to replace";
  return {};
}

std::string CheckSave(EditingSession& session, const fs::path* asFile) {
  DocumentState before(session);
  const bool painting = session.Painting();
  std::optional<SaveAnswer> saved;
  if (std::string failure = SaveOrAsk(session, asFile, before, saved); !failure.empty()) {
    return failure;
  }
  const std::string what = asFile ? "Save As" : "Save";
  if (!saved) {
    // Save of an untitled document: the face asks for a name (Save As) instead.
    if (asFile || before.File) return what + " of a document with a file asked for a name";
    if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
      return "a Save of an untitled document: " + changed;
    }
    return {};
  }
  const SaveOutcome result = saved->Written;
  if (result == SaveResult::Saved) {
    // Saved: the file (a new one for Save As) holds the map, the document has no unsaved work,
    // and nothing else changed.
    if (asFile) before.File = *asFile;
    before.Unsaved = false;
    if (painting) {
      // A save during a stroke ends it: the stroke is one more undo step, in the saved state.
      if (session.Painting()) return what + " left the stroke in progress";
      before.UndoSteps = session.UndoSteps();
      before.RedoSteps = session.RedoSteps();
    }
    NoteSaved(*before.File);
    NoteSavedMap(session.Map());
    NoteFileSeen(*before.File);
    if (std::string failure = CheckFileHolds(*before.File, session.Map(), what.c_str());
        !failure.empty()) {
      return failure;
    }
  }
  if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
    return (result == SaveResult::Saved ? what + ": " : "a refused " + what + ": ") + changed;
  }
  return {};
}

// An import: taken, the map is the imported one in a new untitled document, unsaved work.
std::string CheckImport(EditingSession& session, const GridMap& map) {
  const DocumentState before(session);
  const std::optional<LoadResult> result = session.ImportMap(map, kImportedName);
  if (!result && before.DrawMode) return "Import took nothing in draw mode";
  if (!result || *result != LoadResult::Loaded) {
    if (result && *result != CheckMapState(map)) return "Import: an outcome the map does not give";
    if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
      return std::string(result ? "a refused Import: " : "an Import in move mode: ") + changed;
    }
    return {};
  }
  ForgetFileSeen();
  if (session.DocumentFile()) return "Import left the document a file";
  if (session.UndoSteps() > 0) {
    return "Import: the history does not start from the imported map";
  }
  if (session.DocumentName() != kImportedName) return "Import: not the suggested name";
  if (!session.HasUnsavedWork()) return "an imported map counts as saved";
  if (!SameMapAndTarget(session.Map(), map)) return "Import: the map is not the imported one";
  return {};
}

// The page's restore of the map it kept: as LoadImage, and then unsaved as it was kept.
std::string CheckRestoreImage(EditingSession& session, const fs::path& file, bool unsaved) {
  const DocumentState before(session);
  const std::vector<uint8_t>& bytes = ReadBytes(file);
  static const std::unique_ptr<GridMap> decoded = std::make_unique<GridMap>();
  const LoadResult imageResult = DecodeMapImage(bytes, *decoded);
  const std::optional<LoadResult> result = session.RestoreImage(bytes, unsaved);
  if (!result && before.DrawMode) return "RestoreImage read nothing in draw mode";
  if (!result || *result != LoadResult::Loaded) {
    if (result && *result != imageResult) return "RestoreImage: an outcome the bytes do not give";
    if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
      return std::string(result ? "a refused RestoreImage: " : "a RestoreImage in move mode: ") +
             changed;
    }
    return {};
  }
  if (imageResult != LoadResult::Loaded) return "RestoreImage took bytes the loader refuses";
  if (session.DocumentFile() != before.File) return "RestoreImage switched the map file";
  if (!SameMapAndTarget(*decoded, session.Map())) return "RestoreImage: not the image's map";
  if (session.HasUnsavedWork() != unsaved) return "RestoreImage: the unsaved mark is not as kept";
  if (session.UndoSteps() > 0 || session.RedoSteps() > 0) {
    return "RestoreImage: the history does not start from the restored map";
  }
  if (!unsaved) NoteSavedMap(session.Map());
  return {};
}

// Another program changes the document's file: nothing of the document changes with it.
std::string ChangeOnDisk(EditingSession& session, uint8_t b) {
  if (!session.DocumentFile()) return {};
  const fs::path file = *session.DocumentFile();
  const DocumentState before(session);
  std::error_code ec;
  switch (static_cast<DiskChange>(b % kDiskChanges)) {
    case DiskChange::OtherMap:
      WriteBytes(file, EncodeMapImage(ExampleMap(b / kDiskChanges % kExampleMaps)));
      break;
    case DiskChange::SameBytes:
      if (!fs::is_regular_file(file, ec)) return {};
      WriteBytes(file, std::vector<uint8_t>(ReadBytes(file)));
      fs::last_write_time(file, fs::last_write_time(file, ec) + std::chrono::seconds(1), ec);
      break;
    case DiskChange::Text:
      WriteBytes(file, {'m', 'y', ' ', 'n', 'o', 't', 'e', 's', '\n'});
      break;
    case DiskChange::Remove:
      fs::remove(file, ec);
      break;
  }
  NoteSaved(file);  // put back as it was for the next replay
  if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
    return "a change on disk changed the document: " + changed;
  }
  return {};
}

// File > New: in draw mode a new untitled document of walls only, nothing to undo or redo,
// nothing unsaved; in move mode nothing at all.
std::string CheckNewDocument(EditingSession& session) {
  const DocumentState before(session);
  if (session.NewDocument() != before.DrawMode) return "New document answered against the mode";
  if (!before.DrawMode) {
    if (std::string changed = CheckDocumentUnchanged(before, session); !changed.empty()) {
      return "a New document in move mode: " + changed;
    }
    return {};
  }
  ForgetFileSeen();
  if (session.DocumentFile() || !session.DocumentName().empty()) return "New document has a name";
  if (session.HasUnsavedWork() || session.Painting()) return "New document has unsaved work";
  if (session.UndoSteps() > 0 || session.RedoSteps() > 0)
    return "New document kept the undo history";
  const GridMap& map = session.Map();
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] != csWall) return "New document is not walls only";
    }
  }
  if (map.TargetX != -1 || map.TargetY != -1) return "New document kept the target";
  NoteSavedMap(map);
  return {};
}

}  // namespace

FileAction FileActionOf(uint8_t flags, uint8_t operand) {
  if (flags == kChangeOnDiskFlags) return FileAction::ChangeOnDisk;
  if (flags == kNewDocumentFlags) return FileAction::NewDocument;
  if (flags < kImportFlags) {
    return static_cast<FileAction>((flags - kFirstFileActionFlag) % kPathActions);
  }
  return (operand & kRestoreBit) != 0 ? FileAction::RestoreImage : FileAction::Import;
}

bool FileActionReadsOperand(uint8_t flags) {
  const FileAction action = FileActionOf(flags, 0);
  return action == FileAction::Open || action == FileAction::LoadImage ||
         action == FileAction::SaveAs || action == FileAction::Import ||
         action == FileAction::ChangeOnDisk;
}

uint8_t FileActionFlags(FileAction action) {
  if (action == FileAction::Import || action == FileAction::RestoreImage) return kImportFlags;
  if (action == FileAction::ChangeOnDisk) return kChangeOnDiskFlags;
  if (action == FileAction::NewDocument) return kNewDocumentFlags;
  return static_cast<uint8_t>(kFirstFileActionFlag + static_cast<int>(action));
}

const GridMap& ImportedMap(uint8_t b) {
  const auto source = static_cast<ImportSource>(b % kImportSources);
  if (source == ImportSource::Example) return ExampleMap(b / kImportSources % kExampleMaps);
  return *Files().Imports[static_cast<int>(source)];
}

const fs::path& ScratchFolder() {
  static const testing::ScopedTempDir folder(
      "contournav-fuzz", fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::path());
  return folder.Path();
}

fs::path DocumentPath(const EditingSession& session) {
  return session.DocumentFile().value_or(fs::path());
}

namespace {

std::unique_ptr<GridMap>& SavedMapHolder() {
  static std::unique_ptr<GridMap> saved;
  return saved;
}

}  // namespace

const GridMap& SavedMap() {
  std::unique_ptr<GridMap>& saved = SavedMapHolder();
  if (!saved) saved = std::make_unique<GridMap>();
  return *saved;
}

void NoteSavedMap(const GridMap& map) {
  std::unique_ptr<GridMap>& saved = SavedMapHolder();
  if (!saved) saved = std::make_unique<GridMap>();
  saved->CellStates = map.CellStates;
  saved->TargetX = map.TargetX;
  saved->TargetY = map.TargetY;
}

const fs::path& SessionMapFile() {
  static const fs::path file = ScratchFolder() / kMapFileName;
  return file;
}

fs::path FileOperand(uint8_t b, const EditingSession& session) {
  const auto kind = static_cast<FileKind>(b % kFileKinds);
  if (kind == FileKind::Current && !session.DocumentFile()) {
    return Files().Paths[static_cast<int>(FileKind::Missing)];
  }
  if (kind == FileKind::Current) return DocumentPath(session);
  if (kind == FileKind::Example) return Files().Examples[b / kFileKinds % kExampleMaps];
  return Files().Paths[static_cast<int>(kind)];
}

void NoteSaved(const fs::path& file) {
  Files().Written.push_back(file);
}

void NoteFileSeen(const fs::path& file) {
  std::error_code ec;
  Seen() = FileSeen{file, std::nullopt};
  if (fs::exists(file, ec)) Seen()->Bytes = ReadBytes(file);
}

void ForgetFileSeen() {
  Seen().reset();
}

std::optional<bool> ExpectChangedOnDisk(const EditingSession& session) {
  const std::optional<FileSeen>& seen = Seen();
  // The session knows nothing of a file it has not read or written: no check.
  if (!seen || session.DocumentFile() != seen->Path) return false;
  std::error_code ec;
  const fs::file_status status = fs::status(seen->Path, ec);
  if (!fs::exists(status)) return false;
  if (!seen->Bytes) return true;
  if (!fs::is_regular_file(status)) return false;
  if (!std::ifstream(seen->Path, std::ios::binary)) return std::nullopt;
  return ReadBytes(seen->Path) != *seen->Bytes;
}

void RestoreScratchFiles() {
  Fixtures& files = Files();
  for (const fs::path& path : files.Written) {
    const auto pristine = files.Pristine.find(path);
    std::error_code ec;
    if (pristine == files.Pristine.end()) {
      fs::remove(path, ec);
    } else {
      WriteBytes(path, pristine->second);
    }
  }
  files.Written.clear();
}

std::string RunFileAction(EditingSession& session, FileAction action, uint8_t operand) {
  switch (action) {
    case FileAction::Open:
      return CheckOpen(session, FileOperand(operand, session));
    case FileAction::Load:
      return CheckLoad(session);
    case FileAction::LoadImage:
      return CheckLoadImage(session, FileOperand(operand, session));
    case FileAction::Save:
      return CheckSave(session, nullptr);
    case FileAction::SaveAs: {
      const fs::path file = FileOperand(operand, session);
      return CheckSave(session, &file);
    }
    case FileAction::Import:
      return CheckImport(session, ImportedMap(operand));
    case FileAction::RestoreImage:
      return CheckRestoreImage(session, FileOperand(operand & 63, session),
                               (operand & kUnsavedBit) != 0);
    case FileAction::ChangeOnDisk:
      return ChangeOnDisk(session, operand);
    case FileAction::NewDocument:
      return CheckNewDocument(session);
  }
  return {};
}

}  // namespace contournav::fuzz
