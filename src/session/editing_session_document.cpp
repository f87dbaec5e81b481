// The session's file actions: a new untitled document, an example, Save and Save As with their
// questions, Open, Load, the map images and a replaced or imported map, each over the document
// (SessionDocument) and either taken whole or changing nothing.
#include <memory>
#include <utility>

#include <cstring>

#include "maps/example_maps.h"
#include "session/edit_history.h"
#include "session/editing_session.h"
#include "session/player_host.h"
#include "session/session_document.h"
#include "session/stroke.h"

namespace contournav {
namespace {

// A map of walls only as a new window has it: every record field 0 (ResetMap then empties the
// slots), no target, no contour, no marks.
void MakeBlankMap(GridMap& map) {
  std::memset(map.CellSlices.Data(), 0, map.CellSlices.Bytes());
  ResetMap(map);
  map.ContourLength = 0;
  map.MarksPending = false;
}

}  // namespace

void EditingSession::Reset() {
  MakeBlankMap(*map_);
  history_->Clear();
  document_->ForgetDisk();
  stroke_->Reset();
  mode_ = Mode::Draw;
  analyzeMode_ = false;
  showSlices_ = false;
  showReport_ = true;
  player_->Reset();
  MarkSaved();
  Repaint();
}

bool EditingSession::NewDocument() {
  if (mode_ != Mode::Draw) return false;
  stroke_->Drop();  // its cells go with the map
  MakeBlankMap(*map_);
  StartDocument(std::nullopt, {});
  MarkSaved();
  Repaint();
  return true;
}

void EditingSession::StartDocument(std::optional<std::filesystem::path> file,
                                   std::filesystem::path suggestedName) {
  document_->Start(std::move(file), std::move(suggestedName));
  history_->Clear();
}

std::optional<SaveAnswer> EditingSession::Save(ChangedFile changed) {
  if (!DocumentFile()) return std::nullopt;
  if (std::optional<SaveAnswer> asked = document_->AskBeforeSave(changed)) return asked;
  return SaveAnswer{SaveQuestion::None, Write(*DocumentFile()), {}};
}

SaveAnswer EditingSession::SaveAs(std::filesystem::path path, ChangedFile changed) {
  if (changed == ChangedFile::Keep) {
    if (std::optional<SaveAnswer> asked = document_->AskBeforeReplacing(path)) return *asked;
  }
  const SaveOutcome result = Write(path);
  if (result == SaveResult::Saved) document_->Rename(std::move(path));
  return SaveAnswer{SaveQuestion::None, result, {}};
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
  const SaveOutcome result = document_->Write(*map_, path);  // notes what the file holds now
  if (result == SaveResult::Saved) MarkSaved();
  return result;
}

const std::optional<std::filesystem::path>& EditingSession::DocumentFile() const {
  return document_->File();
}

std::filesystem::path EditingSession::DocumentName() const {
  return document_->Name();
}

bool EditingSession::HasUnsavedWork() const {
  return document_->Unsaved(history_->State());
}

std::vector<uint8_t> EditingSession::SaveImage() {
  MarkSaved();
  return EncodeMapImage(*map_);
}

std::optional<LoadOutcome> EditingSession::Read(const std::filesystem::path& path) {
  if (mode_ != Mode::Draw) return std::nullopt;
  // Read aside first: a refused file ends no stroke and records no step.
  const LoadOutcome result = document_->ReadFile(path);
  if (result == LoadResult::Loaded) TakeFileContent(document_->ReadMap());
  return result;
}

void EditingSession::TakeFileContent(const GridMap& map) {
  EditMap([&map](GridMap& target) {
    // What a map file holds; the contour length and the marks are no part of it.
    target.TargetX = map.TargetX;
    target.TargetY = map.TargetY;
    target.CellStates = map.CellStates;
    target.CellSlices = map.CellSlices;
    return true;
  });
}

std::optional<LoadOutcome> EditingSession::Load() {
  if (!DocumentFile()) return std::nullopt;
  const std::optional<LoadOutcome> result = Read(*DocumentFile());
  if (result == LoadResult::Loaded) {
    MarkSaved();
    document_->NoteBytesOnDisk(*DocumentFile());  // the bytes just read
  }
  return result;
}

std::optional<LoadResult> EditingSession::LoadImage(std::span<const uint8_t> image,
                                                    std::optional<std::filesystem::path> file) {
  if (mode_ != Mode::Draw) return std::nullopt;
  const LoadResult result = document_->ReadImage(image);
  if (result != LoadResult::Loaded) return result;
  TakeFileContent(document_->ReadMap());
  if (file) {
    // Another file's map: its document starts here, as an opened file's does.
    document_->Rename(std::move(*file));
    history_->Clear();
  }
  MarkSaved();
  return result;
}

std::optional<LoadResult> EditingSession::RestoreImage(std::span<const uint8_t> image,
                                                       bool unsaved) {
  const std::optional<LoadResult> result = LoadImage(image);
  if (result != LoadResult::Loaded) return result;
  // The kept map comes without the history that made it: nothing before it to go back to.
  history_->Clear();
  MarkSaved();
  if (unsaved) document_->MarkUnsaved();
  return result;
}

std::optional<LoadOutcome> EditingSession::Open(std::filesystem::path path) {
  const std::optional<LoadOutcome> result = Read(path);
  if (!result) return std::nullopt;
  const bool fileNotYet = *result == LoadOutcome{LoadResult::NotOpened, FileProblem::Missing};
  if (*result != LoadResult::Loaded && !fileNotYet) return result;
  if (fileNotYet) EndStroke();  // the history starts afresh from the map as it is
  StartDocument(std::move(path), {});
  MarkSaved();
  if (fileNotYet) {
    document_->NoteNoFileOnDisk();
  } else {
    document_->NoteBytesOnDisk(*DocumentFile());
  }
  return result;
}

std::optional<LoadResult> EditingSession::ReplaceMap(const GridMap& map) {
  if (mode_ != Mode::Draw) return std::nullopt;
  const LoadResult check = CheckMapState(map);
  if (check == LoadResult::Loaded) TakeFileContent(map);
  return check;
}

std::optional<LoadResult> EditingSession::ImportMap(const GridMap& map,
                                                    std::filesystem::path suggestedName) {
  const std::optional<LoadResult> result = ReplaceMap(map);
  if (result != LoadResult::Loaded) return result;
  StartDocument(std::nullopt, std::move(suggestedName));
  document_->MarkUnsaved();
  return result;
}

}  // namespace contournav
