// The session's document as a whole: a new untitled document, Save and Save As, and what is
// known of the document's file on disk between them (see EditingSession and FileOnDisk).
#include <utility>

#include <cstring>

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
  stroke_.reset();
  mode_ = Mode::Draw;
  analyzeMode_ = false;
  showSlices_ = false;
  showReport_ = true;
  playerOpen_ = false;
  brushSize_ = kMinBrushSize;
  brushWall_ = false;
  MarkSaved();
  Repaint();
}

bool EditingSession::NewDocument() {
  if (mode_ != Mode::Draw) return false;
  stroke_.reset();  // its cells go with the map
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
  if (changed == ChangedFile::Keep && onDisk_ &&
      ChangedOnDisk(*onDisk_, *file_, ReadAside(), fileBytes_)) {
    return SaveAnswer{true, {}};
  }
  return SaveAnswer{false, Write(*file_)};
}

SaveOutcome EditingSession::SaveAs(std::filesystem::path path) {
  const SaveOutcome result = Write(path);
  if (result == SaveResult::Saved) {
    file_ = std::move(path);
    suggestedName_.clear();
  }
  return result;
}

SaveOutcome EditingSession::Write(const std::filesystem::path& path) {
  const SaveOutcome result = SaveMapFile(*map_, path, fileBytes_);
  if (result != SaveResult::Saved) return result;
  MarkSaved();
  onDisk_ = NoteFileOnDisk(path, fileBytes_);  // the image just written: `path` is the file now
  return result;
}

}  // namespace contournav
