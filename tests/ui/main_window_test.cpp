// The main window frame around the client area: its menus, the unsaved-work question, recent
// files and settings, a dropped file and the exported picture.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <QCloseEvent>
#include <QColor>
#include <QDockWidget>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "canvas/color.h"
#include "map/map_file.h"
#include "maps/example_maps.h"
#include "phrases/legend.h"
#include "support/ascii_map.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/phrase_text.h"
#include "ui/settings_keys.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

TEST_F(MainWindowTest, ClientAreaKeepsItsSizeBelowTheMenuBar) {
  EXPECT_TRUE(frame_->centralWidget()->isAncestorOf(editor_));
  EXPECT_EQ(editor_->size(), QSize(800, 590));
  EXPECT_EQ(editor_->mapTo(frame_.get(), QPoint(0, 0)), QPoint(0, frame_->menuBar()->height()));
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("wendmap.dat[*] — ") + editor_->windowTitle());
  EXPECT_FALSE(frame_->isWindowModified());
  EXPECT_EQ(Find<QWidget>(*frame_, "toolPanel")->geometry(), QRect(672, 0, 128, 590));
  QStringList menus;
  for (QAction* action : frame_->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{QStringLiteral("&Файл"), QStringLiteral("&Правка"),
                                QStringLiteral("&Вид"), QStringLiteral("&Справка")}));
}

TEST_F(MainWindowTest, DockBesideTheClientAreaWidensTheWindow) {
  auto* dock = new QDockWidget(QStringLiteral("Panel"));
  dock->setObjectName(QStringLiteral("Panel"));
  dock->setWidget(new QWidget);
  dock->widget()->setMinimumWidth(150);
  dock->hide();
  frame_->AddDock(dock);
  QAction* toggle = dock->toggleViewAction();
  frame_->AddViewAction(toggle);
  EXPECT_TRUE(frame_->ViewMenu()->actions().contains(toggle));
  toggle->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame_->width() > 800 + 150; }));
  EXPECT_EQ(editor_->size(), QSize(800, 590));
  // Open at the end, open again in the next window.
  ASSERT_TRUE(Close());
  NewWindow();
  auto* again = new QDockWidget(QStringLiteral("Panel"));
  again->setObjectName(QStringLiteral("Panel"));
  again->hide();
  frame_->AddDock(again);
  EXPECT_TRUE(again->isVisibleTo(frame_.get()));
  again->hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor_->width() == 800; }));
}

