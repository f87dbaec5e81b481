// The document commands that read a map in: Open, Open Recent, a dropped file, Load, Import and
// the examples (document_saving.cpp has New, Save, Save As and the unsaved-work question).
//
// Their texts keep the translation contexts of the window and the client area, where the
// translations know them.
#include "ui/document_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <iterator>
#include <memory>

#include "import/map_import.h"
#include "maps/example_maps.h"
#include "ui/dialogs.h"
#include "ui/file_messages.h"
#include "ui/file_names.h"
#include "ui/import_messages.h"
#include "ui/map_editor.h"
#include "ui/recent_files.h"
#include "ui/settings_keys.h"

namespace contournav {
namespace {

bool HasSuffix(const std::filesystem::path& path, const char* suffix) {
  return QString::fromStdString(path.extension().string())
             .compare(QLatin1Char('.') + QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// The map file a drop carries, its bytes as the URL gives them, or empty.
std::filesystem::path DroppedMapFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1) return {};
  std::filesystem::path path = PathFromUrl(urls.front());
  return HasSuffix(path, "dat") || HasSuffix(path, "map") ? path : std::filesystem::path();
}

}  // namespace

DocumentCommands::DocumentCommands(MapEditor& client, QObject* parent)
    : QObject(parent),
      client_(client),
      settings_(OpenSettings()),
      recent_(std::make_unique<RecentFiles>(*settings_)) {
  connect(&client_, &MapEditor::SaveRequested, this, [this] { Save(); });
  connect(&client_, &MapEditor::LoadRequested, this, &DocumentCommands::Load);
}

DocumentCommands::~DocumentCommands() = default;

QWidget* DocumentCommands::Owner() const {
  return client_.window();
}

QString DocumentCommands::LastFolder() const {
  return settings_->value(kLastFolderKey).toString();
}

void DocumentCommands::RememberFolder(const QString& path) {
  settings_->setValue(kLastFolderKey, QFileInfo(path).absolutePath());
}

void DocumentCommands::OpenClick() {
  const QString path = client_.UserDialogs().AskOpenPath(
      Owner(), QCoreApplication::translate("contournav::MainWindow", "Открыть карту"), LastFolder(),
      QCoreApplication::translate("contournav::MainWindow",
                                  "Карты ContourNav (*.dat);;Все файлы (*)"));
  if (path.isEmpty()) return;
  RememberFolder(path);
  OpenFile(path);
}

bool DocumentCommands::OpenFile(const QString& path) {
  return OpenFile(PathFromText(path));
}

bool DocumentCommands::OpenFile(const std::filesystem::path& path) {
  if (!client_.Session().DrawMode() || !SettleUnsavedWork()) return false;
  OpenAndRemember(path);
  return true;
}

void DocumentCommands::OpenFileAtStart(const std::filesystem::path& path) {
  // Refused, the file is told and the document is untitled: the start's wendmap.dat is a file
  // the user did not name, and their Save must not write a blank map over it.
  if (!OpenAndRemember(path)) NewDocument();
}

void DocumentCommands::OpenRecent(const QString& path) {
  if (QFileInfo(path).isFile()) {
    OpenFile(path);
    return;
  }
  client_.UserDialogs().Tell(
      Owner(),
      QCoreApplication::translate("contournav::MainWindow", "Файла %1 больше нет.").arg(path),
      QCoreApplication::translate("contournav::MainWindow", "Ошибка"));
  recent_->Remove(path);
  emit RecentChanged();
}

void DocumentCommands::ClearRecent() {
  recent_->Clear();
  emit RecentChanged();
}

bool DocumentCommands::OpenAndRemember(const std::filesystem::path& path) {
  const bool opened = OpenMapFile(path);
  // The list is kept as text: a name that text would change is not kept.
  std::error_code ec;
  if (opened && std::filesystem::is_regular_file(path, ec) && KeptAsText(path)) {
    recent_->Add(QFile::decodeName(QByteArray::fromStdString(path.native())));
  }
  emit RecentChanged();
  return opened;
}

bool DocumentCommands::OpenMapFile(const std::filesystem::path& path) {
  const std::optional<LoadOutcome> result = client_.Session().Open(path);
  if (!result) return false;
  // A file not there yet starts from the map as it is: nothing of it is in that file.
  const bool newFile = *result == LoadOutcome{LoadResult::NotOpened, FileProblem::Missing};
  TellLoad(newFile ? LoadOutcome{} : *result, ShownPath(path));
  return newFile || *result == LoadResult::Loaded;
}

bool DocumentCommands::OpenMapFile(const QString& path) {
  return OpenMapFile(PathFromText(path));
}

void DocumentCommands::Load() {
  EditingSession& session = client_.Session();
  if (!session.DrawMode() || !session.DocumentFile() || !SettleUnsavedWork()) return;
  if (const std::optional<LoadOutcome> result = session.Load()) TellLoad(*result, MapFilePath());
}

bool DocumentCommands::ReplaceMap(const GridMap& map) {
  const std::optional<LoadResult> result = client_.Session().ReplaceMap(map);
  if (!result) return false;
  TellLoad(LoadOutcome{*result, FileProblem::None}, MapFilePath());
  return *result == LoadResult::Loaded;
}

void DocumentCommands::ImportClick() {
  const QString path = client_.UserDialogs().AskOpenPath(
      Owner(), QCoreApplication::translate("contournav::MainWindow", "Импорт карты бенчмарка"),
      LastFolder(),
      QCoreApplication::translate("contournav::MainWindow",
                                  "Карты бенчмарков Moving AI (*.map);;Все файлы (*)"));
  if (path.isEmpty()) return;
  RememberFolder(path);
  ImportFile(path);
}

bool DocumentCommands::ImportFile(const QString& path) {
  return ImportFile(PathFromText(path));
}

bool DocumentCommands::ImportFile(const std::filesystem::path& path) {
  EditingSession& session = client_.Session();
  ImportOptions options;  // the importer's defaults
  if (!session.DrawMode() ||
      !client_.UserDialogs().AskImportOptions(Owner(), options, ReadMovingAiFileSize(path)) ||
      !SettleUnsavedWork()) {
    return false;
  }
  auto map = std::make_unique<GridMap>(session.Map());
  const ImportResult imported = ImportMovingAiFile(path, options, *map);
  if (imported.Error != ImportError::None) {
    client_.UserDialogs().Tell(
        Owner(),
        QCoreApplication::translate("contournav::MainWindow", "Карта %1 не импортирована: %2")
            .arg(ShownPath(path), ImportFailureWords(imported)),
        QCoreApplication::translate("contournav::MainWindow", "Ошибка"));
    return false;
  }
  std::filesystem::path name = path.filename().stem();
  name += ".dat";
  const std::optional<LoadResult> result = session.ImportMap(*map, std::move(name));
  if (!result) return false;
  TellLoad(LoadOutcome{*result, FileProblem::None}, ShownPath(path));
  if (*result != LoadResult::Loaded) return false;
  // What the repair changed, as the command-line importer reports it.
  client_.UserDialogs().Tell(
      Owner(),
      QCoreApplication::translate("contournav::MainWindow", "Карта %1 импортирована.")
              .arg(ShownPath(path)) +
          QLatin1Char(' ') + ImportReportWords(imported.Report),
      ImportedCaption());
  return true;
}

bool DocumentCommands::OpenExample(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(maps::kMenuExamples))) return false;
  if (!client_.Session().DrawMode() || !SettleUnsavedWork()) return false;
  const maps::MenuExample& example = maps::kMenuExamples[static_cast<std::size_t>(index)];
  const std::optional<LoadResult> result =
      client_.Session().OpenExample(example.Kind, example.Seed);
  if (!result) return false;
  std::filesystem::path name(example.Kind);
  name += ".dat";
  TellLoad(LoadOutcome{*result, FileProblem::None}, ShownPath(name));
  return *result == LoadResult::Loaded;
}

