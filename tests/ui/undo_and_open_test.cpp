// The undo and redo keys, and a map file named on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "editor_fixture.h"
#include "map/map_file.h"
#include "support/ascii_map.h"

namespace contournav::testing {
namespace {

// Drives the editor with simulated mouse strokes, key presses and map files, then checks the drawn
// colours, the map's cell states and the files on disk. The undo tests make one two-cell stroke,
// or set a whole map, and step back and forth through that history, so they need an active window
// and the right mode before a key is sent. The file tests work in a temporary folder: they open a
// path through the editor's commands, save with the button, and read back messages from the
// scripted dialogs instead of real boxes.
class UndoKeysTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Editor().activateWindow();
    // Keyboard focus belongs to the active window, so the focus checks would fail without this
    // wait. A fatal failure here also keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    // Sends the key to the editor itself, whichever child has the focus; the brush size test sends
    // its keys to the focused widget instead.
    QTest::keyClick(&Editor(), static_cast<Qt::Key>(key), modifiers);
  }
  void StrokeAt(int cellX, int cellY) {
    // One press, drag and release over two neighbouring cells: StrokeAt(10, 10) covers (10, 10)
    // and (11, 10), and a single undo must take back both.
    Press(Qt::LeftButton, CellCentre(cellX), CellCentre(cellY));
    Drag(CellCentre(cellX + 1), CellCentre(cellY));
    Release(Qt::LeftButton, CellCentre(cellX + 1), CellCentre(cellY));
  }
};

TEST_F(UndoKeysTest, KeysUndoAndRedoAWholeStroke) {
  // The brush size edit has the focus until the map is clicked.
  Find<QWidget>(Editor(), "brushSizeBox")->setFocus();
  StrokeAt(10, 10);
  ASSERT_EQ(Cell(11, 10), clSilver);
  struct Step {
    const char* Keys;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TColor Cell;
  };
  // Undo and redo alternate, so each redo has an undone stroke to bring back. The second Ctrl+Z is
  // there to give Ctrl+Y something to redo.
  const Step steps[] = {
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, clGray},
      {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, clSilver},
      {"Ctrl+Z again", Qt::Key_Z, Qt::ControlModifier, clGray},
      {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, clSilver},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Keys);
    Key(s.Key, s.Modifiers);
    EXPECT_EQ(Cell(10, 10), s.Cell);
    EXPECT_EQ(Cell(11, 10), s.Cell);
    // The colours above check the picture; this checks the map's data, where silver stands for
    // space and gray for wall.
    EXPECT_EQ(Map().CellStates[10][10], s.Cell == clSilver ? csSpace : csWall);
  }
}

// With the focus in the brush size edit (its arrow clicked, a size typed) the keys still act on
// the map: the edit's own text undo gives way, and the size stays what the user set.
TEST_F(UndoKeysTest, KeysActOnTheMapWhileTheBrushSizeHasTheFocus) {
  StrokeAt(10, 10);
  ASSERT_EQ(Cell(11, 10), clSilver);
  auto* size = Find<QSpinBox>(Editor(), "brushSizeBox");
  size->setFocus();
  QTest::keyClick(size, Qt::Key_Up);
  // Selecting all first makes the typed 5 replace the number in the box; otherwise it would be
  // added to the digits already there.
  QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(size, QStringLiteral("5"));
  ASSERT_EQ(size->value(), 5);
  ASSERT_EQ(Session().BrushSize(), 5);
  const struct {
    const char* Keys;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TColor Cell;
  } steps[] = {
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, clGray},
      {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, clSilver},
      {"Ctrl+Z again", Qt::Key_Z, Qt::ControlModifier, clGray},
      {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, clSilver},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Keys);
    // The key goes to whatever holds the focus, asked anew at each step, so it passes through the
    // size edit, whose own undo could otherwise consume it.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(s.Key), s.Modifiers);
    EXPECT_EQ(Cell(11, 10), s.Cell);
    EXPECT_EQ(size->value(), 5);
    EXPECT_EQ(size->text(), QStringLiteral("5"));
    EXPECT_EQ(Session().BrushSize(), 5);
    EXPECT_TRUE(size->hasFocus());
  }
}

TEST_F(UndoKeysTest, KeysDoNothingInMoveMode) {
  GridMap map = OpenInterior();
  FillCells(map, 1, 30, 10, 31, csWall);  // a tongue from the west wall
  EnterMoveMode(map);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Session().DrawMode());
  EXPECT_EQ(Map().CellStates[5][30], csWall);
  // This is the telling cell: it is space in the map just set, and an undo would turn it to wall,
  // as the end of the test shows.
  EXPECT_EQ(Map().CellStates[20][20], csSpace);
  // The same key works once draw mode is back, which proves that there was a step to undo and that
  // the mode held it back.
  ClickRadio("drawModeButton");
  Key(Qt::Key_Z, Qt::ControlModifier);  // undoes the map that EnterMoveMode set
  EXPECT_EQ(Map().CellStates[20][20], csWall);
}