// Enabled only where they can act: in draw mode for what changes the map, with something to undo,
// redo or clear.
TEST_F(MainWindowTest, EntriesThatChangeTheMapAreDisabledInMoveMode) {
  struct Case {
    const char* Name;
    bool AtStart;     // a new window: nothing to undo, redo or clear
    bool AfterEdit;   // one edit done, a file in the recent list
    bool InMoveMode;  // then in move mode
  };
  const Case cases[] = {
      {"NewAction", true, true, false},          {"OpenAction", true, true, false},
      {"UndoAction", false, true, false},        {"RedoAction", false, false, false},
      {"ClearRecentAction", false, true, false}, {"SaveAction", true, true, true},
      {"SaveAsAction", true, true, true},        {"ExportMapAction", true, true, true},
      {"ExportClientAction", true, true, true},  {"QuitAction", true, true, true},
      {"MouseAndKeysAction", true, true, true},  {"AboutAction", true, true, true},
      {"EnglishAction", true, true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Action(c.Name)->isEnabled(), c.AtStart) << c.Name;
  ASSERT_TRUE(frame_->Commands().OpenFile(WriteMap("room.dat", 20)));
  ASSERT_TRUE(frame_->Commands().ReplaceMap(OpenInterior()));
  for (const Case& c : cases) EXPECT_EQ(Action(c.Name)->isEnabled(), c.AfterEdit) << c.Name;
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  ASSERT_FALSE(editor_->Session().DrawMode());
  for (const Case& c : cases) EXPECT_EQ(Action(c.Name)->isEnabled(), c.InMoveMode) << c.Name;
  EXPECT_FALSE(Find<QMenu>(*frame_, "RecentMenu")->isEnabled());
  EXPECT_FALSE(Find<QMenu>(*frame_, "ExamplesMenu")->isEnabled());
}

// The title shows the document as desktop editors do: its name, the unsaved mark, the caption.
TEST_F(MainWindowTest, TitleTellsTheDocument) {
  std::ofstream(Path(In("maze.map"))) << "type octile\nheight 2\nwidth 3\nmap\n...\n...\n";
  Dialogs().UnsavedReply = UnsavedAnswer::Discard;
  struct Case {
    const char* Step;
    std::function<void()> Act;
    QString Title;
    bool Modified;
  };
  const Case cases[] = {
      {"start", [] {}, QStringLiteral("wendmap.dat[*]"), false},
      {"stroke", [&] { Paint(40); }, QStringLiteral("wendmap.dat[*]"), true},
      {"open", [&] { frame_->Commands().OpenFile(WriteMap("room.dat", 20)); },
       QStringLiteral("room.dat[*]"), false},
      {"import", [&] { frame_->Commands().ImportFile(In("maze.map")); },
       QStringLiteral("maze.dat[*]"), true},
      {"undo", [&] { editor_->UndoAction()->trigger(); }, QStringLiteral("maze.dat[*]"), true},
      {"save as",
       [&] {
         Dialogs().Paths = {In("saved.dat")};
         Action("SaveAction")->trigger();  // untitled: Save asks for a name
       },
       QStringLiteral("saved.dat[*]"), false},
      {"english", [&] { Action("EnglishAction")->trigger(); }, QStringLiteral("saved.dat[*]"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Step);
    c.Act();
    EXPECT_EQ(frame_->windowTitle(), c.Title + QStringLiteral(" — ") + MapEditor::Title());
    EXPECT_EQ(frame_->isWindowModified(), c.Modified);
  }
  EXPECT_EQ(Dialogs().Count("save"), 1);
  InstallLanguage(kRussian);
}

TEST_F(MainWindowTest, FileEntriesOpenSaveAsAndExport) {
  const QString room = WriteMap("room.dat", 20);
  Dialogs().Paths = {room};
  Action("OpenAction")->trigger();
  EXPECT_EQ(editor_->Map().CellStates[12][20], csSpace);
  EXPECT_EQ(Find<QPushButton>(*frame_, "saveButton")->text(), QStringLiteral("Save (room.dat)"));

  Paint(40);
  Dialogs().Paths = {In("copy")};  // no suffix: .dat is added
  Action("SaveAsAction")->trigger();
  GridMap copy;
  ASSERT_EQ(LoadMapFile(copy, Path(In("copy.dat"))), LoadResult::Loaded);
  EXPECT_EQ(copy.CellStates[40][40], csSpace);
  EXPECT_FALSE(editor_->HasUnsavedWork());
  EXPECT_EQ(Find<QPushButton>(*frame_, "loadButton")->text(), QStringLiteral("Load (copy.dat)"));
  EXPECT_EQ(frame_->Commands().Recent().Paths(), (QStringList{In("copy.dat"), In("room.dat")}));

  // A cancelled dialog does nothing.
  Action("OpenAction")->trigger();
  EXPECT_EQ(editor_->Map().CellStates[40][40], csSpace);
}

// The map's picture is the map's pixels; the whole client area is what the window shows, the map
// and the tool panel with its controls over the image (where the image itself is blank).
TEST_F(MainWindowTest, ExportWritesThePictureShown) {
  ASSERT_TRUE(frame_->Commands().ReplaceMap(MapFromRows({"...", ".#."}, 30, 30)));
  auto* panel = Find<QGroupBox>(*frame_, "toolPanel");
  const QRect panelArea = panel->geometry();
  const QImage panelShown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  struct Case {
    const char* Action;
    QRect Area;  // [Units: client px]
  };
  const Case cases[] = {{"ExportMapAction", QRect(16, 16, 545, 545)},
                        {"ExportClientAction", QRect(0, 0, 800, 590)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Action);
    Dialogs().Paths = {In(c.Action)};
    Action(c.Action)->trigger();
    QImage written(In(c.Action) + QStringLiteral(".png"));
    ASSERT_EQ(written.size(), c.Area.size());
    int mismatches = 0;
    for (int y = 0; y < written.height(); ++y) {
      for (int x = 0; x < written.width(); ++x) {
        const QPoint client = c.Area.topLeft() + QPoint(x, y);
        const QRgb expected =
            panelArea.contains(client)
                ? panelShown.pixel(client - panelArea.topLeft())
                : 0xff000000u | TColorToRgb(editor_->Raster().Pixel(client.x(), client.y()));
        mismatches += written.pixel(x, y) != expected ? 1 : 0;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
  EXPECT_FALSE(frame_->ExportPicture(MainWindow::PictureArea::Map, In("no/such/folder.png")));
  EXPECT_EQ(Dialogs().Count("tell"), 1);
}

// Export picture writes as Save writes: a disk that fills up leaves the earlier picture whole, and
// a pipe of that name is refused and stays (the window never blocks on it).
TEST_F(MainWindowTest, ExportKeepsTheOldPictureOnAFullDiskAndRefusesPipes) {
  const std::filesystem::path pipe = Path(In("pipe.png"));
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_FALSE(frame_->ExportPicture(MainWindow::PictureArea::ClientArea, In("pipe.png")));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(Dialogs().Count("tell"), 1);

  const std::filesystem::path disk = Path(In("disk"));
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4k") != 0) {
    GTEST_SKIP() << "no tmpfs may be mounted here (needs root's rights)";
  }
  std::ofstream(disk / "old.png") << "old";
  const bool exported = frame_->ExportPicture(MainWindow::PictureArea::ClientArea,
                                              QString::fromStdString((disk / "old.png").string()));
  std::ifstream in(disk / "old.png");
  const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  ::umount(disk.c_str());
  EXPECT_FALSE(exported);
  EXPECT_EQ(kept, "old");
  EXPECT_EQ(Dialogs().Count("tell"), 2);
}

// Help > Mouse and keys names every key of the window and the player and explains every colour
// and mark of the legend.
TEST_F(MainWindowTest, HelpListsEveryKeyAndTheLegend) {
  Action("MouseAndKeysAction")->trigger();
  ASSERT_EQ(Dialogs().Count("inform"), 1);
  const QString help = Dialogs().Boxes.back().Text;
  for (const char* key : {"ЛКМ", "ПКМ", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+N", "Ctrl+O",
                          "Ctrl+S", "Ctrl+Shift+S", "Ctrl+Q", "F6", "Пробел", "←", "→", "Home",
                          "End", "Page Up", "Page Down"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(key))) << key;
  }
  for (const LegendEntry& entry : Legend()) {
    const QString text = PhraseText(entry.Long).toHtmlEscaped();
    EXPECT_TRUE(help.contains(text)) << text.toStdString();
    EXPECT_TRUE(help.contains(QColor::fromRgb(TColorToRgb(entry.Color)).name()));
  }
}

// Whatever would replace the map over unsaved edits asks first: Cancel keeps everything, Discard
// goes on, Save writes the map file first, and a Save that fails keeps the window and the map.
TEST_F(MainWindowTest, UnsavedWorkQuestion) {
  const QString room = WriteMap("room.dat", 20);
  struct Way {
    const char* What;
    std::function<void()> Act;
  };
  const Way ways[] = {
      {"close", [this] { frame_->close(); }},
      {"Open",
       [&] {
         Dialogs().Paths = {room};
         Action("OpenAction")->trigger();
       }},
      {"Open Recent", [this] { Find<QMenu>(*frame_, "RecentMenu")->actions().front()->trigger(); }},
      {"Load", [this] { Find<QPushButton>(*frame_, "loadButton")->click(); }},
      {"drop", [&] { Drop(room); }},
  };
  struct Answer {
    const char* What;
    UnsavedAnswer Answer;
    bool SaveFails;
    bool GoesOn;
    bool Written;  // the edit is in the map file afterwards
  };
  const Answer answers[] = {
      {"Cancel", UnsavedAnswer::Cancel, false, false, false},
      {"Discard", UnsavedAnswer::Discard, false, true, false},
      {"Save", UnsavedAnswer::Save, false, true, true},
      {"Save that fails", UnsavedAnswer::Save, true, false, false},
  };
  for (const Way& way : ways) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(::testing::Message() << way.What << ", " << a.What);
      NewWindow();
      ASSERT_TRUE(frame_->Commands().OpenFile(room));  // the recent list holds the room
      const QString mine = WriteMap("mine.dat", 20);
      ASSERT_TRUE(frame_->Commands().OpenMapFile(mine));
      Paint(45);
      if (a.SaveFails) {
        ASSERT_TRUE(QFile::remove(mine));
        ASSERT_TRUE(QDir().mkdir(mine));  // a folder where the file should be
      }
      Dialogs().UnsavedReply = a.Answer;
      Dialogs().Boxes.clear();
      editor_->Script.Messages.clear();
      way.Act();
      EXPECT_EQ(Dialogs().Count("unsaved"), 1);
      // Going on replaces the map by a file's (no unsaved work left) or closes the window.
      EXPECT_EQ(
          way.What == std::string("close") ? !frame_->isVisible() : !editor_->HasUnsavedWork(),
          a.GoesOn);
      if (!a.GoesOn) {
        EXPECT_TRUE(frame_->isVisible());
        EXPECT_EQ(editor_->Map().CellStates[45][45], csSpace);
        EXPECT_EQ(frame_->Commands().MapFilePath(), mine);
      }
      GridMap written;
      const bool loaded = LoadMapFile(written, Path(mine)) == LoadResult::Loaded;
      EXPECT_EQ(loaded && written.CellStates[45][45] == csSpace, a.Written);
      EXPECT_EQ(editor_->Script.Messages.size(),
                a.SaveFails ? 1u : 0u);  // the failed save is told
      if (a.SaveFails) {
        ASSERT_TRUE(QDir().rmdir(mine));
      }
    }
  }
}

TEST_F(MainWindowTest, RecentFilesAndLanguageKeptForTheNextWindow) {
  QStringList opened;
  for (int i = 0; i < 12; ++i) {
    const QString name = QStringLiteral("map%1.dat").arg(i);
    opened.prepend(WriteMap(name.toLatin1().constData(), 10 + i));
    ASSERT_TRUE(frame_->Commands().OpenFile(opened.front()));
  }
  frame_->Commands().OpenFile(opened[5]);  // moves up, not twice in the list
  opened.move(5, 0);
  Action("EnglishAction")->trigger();
  ASSERT_TRUE(Close());

  NewWindow();
  EXPECT_EQ(frame_->Commands().Recent().Paths(), opened.mid(0, 10));
  const QList<QAction*> entries = Find<QMenu>(*frame_, "RecentMenu")->actions();
  ASSERT_EQ(entries.size(), 12);  // ten files, a separator, Clear
  EXPECT_EQ(entries.front()->text(), QStringLiteral("&1 map6.dat"));
  EXPECT_EQ(entries[9]->text(), QStringLiteral("1&0 map2.dat"));
  EXPECT_TRUE(Action("EnglishAction")->isChecked());
  EXPECT_EQ(OpenSettings()->value(kLanguageKey).toString(), QStringLiteral("en"));
  Action("RussianAction")->trigger();

  // A file gone since is told and leaves the list.
  QFile::remove(opened[0]);
  entries.front()->trigger();
  EXPECT_EQ(Dialogs().Count("tell"), 1);
  EXPECT_FALSE(frame_->Commands().Recent().Paths().contains(opened[0]));
  Action("ClearRecentAction")->trigger();
  NewWindow();
  EXPECT_TRUE(frame_->Commands().Recent().Paths().isEmpty());
  EXPECT_TRUE(Action("RussianAction")->isChecked());
}

TEST_F(MainWindowTest, DroppedMapFileIsOpened) {
  const QString room = WriteMap("room.dat", 20);
  std::ofstream(Path(In("notes.txt"))) << "not a map";
  Drop(In("notes.txt"));
  EXPECT_EQ(editor_->Map().CellStates[12][20], csWall);
  Drop(room);
  EXPECT_EQ(editor_->Map().CellStates[12][20], csSpace);
  EXPECT_EQ(Find<QPushButton>(*frame_, "saveButton")->text(), QStringLiteral("Save (room.dat)"));
  EXPECT_EQ(frame_->Commands().Recent().Paths(), QStringList{room});
}

TEST_F(MainWindowTest, ExamplesStartANewDocumentAfterTheQuestion) {
  Paint(45);
  Dialogs().UnsavedReply = UnsavedAnswer::Cancel;
  Action("ExampleAction_maze")->trigger();
  EXPECT_EQ(Dialogs().Count("unsaved"), 1);
  EXPECT_EQ(editor_->Map().CellStates[45][45], csSpace);  // cancelled: nothing changed

  Dialogs().UnsavedReply = UnsavedAnswer::Discard;
  for (const maps::MenuExample& example : maps::kMenuExamples) {
    const std::string kind(example.Kind);
    SCOPED_TRACE(kind);
    auto expected = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(example.Kind, example.Seed, *expected));
    Action(("ExampleAction_" + kind).c_str())->trigger();
    EXPECT_TRUE(editor_->Map().CellStates == expected->CellStates);
    EXPECT_EQ(editor_->Map().TargetX, expected->TargetX);
    EXPECT_EQ(editor_->Map().TargetY, expected->TargetY);
    // As an import: a new untitled document named after the example, unsaved, its history
    // starting at the example: undo cannot bring back the map that was discarded.
    EXPECT_FALSE(editor_->Session().DocumentFile());
    EXPECT_EQ(editor_->DocumentName(), QString::fromStdString(kind + ".dat"));
    EXPECT_TRUE(editor_->HasUnsavedWork());
    EXPECT_FALSE(editor_->UndoAction()->isEnabled());
    editor_->UndoAction()->trigger();
    EXPECT_TRUE(editor_->Map().CellStates == expected->CellStates);
    EXPECT_EQ(editor_->DocumentName(), QString::fromStdString(kind + ".dat"));
  }
}

