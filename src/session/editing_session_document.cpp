// The session's document as a whole: a new untitled document, an example, Save and Save As with
// their questions, and what is known of the document's file on disk between them (see
// EditingSession and FileOnDisk).
#include <memory>
#include <utility>

#include <cstring>

#include "maps/example_maps.h"
#include "session/editing_session.h"

namespace contournav {
namespace {

// A map of walls only as a new window has it: every record field 0 (ResetMap then empties the
// slots), no target, no contour, no marks.
void MakeBlankMap(GridMap& map) {
  std::memset(map.CellSlices, 0, sizeof map.CellSlices);
  ResetMap(map);
  map.ContourLength = 0;
  map.MarksPending = false;
}

}  // namespace

void EditingSession::Reset() {
  MakeBlankMap(*map_);
  history_.Clear();
  onDisk_.reset();
  stroke_.Reset();
  mode_ = Mode::Draw;
  analyzeMode_ = false;
  showSlices_ = false;
  showReport_ = true;
  player_.Reset();
  MarkSaved();
  Repaint();
}

bool EditingSession::NewDocument() {
  if (mode_ != Mode::Draw) return false;
  stroke_.Drop();  // its cells go with the map
  MakeBlankMap(*map_);
  StartDocument(std::nullopt, {});
  MarkSaved();
  Repaint();
  return true;
}

void EditingSession::StartDocument(std::optional<std::filesystem::path> file,
                                   std::filesystem::path suggestedName) {
  file_ = std::move(file);
  suggestedName_ = file_ ? std::filesystem::path() : std::move(suggestedName);
  history_.Clear();
  onDisk_.reset();
}

std::optional<SaveAnswer> EditingSession::Save(ChangedFile changed) {
  if (!file_) return std::nullopt;
  if (changed == ChangedFile::Keep) {
    // A file that is no map is asked about as such, whether or not it changed since.
    if (std::optional<SaveAnswer> asked = AskBeforeReplacing(*file_)) return asked;
    if (onDisk_ && ChangedOnDisk(*onDisk_, *file_, ReadAside(), fileBytes_)) {
      return SaveAnswer{SaveQuestion::ChangedOnDisk, {}, {}};
    }
  }
  return SaveAnswer{SaveQuestion::None, Write(*file_), {}};
}

SaveAnswer EditingSession::SaveAs(std::filesystem::path path, ChangedFile changed) {
  if (changed == ChangedFile::Keep) {
    if (std::optional<SaveAnswer> asked = AskBeforeReplacing(path)) return *asked;
  }
  const SaveOutcome result = Write(path);
  if (result == SaveResult::Saved) {
    file_ = std::move(path);
    suggestedName_.clear();
  }
  return SaveAnswer{SaveQuestion::None, result, {}};
}

std::optional<SaveAnswer> EditingSession::AskBeforeReplacing(const std::filesystem::path& path) {
  // Read as Load would read it, into the buffers kept for files: nothing is allocated.
  const LoadOutcome found = LoadMapFile(ReadAside(), path, fileBytes_);
  if (!IsForeignFile(found)) return std::nullopt;
  // What this session itself last read or wrote there (a map with its target off the map, say)
  // is the document's own and loses nothing.
  const bool ownBytes = found.Result != LoadResult::NotOpened && path == file_ && onDisk_ &&
                        HoldsNotedBytes(*onDisk_, fileBytes_);
  if (ownBytes) return std::nullopt;
  return SaveAnswer{SaveQuestion::NotAMap, {}, found};
}

std::optional<LoadResult> EditingSession::OpenExample(std::string_view kind, uint32_t seed) {
  if (mode_ != Mode::Draw) return std::nullopt;
  const auto example = std::make_unique<GridMap>();
  if (!maps::MakeExampleMap(kind, seed, *example)) return std::nullopt;
  std::filesystem::path name(kind);
  name += ".dat";
  return ImportMap(*example, std::move(name));
}

SaveOutcome EditingSession::Write(const std::filesystem::path& path) {
  const SaveOutcome result = SaveMapFile(*map_, path, fileBytes_);
  if (result != SaveResult::Saved) return result;
  MarkSaved();
  onDisk_ = NoteFileOnDisk(path, fileBytes_);  // the image just written: `path` is the file now
  return result;
}

}  // namespace contournav
