// Switching between draw mode and move mode: the refusals, the contour length and the controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "canvas/island_outline.h"
#include "editor_fixture.h"
#include "session/client_area.h"
#include "support/ascii_map.h"

namespace contournav::testing {
namespace {

// Clicks the mode buttons on different maps and checks what each switch leaves behind: the
// recorded boxes, the map's data, the picture and the enabled controls. A refused switch gives one
// error box and stays in draw mode; an accepted one reports the contour length and enters move
// mode. ExpectMode and these two name tables hold the session's mode, the radio buttons and the
// controls to one another.
const char* const kDrawControls[] = {"brushKindBox", "brushSizeLabel", "brushSizeBox",
                                     "newMapButton", "loadButton"};
const char* const kMoveControls[] = {"targetHintLabel",  "startHintLabel",  "showSlicesBox",
                                     "reportBox",        "analyzeBox",      "analyzeNoteLine1",
                                     "analyzeNoteLine2", "analyzeNoteLine3"};

// Checks the session and both radio buttons separately, so a refusal that leaves the clicked
// button checked fails here. The two tables must be enabled in opposite modes.
void ExpectMode(const RecordingEditor& form, bool drawMode) {
  EXPECT_EQ(form.Session().DrawMode(), drawMode);
  EXPECT_EQ(Find<QRadioButton>(form, "drawModeButton")->isChecked(), drawMode);
  EXPECT_EQ(Find<QRadioButton>(form, "moveModeButton")->isChecked(), !drawMode);
  for (const char* name : kDrawControls) {
    EXPECT_EQ(Find<QWidget>(form, name)->isEnabled(), drawMode) << name;
  }
  for (const char* name : kMoveControls) {
    EXPECT_EQ(Find<QWidget>(form, name)->isEnabled(), !drawMode) << name;
  }
  // These stay enabled in either mode; the mode buttons must, or there would be no way back.
  for (const char* name :
       {"saveButton", "drawModeButton", "moveModeButton", "copyLeftLabel", "toolPanel"}) {
    EXPECT_TRUE(Find<QWidget>(form, name)->isEnabled()) << name;
  }
}

TEST_F(EditorTest, AllWallsRefusalKeepsDrawMode) {
  ClickRadio("moveModeButton");
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text,
            QStringLiteral("Сплошные стены, нет пустого пространства!"));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Ошибка"));
  ExpectMode(Editor(), true);
  // The refusal must leave the map as it was, wall in each cell.
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) ASSERT_EQ(Map().CellStates[x][y], csWall) << x << "," << y;
  }
  EXPECT_EQ(Cell(0, 0), clGray);
}

TEST_F(EditorTest, NotSimplyConnectedRefusalExplainsAndKeepsTheMarks) {
  // Area A (first free cell (2, 2)) holds a wall island at (5, 5); area B is apart from it.
  GridMap map = MapFromRows({"........", "........", "........", "...#....", "........"}, 2, 2);
  // Area A spans (2, 2) to (9, 6), so this block touches it nowhere and cannot be reached from it.
  FillCells(map, 20, 20, 25, 25, csSpace);
  SetMap(map);
  ClickRadio("moveModeButton");

  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  const ScriptedDialogs::Message& box = Editor().Script.Messages[0];
  // Only the first line is compared whole; the explanation below it is checked by key phrases.
  EXPECT_EQ(box.Text.section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("Пустое пространство не односвязно!"));
  EXPECT_TRUE(box.Text.contains(QStringLiteral("внешнего кольца стен"))) << box.Text.toStdString();
  EXPECT_TRUE(box.Text.contains(QStringLiteral("это остров"))) << box.Text.toStdString();
  EXPECT_EQ(box.Caption, QStringLiteral("Ошибка"));
  // The recorded picture is a flat array of rows and needs the width to find a pixel. It was taken
  // as the box opened, so the marks must be drawn before that.
  const int width = Editor().Raster().Width();
  EXPECT_EQ(CellColourIn(box.Raster, width, 0, 0), clGreen);     // reached wall
  EXPECT_EQ(CellColourIn(box.Raster, width, 2, 2), clLime);      // reached space
  EXPECT_EQ(CellColourIn(box.Raster, width, 5, 5), clGray);      // the island
  EXPECT_EQ(CellColourIn(box.Raster, width, 22, 22), clSilver);  // the other area

  // Once the box is closed the marks stay, the island and the other area outlined, until the
  // next edit.
  ExpectMode(Editor(), true);
  EXPECT_EQ(Cell(0, 0), clGreen);
  EXPECT_EQ(Cell(2, 2), clLime);
  EXPECT_EQ(Cell(5, 5), clGray);
  // Four pixels left of the centre is the cell's left edge, just outside its 7 x 7 coloured
  // square, where the outline replaces the black grid line.
  EXPECT_EQ(Pixel(CellCentre(5) - 4, CellCentre(5)), kUnreachedOutlineColor);
  EXPECT_EQ(Pixel(CellCentre(20) - 4, CellCentre(22)), kUnreachedOutlineColor);
  EXPECT_EQ(Pixel(CellCentre(2) - 4, CellCentre(2)), clBlack);
  // The click is far from both areas, so the colours that change back near them come from wiping
  // the marks, not from the brush.
  Click(Qt::LeftButton, CellCentre(40), CellCentre(40));
  EXPECT_EQ(Cell(0, 0), clGray);
  EXPECT_EQ(Cell(2, 2), clSilver);
  EXPECT_EQ(Pixel(CellCentre(5) - 4, CellCentre(5)), clBlack);
  EXPECT_FALSE(Map().MarksPending);
  EXPECT_EQ(Map().CellStates[2][2], csSpace);
  EXPECT_EQ(Map().CellStates[0][0], csWall);
}