// A window restored from the settings at a place off the screen opens inside it. The place kept
// is the window's client top-left, below the frame.
TEST_F(MainWindowTest, RestoredWindowStaysOnTheScreen) {
  for (const QPoint kept : {QPoint(5000, 4000), QPoint(-3000, -2000), QPoint(100, 50)}) {
    SCOPED_TRACE(::testing::Message() << kept.x() << ", " << kept.y());
    OpenSettings()->setValue(kGeometryKey, QRect(kept, QSize(800, 590)));
    NewWindow();
    const QRect room = frame_->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(frame_->pos())) << frame_->pos().x() << ", " << frame_->pos().y();
    if (room.contains(QRect(kept, frame_->size()))) {
      EXPECT_EQ(frame_->geometry().topLeft(), kept);
    }
  }
}

// Two recent files of the same name show their folders; other names show alone.
TEST_F(MainWindowTest, RecentFilesOfTheSameNameShowTheirFolders) {
  ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("a")));
  ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("b")));
  for (const char* name : {"a/maze.dat", "b/maze.dat", "room.dat"}) {
    ASSERT_TRUE(frame_->Commands().OpenFile(WriteMap(name, 20)));
  }
  QStringList shown;
  for (QAction* action : Find<QMenu>(*frame_, "RecentMenu")->actions()) {
    if (!action->isSeparator() && action->objectName().isEmpty()) shown << action->text();
  }
  EXPECT_EQ(shown, (QStringList{QStringLiteral("&1 room.dat"),
                                QStringLiteral("&2 maze.dat (%1)").arg(In("b")),
                                QStringLiteral("&3 maze.dat (%1)").arg(In("a"))}));
}

