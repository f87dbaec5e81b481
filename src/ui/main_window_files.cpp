// The frame's file entries: the recent files' and the examples' menus (their commands are
// DocumentCommands'), Export picture, a dropped file handed on, and the Help boxes.
#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <filesystem>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>

#include "canvas/color.h"
#include "import/map_import.h"
#include "map/grid_map.h"
#include "maps/example_maps.h"
#include "phrases/help_texts.h"
#include "phrases/map_keys.h"
#include "qt_image/picture_file.h"
#include "qt_image/raster_image.h"
#include "session/client_area.h"
#include "ui/dialogs.h"
#include "ui/document_commands.h"
#include "ui/file_names.h"
#include "ui/legend_view.h"
#include "ui/main_window.h"
#include "ui/map_editor.h"
#include "ui/map_view.h"
#include "ui/phrase_text.h"
#include "ui/recent_files.h"
#include "ui/settings_keys.h"

namespace contournav {
namespace {

// [Units: client px] The map with its outer grid lines: cells 0..67 and the line after the last.
const QRect kMapArea(MapOrigin, MapOrigin, MapSize* CellPx + 1, MapSize* CellPx + 1);

}  // namespace

// Rebuilds the whole menu from the recent list. Labels and Paths are read with the same index, so
// the two lists must match entry for entry. The entries made here belong to the menu.
void MainWindow::UpdateRecentMenu() {
  // QMenu::clear() deletes the actions the menu owns, which are the old entries. The clear action
  // is added again below, so it must keep an owner other than this menu.
  recentMenu_->clear();
  const RecentFiles& recent = commands_->Recent();
  const QStringList labels = recent.Labels();
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const QString path = recent.Paths()[i];
    QAction* action = recentMenu_->addAction(RecentFiles::MenuText(static_cast<int>(i), labels[i]));
    action->setToolTip(path);
    action->setData(path);
    // The path is captured by value: the entry opens the file it was built for, even if the list's
    // order changes later.
    connect(action, &QAction::triggered, this, [this, path] { commands_->OpenRecent(path); });
  }
  recentMenu_->addSeparator();
  recentMenu_->addAction(clearRecentAction_);
  // The state is worked out only here, so a change of the list or of the draw mode shows after the
  // next call.
  clearRecentAction_->setEnabled(!recent.Paths().isEmpty() && editor_->Session().DrawMode());
}

// Adds one action per entry of kMenuExamples, in the table's order, so position i in
// exampleActions_ is example i. The menu and its actions get empty texts here.
void MainWindow::CreateExamplesMenu() {
  examplesMenu_ = fileMenu_->addMenu(QString());
  examplesMenu_->setObjectName(QStringLiteral("ExamplesMenu"));
  for (int i = 0; i < static_cast<int>(std::size(maps::kMenuExamples)); ++i) {
    QAction* action = examplesMenu_->addAction(QString());
    // Kind is a string_view, which need not end with a null, so its length is passed along.
    action->setObjectName(
        QStringLiteral("ExampleAction_") +
        QString::fromLatin1(maps::kMenuExamples[i].Kind.data(),
                            static_cast<qsizetype>(maps::kMenuExamples[i].Kind.size())));
    connect(action, &QAction::triggered, commands_, [this, i] { commands_->OpenExample(i); });
    exampleActions_.append(action);
  }
}

// The index is not checked: it must lie within kMenuExamples. The translation is looked up at each
// call, so the name follows the current language.
QString MainWindow::ExampleName(int index) {
  const std::string_view kind = maps::kMenuExamples[static_cast<std::size_t>(index)].Kind;
  if (const char* name = maps::ExampleName(kind)) {
    return QCoreApplication::translate(maps::kExampleNameContext, name);
  }
  // A kind without a name is shown as its own identifier, untranslated.
  return QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size()));
}