bool DocumentCommands::AcceptsDrop(const QMimeData& data) {
  // In either mode: in move mode the drop is told why it opens nothing.
  return !DroppedMapFile(data).empty();
}

void DocumentCommands::Drop(const QMimeData& data) {
  const std::filesystem::path path = DroppedMapFile(data);
  if (path.empty()) return;
  if (!client_.Session().DrawMode()) {
    // A file replaces the map in draw mode only, as Open and Load do.
    client_.UserDialogs().Tell(
        Owner(),
        QCoreApplication::translate("contournav::FileMessages",
                                    "Файл %1 не открыт: карту можно заменить только в режиме "
                                    "«Рисуем». Выберите «Рисуем» и перетащите файл снова.")
            .arg(ShownPath(path)),
        QCoreApplication::translate("contournav::FileMessages", "Файл не открыт"));
    return;
  }
  if (HasSuffix(path, "map")) {
    ImportFile(path);
  } else {
    OpenFile(path);
  }
}

void DocumentCommands::TellLoad(const LoadOutcome& result, const QString& path) {
  client_.ShowChanges();
  if (result != LoadResult::Loaded) {
    client_.UserDialogs().Tell(Owner(), LoadFailureText(result, path), FileErrorCaption());
  }
}

QString DocumentCommands::MapFilePath() const {
  const std::optional<std::filesystem::path>& file = client_.Session().DocumentFile();
  return file ? ShownPath(*file) : client_.DocumentName();
}

}  // namespace contournav
