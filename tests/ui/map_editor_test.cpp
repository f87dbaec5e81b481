// The window at start, its layout, the image it shows, and painting the map with the mouse.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "canvas/raster_canvas.h"
#include "editor_fixture.h"
#include "session/client_area.h"
#include "support/ascii_map.h"

namespace contournav::testing {
namespace {

// Drives an editor window with simulated mouse, keyboard and button input, then compares the
// outcome in several places: the map's cell states, the session's flags, the panel's controls and
// the pixels of the raster. Layout tests use exact geometry, so moving a control means changing
// their tables. Painting tests follow one path: a left press starts a stroke, moves with the
// button held extend it, and a release ends it. Cells are addressed as [x][y], and mouse positions
// are window pixels, which lie MapOrigin beyond map pixels.
TEST_F(EditorTest, StartsWithAllWallsAndNoTarget) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) ASSERT_EQ(Cell(x, y), clGray) << x << "," << y;
  }
  // The bound is inclusive because MapSize cells need MapSize + 1 lines; the last one closes the
  // far edge.
  for (int k = 0; k <= MapSize; ++k) {
    const int line = MapOrigin + CellPx * k;
    EXPECT_EQ(Pixel(line, 300), clBlack) << "grid column " << k;
    EXPECT_EQ(Pixel(300, line), clBlack) << "grid row " << k;
  }
  // TargetX of -1 stands for a map without a target, since 0 is a valid map pixel.
  EXPECT_EQ(Map().TargetX, -1);
  // Where a cross at map pixel (0, 0) would reach outside the map: plain window background.
  EXPECT_EQ(Pixel(10, 10), Pixel(2, 2));
  EXPECT_TRUE(Editor().Session().DrawMode());
  EXPECT_FALSE(Editor().Session().Painting());
  EXPECT_FALSE(Editor().Session().AnalyzeMode());
  EXPECT_FALSE(Editor().Session().ShowSlices());
  EXPECT_TRUE(Editor().Session().ShowReport());
  EXPECT_TRUE(Editor().Script.Messages.empty());
}