TEST_F(EditorTest, ValidSwitchReportsTheContourLengthAndSwapsControls) {
  // A 10 x 5 room: its contour runs along 2 * (10 + 5) wall sides.
  SetMap(
      MapFromRows({"..........", "..........", "..........", "..........", ".........."}, 10, 20));
  ClickRadio("moveModeButton");

  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text, QStringLiteral("Длина контура: 30"));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Предрасчёты сделаны!"));
  EXPECT_EQ(Map().ContourLength, 30);
  ExpectMode(Editor(), false);
  EXPECT_TRUE(Find<QCheckBox>(Editor(), "reportBox")->isChecked());

  // The wall above the room shows a boundary line (blue to green, never black) on its south side.
  const TColor line = Pixel(MapOrigin + 8 * 12 + 3, MapOrigin + 8 * 20);
  EXPECT_NE(line, clBlack);
  // Red is the low byte of a TColor, and a shade between blue and green has none.
  EXPECT_EQ(line & 0xFF, 0u) << std::hex << line;

  // Going back to draw mode adds no box and keeps both the computed length and the drawn line.
  ClickRadio("drawModeButton");
  EXPECT_EQ(Editor().Script.Messages.size(), 1u);
  ExpectMode(Editor(), true);
  EXPECT_EQ(Map().ContourLength, 30);
  EXPECT_EQ(Pixel(MapOrigin + 8 * 12 + 3, MapOrigin + 8 * 20), line);
}

TEST_F(EditorTest, EnteringMoveModeAgainRecomputes) {
  EnterMoveMode(OpenInterior());
  ClickRadio("drawModeButton");
  auto stale = std::make_unique<GridMap>(Map());
  // Wrong values are planted in the copy, so the checks below pass only if the second switch
  // computes them afresh.
  stale->ContourLength = 7;
  stale->CellSlices[30][30].WallN = -1;
  SetMap(*stale);
  ClickRadio("moveModeButton");
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  // By the rule for rooms, 2 * (66 + 66) = 264 for an interior of 66 x 66 cells.
  EXPECT_EQ(Editor().Script.Messages[0].Text, QStringLiteral("Длина контура: 264"));
  EXPECT_EQ(Map().CellSlices[30][30].WallN, 0);
}

TEST_F(EditorTest, MoveModeKeepsTheMapFromPaintingAndNewMap) {
  EnterMoveMode(OpenInterior());
  Click(Qt::LeftButton, CellCentre(1), CellCentre(1));  // walks a route; paints nothing
  Editor().Script.Messages.clear();
  // With walls chosen, a stroke that did paint would turn the open cells (30, 30) and (31, 30)
  // into walls and show in the checks.
  Find<QRadioButton>(Editor(), "wallsButton")->setChecked(true);
  Editor().ClientMouseDown(Qt::LeftButton, CellCentre(30), CellCentre(30));
  Editor().ClientMouseMove(Qt::LeftButton, CellCentre(31), CellCentre(30));
  Editor().ClientMouseUp(Qt::LeftButton, CellCentre(31), CellCentre(30));
  // The button itself is disabled in move mode, so the handler is called directly to test its own
  // refusal.
  Editor().NewMapClick();
  EXPECT_EQ(Map().CellStates[30][30], csSpace);
  EXPECT_EQ(Map().CellStates[31][30], csSpace);
  EXPECT_FALSE(Editor().Session().Painting());
}

}  // namespace
}  // namespace contournav::testing
