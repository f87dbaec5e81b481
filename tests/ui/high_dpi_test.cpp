// The window at a device pixel ratio of 2 (this program's main() sets QT_SCALE_FACTOR=2): mouse
// positions still name the program's own client pixels and cells are shown as crisp 2 x 2 blocks.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "editor_fixture.h"
#include "session/client_area.h"

namespace contournav::testing {
namespace {

class HighDpiTest : public EditorTest {
 protected:
  // Input through the window system's path, in logical window coordinates.
  void WindowClick(Qt::MouseButton button, int x, int y) {
    QWindow* window = Editor().windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, button, Qt::NoModifier, QPoint(x, y));
  }
};

TEST_F(HighDpiTest, RunsAtRatioTwo) {
  EXPECT_DOUBLE_EQ(Editor().devicePixelRatioF(), 2.0);
}

TEST_F(HighDpiTest, MouseMapsToTheCellUnderIt) {
  struct Case {
    int X, Y;          // client pixel [Units: logical px]
    int CellX, CellY;  // cell that must turn free
  };
  const Case cases[] = {
      {CellCentre(20), CellCentre(30), 20, 30},
      {MapOrigin + 8 * 40 + 7, MapOrigin + 8 * 41, 40, 41},  // last and first pixel of a cell
      {MapOrigin, MapOrigin, 1, 1},                          // cell (0, 0), clamped inwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.X << "," << c.Y);
    WindowClick(Qt::LeftButton, c.X, c.Y);
    EXPECT_EQ(Map().CellStates[c.CellX][c.CellY], csSpace);
  }
  EXPECT_EQ(Map().CellStates[41][41], csWall);
  EXPECT_EQ(Map().CellStates[40][40], csWall);
  EXPECT_EQ(Map().CellStates[2][2], csWall);
}

TEST_F(HighDpiTest, CellsAreShownCrisp) {
  WindowClick(Qt::LeftButton, CellCentre(20), CellCentre(30));
  const QImage shown = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(1600, 1180));
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  const QRgb gray = qRgb(0x80, 0x80, 0x80);
  const QRgb black = qRgb(0, 0, 0);
  const int left = MapOrigin + 8 * 20;  // grid column west of cell (20, 30)
  const int row = 2 * CellCentre(30);
  // Device columns: 2 black for the grid line, 14 silver for the cell, 2 black, then grey.
  for (int d = 0; d < 2; ++d) {
    EXPECT_EQ(shown.pixel(2 * left + d, row), black) << d;
    EXPECT_EQ(shown.pixel(2 * (left + 8) + d, row), black) << d;
  }
  for (int d = 2; d < 16; ++d) EXPECT_EQ(shown.pixel(2 * left + d, row), silver) << d;
  EXPECT_EQ(shown.pixel(2 * (left + 8) + 2, row), gray);
  EXPECT_EQ(shown.pixel(2 * left - 1, row), gray);
}

}  // namespace
}  // namespace contournav::testing
