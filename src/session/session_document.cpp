#include "session/session_document.h"

#include <utility>

namespace contournav {

SessionDocument::SessionDocument() = default;
SessionDocument::~SessionDocument() = default;

std::filesystem::path SessionDocument::Name() const {
  return file_ ? file_->filename() : suggestedName_;
}

void SessionDocument::Start(std::optional<std::filesystem::path> file,
                            std::filesystem::path suggestedName) {
  file_ = std::move(file);
  suggestedName_ = file_ ? std::filesystem::path() : std::move(suggestedName);
  onDisk_.reset();
}

void SessionDocument::Rename(std::filesystem::path path) {
  file_ = std::move(path);
  suggestedName_.clear();
}

LoadOutcome SessionDocument::ReadFile(const std::filesystem::path& path) {
  return LoadMapFile(ReadAside(), path, fileBytes_);
}

LoadResult SessionDocument::ReadImage(std::span<const uint8_t> image) {
  return DecodeMapImage(image, ReadAside());
}

GridMap& SessionDocument::ReadAside() {
  if (!readAside_) readAside_ = std::make_unique<GridMap>();
  return *readAside_;
}

std::optional<SaveAnswer> SessionDocument::AskBeforeSave(ChangedFile changed) {
  if (changed != ChangedFile::Keep || !file_) return std::nullopt;
  // A file that is no map is asked about as such, whether or not it changed since.
  if (std::optional<SaveAnswer> asked = AskBeforeReplacing(*file_)) return asked;
  if (onDisk_ && ChangedOnDisk(*onDisk_, *file_, ReadAside(), fileBytes_)) {
    return SaveAnswer{SaveQuestion::ChangedOnDisk, {}, {}};
  }
  return std::nullopt;
}

std::optional<SaveAnswer> SessionDocument::AskBeforeReplacing(const std::filesystem::path& path) {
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

SaveOutcome SessionDocument::Write(const GridMap& map, const std::filesystem::path& path) {
  const SaveOutcome result = SaveMapFile(map, path, fileBytes_);
  if (result == SaveResult::Saved) NoteBytesOnDisk(path);  // the image just written
  return result;
}

}  // namespace contournav