// The angle of the last analysis stays on the panel when the language changes, in the new one.
TEST_F(MainWindowTest, AnalysisResultSurvivesALanguageChange) {
  ASSERT_TRUE(frame_->Commands().ReplaceMap(OpenInterior()));
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  Find<QAbstractButton>(*frame_, "analyzeBox")->click();
  QTest::mouseClick(static_cast<QWidget*>(editor_->View()), Qt::LeftButton, Qt::NoModifier,
                    QPoint(CellCentre(30), CellCentre(30)));
  auto* hint = Find<QLabel>(*frame_, "startHintLabel");
  ASSERT_TRUE(hint->text().startsWith(QStringLiteral("Угол: ")));
  const QString angle = hint->text().mid(6);
  Action("EnglishAction")->trigger();
  EXPECT_EQ(hint->text(), QStringLiteral("Angle: ") + angle);
  Action("RussianAction")->trigger();
  EXPECT_EQ(hint->text(), QStringLiteral("Угол: ") + angle);
  Find<QAbstractButton>(*frame_, "analyzeBox")->click();  // the hint of the mode again
  EXPECT_EQ(hint->text(), QStringLiteral("ЛКМ = старт"));
}

TEST_F(MainWindowTest, ImportBenchmarkMap) {
  // A 6 x 4 benchmark map, a room with one pillar: imported at full size, the pillar (an island)
  // filled.
  std::ofstream(Path(In("room.map"))) << "type octile\nheight 4\nwidth 6\nmap\n"
                                         "......\n..@...\n......\n......\n";
  Paint(45);
  Dialogs().Paths = {In("room.map")};
  Dialogs().UnsavedReply = UnsavedAnswer::Cancel;
  Action("ImportAction")->trigger();
  EXPECT_EQ(Dialogs().Count("import"), 1);
  EXPECT_EQ(Dialogs().Count("unsaved"), 1);
  EXPECT_EQ(editor_->Map().CellStates[45][45], csSpace);  // cancelled: nothing changed

  Dialogs().UnsavedReply = UnsavedAnswer::Discard;
  Dialogs().Boxes.clear();
  Drop(In("room.map"));
  EXPECT_EQ(Dialogs().Count("import"), 1);
  EXPECT_EQ(editor_->Map().CellStates[45][45], csWall);
  int freeCells = 0;
  const CellGrid<uint8_t>& cells = editor_->Map().CellStates;
  for (std::size_t i = 0; i < cells.Count(); ++i) freeCells += cells.Data()[i] == csSpace ? 1 : 0;
  EXPECT_EQ(freeCells, 6 * 4);
  EXPECT_NE(editor_->Map().TargetX, -1);  // the importer's centre target
  // A new untitled document named after the benchmark map: Save asks for a name, and a cancel
  // writes nothing.
  EXPECT_FALSE(editor_->Session().DocumentFile().has_value());
  EXPECT_EQ(editor_->DocumentName(), QStringLiteral("room.dat"));
  EXPECT_TRUE(editor_->HasUnsavedWork());
  EXPECT_FALSE(Find<QPushButton>(*frame_, "loadButton")->isEnabled());
  Dialogs().Boxes.clear();
  Action("SaveAction")->trigger();
  EXPECT_EQ(Dialogs().Count("save"), 1);
  EXPECT_FALSE(std::filesystem::exists(Path(In("wendmap.dat"))));
  EXPECT_TRUE(editor_->HasUnsavedWork());

  // The imported map's history starts there: undo brings back nothing of the map before it.
  EXPECT_FALSE(editor_->UndoAction()->isEnabled());
  editor_->UndoAction()->trigger();
  EXPECT_EQ(editor_->Map().CellStates[45][45], csWall);
  EXPECT_EQ(editor_->DocumentName(), QStringLiteral("room.dat"));

  // A file that is no benchmark map is refused with the importer's reason; the map stays.
  std::ofstream(Path(In("bad.map"))) << "not a map\n";
  Dialogs().Boxes.clear();
  ASSERT_FALSE(frame_->Commands().ImportFile(In("bad.map")));
  ASSERT_EQ(Dialogs().Count("tell"), 1);
  EXPECT_TRUE(Dialogs().Boxes.back().Text.contains(QStringLiteral("bad.map")));
  EXPECT_EQ(editor_->Map().CellStates[45][45], csWall);
  EXPECT_EQ(editor_->DocumentName(), QStringLiteral("room.dat"));
}

