// The editing session's document: the map's file or none (untitled, with a suggested name), the
// saved point, what the file held when the session last read or wrote it, and the map and bytes
// a file is read into aside before the session takes it whole or changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "map/grid_map.h"
#include "map/map_file.h"
#include "session/edit_history.h"
#include "session/file_on_disk.h"
#include "session/save_answer.h"

namespace contournav {

class SessionDocument {
 public:
  SessionDocument();
  ~SessionDocument();
  SessionDocument(const SessionDocument&) = delete;
  SessionDocument& operator=(const SessionDocument&) = delete;

  // The document's file; empty for an untitled document.
  const std::optional<std::filesystem::path>& File() const { return file_; }
  // The file's name, or the name suggested for an untitled document (empty when there is none).
  std::filesystem::path Name() const;

  // The saved point: the edit history's state when the map was last saved, loaded or opened;
  // none for a document never saved.
  void MarkSaved(EditHistory::StateId state) { saved_ = state; }
  void MarkUnsaved() { saved_.reset(); }
  bool Unsaved(EditHistory::StateId now) const { return saved_ != now; }

  // The document is now `file` (empty: untitled, suggesting `suggestedName`), with nothing known
  // of its file on disk.
  void Start(std::optional<std::filesystem::path> file, std::filesystem::path suggestedName);
  // `path` is the document's file from now on; what is known of the file on disk stays.
  void Rename(std::filesystem::path path);
  // Nothing is known of the file on disk (nothing to compare with at the next save).
  void ForgetDisk() { onDisk_.reset(); }
  // The file at `path` held the bytes just read from it or written there.
  void NoteBytesOnDisk(const std::filesystem::path& path) {
    onDisk_ = NoteFileOnDisk(path, fileBytes_);
  }
  // There was no file at the document's path: one made there by another program is a change.
  void NoteNoFileOnDisk() { onDisk_ = FileOnDisk{}; }

  // Reads the map file at `path`, or decodes a file image, aside (ReadMap): the session takes it
  // when it loads, so that a refused file changes nothing.
  LoadOutcome ReadFile(const std::filesystem::path& path);
  LoadResult ReadImage(std::span<const uint8_t> image);
  // The map the last ReadFile or ReadImage read.
  const GridMap& ReadMap() { return ReadAside(); }

  // The question Save asks before writing over the document's file unless `changed` says to
  // overwrite (see EditingSession::Save); nothing when it may write.
  std::optional<SaveAnswer> AskBeforeSave(ChangedFile changed);
  // The answer NotAMap when `path` is there but holds no map (other than the bytes this session
  // last read or wrote there as the document's file), else nothing.
  std::optional<SaveAnswer> AskBeforeReplacing(const std::filesystem::path& path);
  // Writes `map` to `path` and, once written, notes what the file holds.
  SaveOutcome Write(const GridMap& map, const std::filesystem::path& path);

 private:
  // The map a file is read into before it is taken; kept, as the bytes of the last file read or
  // written are, so that a file action allocates neither (226 KB each) once one has run.
  GridMap& ReadAside();

  std::optional<std::filesystem::path> file_ = std::filesystem::path(kMapFileName);
  std::filesystem::path suggestedName_;  // untitled documents only
  // What the document's file held when this session last read or wrote it.
  std::optional<FileOnDisk> onDisk_;  // empty: never read or written (nothing to compare with)
  std::optional<EditHistory::StateId> saved_;  // empty: never saved (untitled)
  std::unique_ptr<GridMap> readAside_;
  std::vector<uint8_t> fileBytes_;
};

}  // namespace contournav