class OpenFileTest : public EditorInTempFolderTest {
 protected:
  std::filesystem::path In(const char* name) const {
    return std::filesystem::path(folder_.path().toStdString()) / name;
  }
  QString Caption(const char* button) { return Find<QPushButton>(Editor(), button)->text(); }
};

TEST_F(OpenFileTest, NamedFileIsLoadedAndSavedInPlaceOfTheDefault) {
  GridMap room = MapFromRows({"....", "....", "...."}, 20, 20);
  room.TargetX = 170;
  room.TargetY = 171;
  ASSERT_EQ(SaveMapFile(room, In("room.dat")), SaveResult::Saved);

  Editor().Commands().OpenMapFile(QString::fromStdString(In("room.dat").string()));
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_EQ(EncodeMapImage(Map()), EncodeMapImage(room));
  EXPECT_EQ(Cell(21, 21), clSilver);
  EXPECT_EQ(Caption("saveButton"), QStringLiteral("Save (room.dat)"));
  EXPECT_EQ(Caption("loadButton"), QStringLiteral("Load (room.dat)"));
  EXPECT_FALSE(Session().Undo());  // the history starts from the opened map

  // A one-cell stroke outside the room makes the map differ from the file, so finding that cell as
  // space after reloading proves that the save rewrote room.dat.
  Press(Qt::LeftButton, CellCentre(40), CellCentre(40));
  Release(Qt::LeftButton, CellCentre(40), CellCentre(40));
  Find<QPushButton>(Editor(), "saveButton")->click();
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_EQ(Find<QLabel>(Editor(), "saveStatusLabel")->text(), QStringLiteral("Карта сохранена."));
  GridMap saved;
  ASSERT_EQ(LoadMapFile(saved, In("room.dat")), LoadResult::Loaded);
  EXPECT_EQ(saved.CellStates[40][40], csSpace);
  EXPECT_FALSE(std::filesystem::exists(In("wendmap.dat")));
}

TEST_F(OpenFileTest, FileThatDoesNotExistYetIsCreatedByTheFirstSave) {
  Editor().Commands().OpenMapFile(QString::fromStdString(In("new.dat").string()));
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_EQ(Map().CellStates[30][30], csWall);
  Find<QPushButton>(Editor(), "saveButton")->click();
  // Without an error code argument file_size throws when the file is missing, so this fails both
  // for no file and for a wrong size.
  EXPECT_EQ(std::filesystem::file_size(In("new.dat")), kMapFileSize);
}

TEST_F(OpenFileTest, RefusedFileShowsTheErrorAndLeavesTheEmptyMap) {
  // The temporary stream is closed at the end of this statement, so all 9 bytes are on disk before
  // the file is opened as a map.
  std::ofstream(In("short.dat")) << "not a map";
  const QString path = QString::fromStdString(In("short.dat").string());
  Editor().Commands().OpenMapFile(path);
  // Fatal, because the lines below index the first message.
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text,
            QStringLiteral("Файл %1 не загружен: его размер не 226584 байт.").arg(path));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Ошибка"));
  for (int x = 0; x < MapSize; ++x) {
    // Fatal, so one wrong cell ends the test instead of reporting a failure for each cell of the
    // map.
    for (int y = 0; y < MapSize; ++y) ASSERT_EQ(Map().CellStates[x][y], csWall);
  }
  EXPECT_EQ(Cell(30, 30), clGray);
}

// The name on Save and Load is whole whenever it fits; one too long for the button is cut at
// its end only, and the button's tooltip and accessible name carry it whole.
TEST_F(OpenFileTest, NameOnTheButtonsIsWholeOrCutAtItsEnd) {
  // Neither file is created: a path that does not exist yet is accepted and still names the
  // buttons.
  const struct {
    const char* File;
    bool Fits;
  } cases[] = {{"room.dat", true}, {"a-map-with-a-very-long-name-for-the-report.dat", false}};
  for (const auto& c : cases) {
    Editor().Commands().OpenMapFile(QString::fromStdString(In(c.File).string()));
    for (const auto& [name, verb] :
         {std::pair{"saveButton", "Save"}, std::pair{"loadButton", "Load"}}) {
      SCOPED_TRACE(std::string(c.File) + " " + name);
      auto* button = Find<QPushButton>(Editor(), name);
      const QString whole =
          QStringLiteral("%1 (%2)").arg(QLatin1String(verb), QLatin1String(c.File));
      const QString text = button->text();
      EXPECT_EQ(button->toolTip(), whole);
      EXPECT_EQ(button->accessibleName(), whole);
      // Measured in the button's own font, so a caption wider than its button fails whether or not
      // it was cut.
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text), button->width());
      if (c.Fits) {
        EXPECT_EQ(text, whole);
        continue;
      }
      // "Save (a-map-with-…)": the start of the name kept, the ellipsis just before the bracket.
      EXPECT_TRUE(text.startsWith(QStringLiteral("%1 (a-map-with").arg(QLatin1String(verb))))
          << text.toStdString();
      EXPECT_TRUE(text.endsWith(QStringLiteral("\u2026)"))) << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace contournav::testing