// A refused import is told in the window's language and in the import dialog's terms (its scale
// and part of the map), never with the command-line tools' flags.
TEST_F(MainWindowTest, ImportRefusalIsToldInTheWindowsLanguage) {
  std::ofstream(Path(In("wide.map"))) << "type octile\nheight 1\nwidth 67\nmap\n"
                                      << std::string(67, '.') << "\n";
  Dialogs().ImportChoice->Scale = 1;
  const struct {
    const char* Language;
    QString Text;
  } cases[] = {
      {"RussianAction",
       QStringLiteral("не импортирована: при этом масштабе карте нужно 67 × 1 клеток, больше "
                      "свободной середины 66 × 66; выберите масштаб крупнее или часть карты "
                      "поменьше")},
      {"EnglishAction",
       QStringLiteral("not imported: at this scale the map needs 67 x 1 cells, more than the 66 x "
                      "66 free interior; choose a larger scale or a smaller part of the map")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    Action(c.Language)->trigger();
    Dialogs().Boxes.clear();
    ASSERT_FALSE(frame_->Commands().ImportFile(In("wide.map")));
    ASSERT_EQ(Dialogs().Count("tell"), 1);
    EXPECT_TRUE(Dialogs().Boxes.back().Text.endsWith(c.Text))
        << Dialogs().Boxes.back().Text.toStdString();
    EXPECT_FALSE(Dialogs().Boxes.back().Text.contains(QStringLiteral("--")));
  }
  InstallLanguage(kRussian);
}

}  // namespace
}  // namespace contournav::testing