// Enabled and checked are independent, so the table covers the first and the lines after the loop
// the second. Controls that belong to move mode must be present but disabled.
TEST_F(EditorTest, StartsWithDrawModeControls) {
  struct Case {
    const char* Name;
    bool Enabled;
  };
  const Case cases[] = {
      {"drawModeButton", true},    {"brushKindBox", true},      {"brushSizeLabel", true},
      {"brushSizeBox", true},      {"newMapButton", true},      {"saveButton", true},
      {"loadButton", true},        {"moveModeButton", true},    {"targetHintLabel", false},
      {"startHintLabel", false},   {"showSlicesBox", false},    {"reportBox", false},
      {"analyzeBox", false},       {"analyzeNoteLine1", false}, {"analyzeNoteLine2", false},
      {"analyzeNoteLine3", false}, {"copyLeftLabel", true},     {"toolPanel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* control = Find<QWidget>(Editor(), c.Name);
    // ASSERT leaves the test at a missing control, before the next line would dereference a null
    // pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->isEnabled(), c.Enabled);
  }
  EXPECT_TRUE(Find<QRadioButton>(Editor(), "drawModeButton")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>(Editor(), "moveModeButton")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>(Editor(), "wallsButton")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(Editor(), "spaceButton")->isChecked());
  EXPECT_EQ(Find<QSpinBox>(Editor(), "brushSizeBox")->value(), 1);
  EXPECT_FALSE(Find<QCheckBox>(Editor(), "showSlicesBox")->isChecked());
  // Disabled in draw mode yet checked: the box must agree with the session's ShowReport(), which
  // is true at start.
  EXPECT_TRUE(Find<QCheckBox>(Editor(), "reportBox")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(Editor(), "analyzeBox")->isChecked());
}

TEST_F(EditorTest, WindowAndPanelLayout) {
  EXPECT_EQ(Editor().windowTitle(),
            QStringLiteral("Демонстрация нового прогрессивного алгоритма нафигации, фаза I "
                           "(односвязность области перемещения)"));
  EXPECT_EQ(Editor().size(), QSize(800, 590));
  // 800 - 128 = 672, so the panel takes the last 128 pixels of the window at full height.
  EXPECT_EQ(Find<QGroupBox>(Editor(), "toolPanel")->geometry(), QRect(672, 0, 128, 590));
  EXPECT_EQ(Find<QGroupBox>(Editor(), "toolPanel")->title(), QStringLiteral("Что делаем:"));

  struct Case {
    const char* Name;
    QRect Rect;  // relative to the panel
    const char* Text;
  };
  const Case cases[] = {
      {"drawModeButton", {8, 24, 97, 17}, "Рисуем"},
      {"brushKindBox", {8, 48, 105, 49}, "А что рисуем-то?"},
      {"brushSizeLabel", {8, 104, 105, 17}, "Размер кисти:"},
      {"brushSizeBox", {8, 120, 56, 21}, "1"},
      {"newMapButton", {8, 152, 97, 17}, "Новая карта"},
      {"saveButton", {8, 184, 97, 17}, "Save (wendmap.dat)"},
      {"loadButton", {8, 208, 97, 17}, "Load (wendmap.dat)"},
      {"moveModeButton", {8, 336, 97, 17}, "Ходим"},
      {"targetHintLabel", {8, 360, 113, 17}, "ПКМ = цель"},
      {"startHintLabel", {8, 384, 113, 17}, "ЛКМ = старт"},
      {"showSlicesBox", {8, 408, 113, 17}, "Показ. срезы"},
      {"reportBox", {8, 424, 113, 17}, "Комментарий"},
      {"analyzeBox", {8, 464, 105, 17}, "Анализ?"},
      {"analyzeNoteLine1", {8, 480, 113, 17}, "(т. е. никуда не ходим,"},
      {"analyzeNoteLine2", {8, 496, 113, 17}, "просто анализируем"},
      {"analyzeNoteLine3", {8, 512, 105, 17}, "кликнутое место)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* control = Find<QWidget>(Editor(), c.Name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.Rect);
    QString text;
    // The text has a different accessor in each widget class. qobject_cast gives null for the
    // wrong class and these four do not derive from one another, so at most one branch sets the
    // text. A control of another class leaves it empty and fails, as no row expects an empty text.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) text = group->title();
    if (auto* spin = qobject_cast<QSpinBox*>(control)) text = spin->text();
    // The Cyrillic literals are stored as UTF-8 bytes, so they must be decoded as such before
    // comparing.
    EXPECT_EQ(text, QString::fromUtf8(c.Text));
  }
  auto* copyLeft = Find<QLabel>(Editor(), "copyLeftLabel");
  EXPECT_EQ(copyLeft->geometry(), QRect(8, 568, 113, 17));
  EXPECT_TRUE(copyLeft->font().bold());
  EXPECT_TRUE(copyLeft->alignment().testFlag(Qt::AlignHCenter));
}

// Checks the tab order pair by pair: from each control, the next stop of the Tab key has to be the
// following name in the list.
TEST_F(EditorTest, KeyboardOrder) {
  const char* order[] = {"drawModeButton", "moveModeButton", "wallsButton", "spaceButton",
                         "brushSizeBox",   "newMapButton",   "saveButton",  "loadButton",
                         "analyzeBox",     "showSlicesBox",  "reportBox"};
  QWidget* from = Find<QWidget>(Editor(), order[0]);
  ASSERT_NE(from, nullptr);
  for (size_t i = 1; i < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    QWidget* to = Find<QWidget>(Editor(), order[i]);
    ASSERT_NE(to, nullptr);
    // The next control in the focus chain that takes tab focus, past the inner editor of the
    // spin box.
    QWidget* next = from->nextInFocusChain();
    // focusPolicy() is a set of flags, so TabFocus is tested with a mask; StrongFocus and
    // WheelFocus contain it too. Labels and other widgets without that flag are stepped over. The
    // ancestor test concerns children of the control just left, which would otherwise count as the
    // next stop.
    while (next != to && (!(next->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(next))) {
      next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, to);
    from = to;
  }
}

// The panel keeps its width of 128 and takes the new height: 900 - 128 = 772. The view fills the
// whole client area, so it also lies under the panel.
TEST_F(EditorTest, PanelFollowsTheRightEdge) {
  Editor().resize(900, 650);
  EXPECT_EQ(Find<QGroupBox>(Editor(), "toolPanel")->geometry(), QRect(772, 0, 128, 650));
  EXPECT_EQ(View()->geometry(), QRect(0, 0, 900, 650));
}

TEST_F(EditorTest, WindowHasItsIconAndShowsTheWholePanelAtItsSmallest) {
  EXPECT_FALSE(Editor().windowIcon().pixmap(32, 32).isNull());
  // Asks for less than the window allows. Qt holds the size at the window's minimum, so the
  // rectangle read next is the smallest one a user can reach.
  Editor().resize(100, 80);
  const QRect client = Editor().rect();
  EXPECT_GE(client.width(), MapEditor::kPanelWidth + MapOrigin);
  for (const QWidget* control : Find<QGroupBox>(Editor(), "toolPanel")->findChildren<QWidget*>()) {
    // Visibility is asked relative to the editor, so the answer does not depend on the window
    // being on screen. Hidden controls need not fit.
    if (!control->isVisibleTo(&Editor())) continue;
    // A control's own position is relative to its parent, so it is mapped to the editor before
    // comparing with the client rectangle.
    const QRect inEditor(control->mapTo(&Editor(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(client.contains(inEditor)) << control->objectName().toStdString();
  }
}

// In a window narrower than the map and the panel together, the panel covers the map: none of the
// map's grid lines may show through between its controls.
TEST_F(EditorTest, NarrowWindowPanelIsOpaque) {
  auto* panel = Find<QGroupBox>(Editor(), "toolPanel");
  // At full width the panel lies beside the map, over plain background.
  const QImage beside = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The panel now starts at 600 - 128 = 472, to the left of the map's right edge, so part of the
  // grid lies beneath it.
  Editor().resize(600, 590);
  ASSERT_EQ(panel->geometry(), QRect(472, 0, 128, 590));
  const QImage shown = Editor().grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 590; ++y) {
    for (int x = 0; x < 128; ++x) {
      // ASSERT stops at the first wrong pixel; with EXPECT a transparent panel could report up to
      // 128 * 590 = 75520 failures.
      ASSERT_EQ(shown.pixel(472 + x, y), beside.pixel(x, y)) << "panel pixel " << x << "," << y;
    }
  }
}

// Weighted brightness of a colour from 0 for black to 1 for white. Each channel is first turned
// from its sRGB value into linear light, because the weights hold for linear values: a channel of
// 0.5 becomes about 0.214.
double RelativeLuminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Ratio of the lighter to the darker colour, the same whichever comes first. Equal colours give 1,
// black on white gives 1.05 / 0.05 = 21. The added 0.05 also keeps black from causing a division
// by zero.
double Contrast(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The move-mode texts are disabled in draw mode: still grey, but readable at 3 : 1 or better, as
// drawn (the darkest pixel of each text against the panel).
TEST_F(EditorTest, DisabledTextsAreReadable) {
  const QColor background =
      Find<QGroupBox>(Editor(), "toolPanel")->palette().color(QPalette::Window);
  for (const char* name : {"targetHintLabel", "startHintLabel", "analyzeNoteLine1",
                           "analyzeNoteLine2", "analyzeNoteLine3"}) {
    SCOPED_TRACE(name);
    auto* label = Find<QLabel>(Editor(), name);
    ASSERT_FALSE(label->isEnabled());
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Starts at the background, so a label that draws nothing keeps a contrast of 1 and fails the
    // 3.0 check. The darkest pixel is used because antialiased edges blend into the background.
    QColor darkest = background;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor c = drawn.pixelColor(x, y);
        if (RelativeLuminance(c) < RelativeLuminance(darkest)) darkest = c;
      }
    }
    EXPECT_GE(Contrast(darkest, background), 3.0);
    // Visibly disabled: lighter than the enabled text.
    EXPECT_GT(RelativeLuminance(darkest),
              RelativeLuminance(label->palette().color(QPalette::Active, QPalette::WindowText)));
  }
  auto* analyze = Find<QCheckBox>(Editor(), "analyzeBox");
  // A check box draws its indicator next to the text, and the darkest pixel of a grab could belong
  // to that, so the palette's disabled text colour is compared here.
  EXPECT_GE(
      Contrast(analyze->palette().color(QPalette::Disabled, QPalette::WindowText), background),
      3.0);
}

// The pixels the tests read are the pixels the user sees: the view shows the raster unchanged.
TEST_F(EditorTest, ViewShowsTheRetainedImage) {
  SetMap(MapFromRows({"...", ".#.", "..."}, 30, 30));
  SetTarget(200, 100);
  const QImage shown = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(800, 590));
  const RasterCanvas& raster = Editor().Raster();
  int mismatches = 0;
  // 560 covers the margin and the map; the panel starts at 672 and is not part of the raster
  // comparison.
  for (int y = 0; y < 560; ++y) {
    for (int x = 0; x < 560; ++x) {
      // QImage::pixel() reports full alpha for an RGB32 image, so the expected value needs the
      // same top byte.
      const QRgb expected = 0xff000000u | TColorToRgb(raster.Pixel(x, y));
      // The counter rises at a mismatch only, through the short circuit. The first four are
      // printed and the rest just counted, which keeps a broken view from flooding the log.
      if (shown.pixel(x, y) != expected && ++mismatches < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " shown " << std::hex << shown.pixel(x, y)
                      << " raster " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // Fixed colours as an anchor: a view and a raster that were both blank would agree with each
  // other but fail here. Cell (31, 30) is the free cell in the middle of the top row.
  EXPECT_EQ(shown.pixel(CellCentre(31), CellCentre(30)), qRgb(0xC0, 0xC0, 0xC0));
  // The target is given in map pixels, so the origin of 16 is added to find it in the window.
  EXPECT_EQ(shown.pixel(16 + 200, 16 + 100), qRgb(0xFF, 0, 0));
}

TEST_F(EditorTest, LeftPressAndDragPaintAlongTheLinesBetweenPositions) {
  // The press alone paints its cell, before any move arrives.
  Press(Qt::LeftButton, CellCentre(10), CellCentre(10));
  EXPECT_TRUE(Editor().Session().Painting());
  EXPECT_EQ(Map().CellStates[10][10], csSpace);
  EXPECT_EQ(Cell(10, 10), clSilver);

  Drag(CellCentre(20), CellCentre(10));
  Drag(CellCentre(20), CellCentre(30));
  Release(Qt::LeftButton, CellCentre(20), CellCentre(30));
  EXPECT_FALSE(Editor().Session().Painting());
  EXPECT_EQ(Map().CellStates[20][10], csSpace);
  EXPECT_EQ(Map().CellStates[20][30], csSpace);
  EXPECT_EQ(Cell(20, 30), clSilver);
  // A quick drag leaves no gaps: every cell between two reported positions is painted too.
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(Map().CellStates[x][10], csSpace) << x;
  for (int y = 10; y <= 30; ++y) EXPECT_EQ(Map().CellStates[20][y], csSpace) << y;
  // The row beside the stroke stays wall, so filling the gaps must not widen a brush of size 1.
  EXPECT_EQ(Map().CellStates[15][11], csWall);

  // With the stroke over, moving the pointer must leave the map alone.
  HoverMove(CellCentre(40), CellCentre(40));
  EXPECT_EQ(Map().CellStates[40][40], csWall);
}

TEST_F(EditorTest, PressesThatPaintNothing) {
  struct Case {
    const char* What;
    Qt::MouseButton Button;
    int X, Y;
  };
  const Case cases[] = {
      {"right button", Qt::RightButton, 100, 100},
      {"middle button", Qt::MiddleButton, 100, 100},
      {"tool panel", Qt::LeftButton, 700, 300},
  };
  // Taken once, before the loop, so every case is compared with the untouched map.
  const auto before = std::make_unique<GridMap>(Map());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Press(c.Button, c.X, c.Y);
    EXPECT_FALSE(Editor().Session().Painting());
    // A drag that starts there paints nothing, even inside the map.
    Drag(CellCentre(30), CellCentre(30));
    Release(c.Button, CellCentre(30), CellCentre(30));
    EXPECT_TRUE(before->CellStates == Map().CellStates) << MapToText(Map());
  }
}

TEST_F(EditorTest, StrokeEndsWhenAMoveReportsNoLeftButton) {
  Press(Qt::LeftButton, CellCentre(10), CellCentre(10));
  // A move without the left button means that the release was not seen, so the stroke ends there
  // and this position is not painted.
  HoverMove(CellCentre(12), CellCentre(10));
  EXPECT_FALSE(Editor().Session().Painting());
  EXPECT_EQ(Map().CellStates[12][10], csWall);
  // Holding the button again does not resume the stroke; it takes a new press.
  Drag(CellCentre(14), CellCentre(10));
  Release(Qt::LeftButton, CellCentre(14), CellCentre(10));
  EXPECT_EQ(Map().CellStates[14][10], csWall);
}

TEST_F(EditorTest, RightPressAndReleaseEndTheStroke) {
  Press(Qt::LeftButton, CellCentre(10), CellCentre(10));
  Press(Qt::RightButton, CellCentre(11), CellCentre(10));
  // The right press leaves the stroke running. It is the release of the right button that ends it,
  // although the left one is still down.
  EXPECT_TRUE(Editor().Session().Painting());
  Release(Qt::RightButton, CellCentre(11), CellCentre(10));
  EXPECT_FALSE(Editor().Session().Painting());
  Drag(CellCentre(14), CellCentre(10));
  Release(Qt::LeftButton, CellCentre(14), CellCentre(10));
  EXPECT_EQ(Map().CellStates[11][10], csWall);
  EXPECT_EQ(Map().CellStates[14][10], csWall);
}

TEST_F(EditorTest, BrushValueAndSizeComeFromThePanel) {
  // Free cells everywhere around the click make the painted walls stand out.
  SetMap(OpenInterior());
  Find<QRadioButton>(Editor(), "wallsButton")->click();
  auto* size = Find<QSpinBox>(Editor(), "brushSizeBox");
  size->setValue(3);
  Click(Qt::LeftButton, CellCentre(20), CellCentre(20));
  // Size 3 reaches one cell to either side of the centre, 19 to 21. The loop runs one cell
  // further, 18 to 22, so a brush that is too large fails as well.
  for (int x = 18; x <= 22; ++x) {
    for (int y = 18; y <= 22; ++y) {
      const bool inBrush = x >= 19 && x <= 21 && y >= 19 && y <= 21;
      EXPECT_EQ(Map().CellStates[x][y], inBrush ? csWall : csSpace) << x << "," << y;
    }
  }
}

TEST_F(EditorTest, BrushSizeKeepsTheLastValidNumber) {
  auto* size = Find<QSpinBox>(Editor(), "brushSizeBox");
  EXPECT_EQ(size->minimum(), 1);
  EXPECT_EQ(size->maximum(), 11);
  size->setFocus();
  QLineEdit* edit = size->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // Selecting the text makes the typed digit replace it. Appended to the initial 1, the 7 would
  // give 17, above the maximum of 11.
  edit->selectAll();
  QTest::keyClicks(size, "7");
  EXPECT_EQ(size->value(), 7);
  edit->selectAll();
  QTest::keyClicks(size, "x");
  QTest::keyClick(size, Qt::Key_Enter);
  EXPECT_EQ(size->value(), 7);
  edit->selectAll();
  // 0 is below the minimum; losing focus must bring back 7, not move to the nearest valid number.
  QTest::keyClicks(size, "0");
  size->clearFocus();
  EXPECT_EQ(size->value(), 7);
  // Stepping to 8 shows that the kept 7 is the real value and not just the displayed text.
  QTest::keyClick(size, Qt::Key_Up);
  EXPECT_EQ(size->value(), 8);
  size->setValue(11);
  // At the maximum a further step stays put and does not wrap to 1.
  QTest::keyClick(size, Qt::Key_Up);
  EXPECT_EQ(size->value(), 11);
}

TEST_F(EditorTest, NewMapClearsMapAndTarget) {
  SetMap(OpenInterior());
  SetTarget(100, 100);
  Find<QPushButton>(Editor(), "newMapButton")->click();
  EXPECT_EQ(Cell(30, 30), clGray);
  EXPECT_EQ(Map().CellStates[30][30], csWall);
  EXPECT_EQ(Map().TargetX, -1);
  // Five pixels up and left of the old target, where an arm of its cross would reach. Grey here
  // means that the picture was redrawn, not just the target reset.
  EXPECT_EQ(Pixel(16 + 100 - 5, 16 + 100 - 5), clGray);
}

}  // namespace
}  // namespace contournav::testing
