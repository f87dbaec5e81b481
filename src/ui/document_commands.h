// The window's document commands: New, Open, Open Recent, a dropped file, Save, Save As, Load,
// Import, the examples and the question before unsaved work is lost.
//
// Each command asks what it must through the client area's Dialogs, calls the session, which
// decides, and tells the outcome in the exact texts; the client area (MapEditor) then shows the
// map. File > Save runs action -> command -> session -> (the user's answer) -> session: the
// question before writing over a file that is not a map, or one changed on disk, is the
// session's answer, and Save As is a command here too. The commands keep what is theirs in the
// settings: the recent files and the last folder of the file dialogs. The menus of the frame and
// the panel's Save and Load buttons call them.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "map/map_file.h"
#include "session/editing_session.h"

class QMimeData;
class QSettings;
class QWidget;

namespace contournav {

class MapEditor;
class RecentFiles;
struct GridMap;

class DocumentCommands : public QObject {
  Q_OBJECT

 public:
  // The commands of `client`'s document; they answer the panel's Save and Load buttons. Their
  // boxes are owned by the client's window.
  explicit DocumentCommands(MapEditor& client, QObject* parent = nullptr);
  ~DocumentCommands() override;

  // File > New, after the unsaved-work question: a new untitled document (walls only, nothing
  // to undo). False in move mode or when the user cancelled.
  bool NewDocument();
  // File > Open: asks for a file, then OpenFile.
  void OpenClick();
  // Makes `path` (its bytes, kept exactly) the document's file and loads it, after the
  // unsaved-work question; a file that was read goes into the recent files. False when the user
  // cancelled. A text path stands for its UTF-8 bytes.
  bool OpenFile(const std::filesystem::path& path);
  bool OpenFile(const QString& path);
  // The map file named on the command line: opened as OpenFile opens it, and when it is refused
  // (told), the document is a new untitled one, never another file.
  void OpenFileAtStart(const std::filesystem::path& path);
  // An entry of Open Recent: OpenFile, or for a file gone since, told and taken off the list.
  void OpenRecent(const QString& path);
  // In draw mode, makes `path` the document's file, without the question, and loads it. A file
  // not there yet in an existing folder is quiet (the first Save creates it); any other refusal
  // is told as Load tells it and changes nothing. True when loaded or not there yet.
  bool OpenMapFile(const std::filesystem::path& path);
  bool OpenMapFile(const QString& path);
  const RecentFiles& Recent() const { return *recent_; }
  void ClearRecent();

  // Saves to the document's file (an untitled document asks for a name first); tells a failure,
  // and "Saved OK" when `tellSaved`. Over a file that is not a map, or one changed on disk since
  // the document read or wrote it, only when the user says so. True when saved.
  bool Save(bool tellSaved = true);
  // Asks for a name and saves the document there. True when saved.
  bool SaveAsDialog();
  // Saves to `path`, which then is the document's file; when that fails (told), nothing changes.
  bool SaveMapAs(const QString& path);
  // "Load": reads the document's file again, after the unsaved-work question (draw mode only).
  void Load();

  // File > Import benchmark map: asks for a file, then ImportFile.
  void ImportClick();
  // Imports the benchmark map at `path` with the options the user gives, after the unsaved-work
  // question: a new untitled document, named after it. False when cancelled or refused (told).
  bool ImportFile(const std::filesystem::path& path);
  bool ImportFile(const QString& path);
  // Makes example `index` of maps::kMenuExamples the map, after the unsaved-work question: a new
  // untitled document named after the example, as an import is. False when cancelled.
  bool OpenExample(int index);
  // Replaces the map as a successful load would (draw mode only), the document's file staying.
  // False in move mode or when the map is refused (told).
  bool ReplaceMap(const GridMap& map);

  // A dropped file: whether the drop carries one map file (.dat) or benchmark map (.map), and
  // then opening or importing it in draw mode, or telling that it opens nothing in move mode.
  static bool AcceptsDrop(const QMimeData& data);
  void Drop(const QMimeData& data);

  // Before something replaces the map or the window closes: when there is unsaved work, asks
  // Save, Discard or Cancel. True when the caller may go on: nothing to lose, discarded, or
  // saved. A cancel, or a save that failed (told) or was not given a name, gives false.
  bool SettleUnsavedWork();

  // The document's file's path as the user named it; for an untitled document its name.
  QString MapFilePath() const;
  // The folder the file dialogs start in, and remembering the one a dialog ended in.
  QString LastFolder() const;
  void RememberFolder(const QString& path);

 signals:
  // The recent files changed: the frame shows them again.
  void RecentChanged();

 private:
  // OpenMapFile, and a file that was read into the recent files: true when loaded or not there.
  bool OpenAndRemember(const std::filesystem::path& path);
  // The user's answer to the question of `asked` about the document's file `path`: Save again
  // told to go ahead, save elsewhere, or nothing (cancelled).
  enum class Reply : uint8_t { Overwrite, SaveElsewhere, Cancel };
  Reply AskBeforeSaving(const SaveAnswer& asked, const QString& path);
  // Redraws after a load of `path`, or says why it was refused.
  void TellLoad(const LoadOutcome& result, const QString& path);
  // Tells how a save of `path` ended ("Saved OK" only when `tellSaved`); true when saved.
  bool TellSave(const SaveOutcome& saved, const QString& path, bool tellSaved);
  // The owner of the boxes: the client's window.
  QWidget* Owner() const;

  MapEditor& client_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<RecentFiles> recent_;
};

}  // namespace contournav