// Returns true only when the file was saved; on any other result the user has been told before it
// returns false.
bool MainWindow::ExportPicture(PictureArea area, const QString& path) {
  QImage image;
  if (area == PictureArea::Map) {
    // The map's pixels themselves, each client pixel a block of whole pixels at the screen's
    // scale, as the view shows them.
    image = RasterImage(editor_->Raster()).copy(kMapArea);
    const qreal scale = editor_->devicePixelRatioF();
    // At scale 1 the copy is used as it is. Otherwise the size is rounded to whole pixels: a side
    // of 101 px at scale 1.5 becomes 152. The fast transformation takes the nearest pixel, so no
    // blended colours appear.
    if (scale != 1.0) {
      image = image.scaled((QSizeF(image.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
    }
  } else {
    // What the client area shows, the tool panel's controls included, at the screen's scale.
    // The keyboard's cursor is the view's, not the picture's: it stays out.
    MapView* view = editor_->View();
    const bool cursorShown = view->CursorShown();
    // grab() renders the widget as it is at that moment, so the cursor must be hidden before it.
    // The earlier state is put back afterwards, so a hidden cursor stays hidden.
    view->SetCursorShown(false);
    image = editor_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    view->SetCursorShown(cursorShown);
  }
  // Through the safe writer: a full disk leaves the earlier picture whole, a device or a pipe of
  // that name is refused.
  const std::filesystem::path file(QFile::encodeName(path).toStdString());
  if (SavePngFile(image, file) == SaveResult::Saved) return true;
  editor_->UserDialogs().Tell(this, tr("Не удалось записать картинку в %1.").arg(path),
                              tr("Ошибка"));
  return false;
}

// Suggests the map's file name with its last suffix replaced: "cave.v2.dat" gives "cave.v2.png".
void MainWindow::ExportClick(PictureArea area) {
  const QString name =
      QFileInfo(commands_->MapFilePath()).completeBaseName() + QStringLiteral(".png");
  const QString folder = commands_->LastFolder();
  // Without a remembered folder the bare name is offered, as a leading slash would point at the
  // root.
  const QString suggestion = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
  QString path = editor_->UserDialogs().AskSavePath(this, tr("Экспорт картинки"), suggestion,
                                                    tr("Картинки PNG (*.png)"));
  if (path.isEmpty()) return;
  // Only a name without a suffix gets one: "plan" becomes "plan.png", while "plan.jpg" stays.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  // The folder is remembered before writing, so it is kept even when the export fails.
  commands_->RememberFolder(path);
  ExportPicture(area, path);
}

// Qt delivers a drop only after the drag was accepted here; other data leaves the event
// unaccepted.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DocumentCommands::AcceptsDrop(*event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!DocumentCommands::AcceptsDrop(*event->mimeData())) return;
  event->acceptProposedAction();
  commands_->Drop(*event->mimeData());
}

// Builds one closed paragraph, with a semicolon after each key's entry but the last, which ends
// with a full stop.
QString MainWindow::MapKeysRichText() {
  QString text = QStringLiteral("<p><b>%1</b>:").arg(OutcomeWords(MapKeysTitle()));
  const std::span<const MapKeyHelp> keys = MapKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The three texts go in through one arg() call, so a "%1" inside one of them is not replaced
    // by the next. Key and action are escaped because they land in markup.
    text += QStringLiteral(" <b>%1</b> %2%3")
                .arg(OutcomeWords(keys[i].Keys).toHtmlEscaped(),
                     OutcomeWords(keys[i].Action).toHtmlEscaped(),
                     i + 1 < keys.size() ? QStringLiteral(";") : QStringLiteral("."));
  }
  return text + QStringLiteral("</p>");
}

void MainWindow::MouseAndKeysClick() {
  // The paragraphs both faces show, the map's keys after the second, the legend's rows after the
  // last one.
  QString text;
  const auto paragraphs = HelpParagraphs();
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    text += QCoreApplication::translate(paragraphs[i].Context, paragraphs[i].Source);
    // The index counts from 0, so this is the second paragraph; with fewer than two, the map's
    // keys would not appear.
    if (i == 1) text += MapKeysRichText();
  }
  text += LegendRichText() + QStringLiteral("</p>");
  const OutcomeText caption = HelpCaption();
  editor_->UserDialogs().Inform(this, text,
                                QCoreApplication::translate(caption.Context, caption.Source));
}

void MainWindow::ShowFirstStepsOnFirstStart() {
  if (settings_->value(kFirstStepsShownKey).toBool()) return;
  // Marked as shown before the box opens, so the steps do not come up again even if the program
  // ends while it is open.
  settings_->setValue(kFirstStepsShownKey, true);
  FirstStepsClick();
}

// The list opens in the second translated piece and closes in the fifth, so each translation has
// to keep its piece's tags.
void MainWindow::FirstStepsClick() {
  const QString text =
      tr("<p>Карта — это клетки: стены (чёрные) и свободное пространство. Ходить можно только по "
         "свободному.</p>") +
      tr("<ol><li>В режиме «Рисуем» держите левую кнопку мыши над картой и нарисуйте "
         "свободное пространство («Пространство» уже выбрано; с клавиатуры — Tab до карты, "
         "стрелки и пробел).</li>") +
      tr("<li>Выберите «Ходим»: карта проверяется, и программа говорит длину контура.</li>") +
      tr("<li>Правая кнопка мыши (или Shift+Enter) ставит цель.</li>") +
      tr("<li>Левая кнопка мыши (или Enter) — старт: дорога рисуется точками к цели. F6 "
         "открывает проигрыватель, который объясняет каждый шаг.</li></ol>") +
      tr("<p>Эти шаги можно снова открыть: Справка → Первые шаги. Всё о мыши и клавишах: F1.</p>");
  editor_->UserDialogs().Inform(this, text, tr("Первые шаги"));
}

// The version is put in after translation, so a translated text must keep its %1.
// CONTOURNAV_VERSION has to be a string literal, as QStringLiteral takes nothing else.
void MainWindow::AboutClick() {
  editor_->UserDialogs().Inform(
      this,
      tr("<p><b>ContourNav %1</b></p>"
         "<p>Демонстрация алгоритма навигации по сетке: на карте 68 × 68 клеток граница "
         "свободной области обходится по контуру, каждая её точка получает угол, и маршрут "
         "строится шаг за шагом сравнением углов контура.</p>"
         "<p>(ɔ) ContourNav: копилефт.</p>")
          .arg(QStringLiteral(CONTOURNAV_VERSION)),
      tr("О программе ContourNav"));
}

}  // namespace contournav
