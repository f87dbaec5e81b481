// What the window makes of its kept geometry and open panels: crafted or stale values open a whole
// window on the screen with the whole client area in view, and a restart gives back the place,
// the client area and the dock beside it exactly as they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QDockWidget>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <climits>

#include "screen_checks.h"
#include "ui/settings_keys.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

class WindowSettingsTest : public MainWindowTest {
 protected:
  QDockWidget* PlayerDock() { return Find<QDockWidget>(*frame_, "PlayerDock"); }
  QRect Room() const { return frame_->screen()->availableGeometry(); }

  // The window and its open dock lie on the screen, and the whole client area, 800 x 590 at
  // least, is in view, beside the dock.
  void ExpectWholeWindowOnTheScreen() {
    EXPECT_TRUE(Room().contains(frame_->frameGeometry())) << Describe(frame_->frameGeometry());
    EXPECT_GE(editor_->width(), 800);
    EXPECT_GE(editor_->height(), 590);
    EXPECT_EQ(InView(*editor_), editor_->rect());
    if (!PlayerDock()->isVisible()) return;
    const QRect dock(PlayerDock()->mapToGlobal(QPoint(0, 0)), PlayerDock()->size());
    const QRect client(editor_->mapToGlobal(QPoint(0, 0)), editor_->size());
    EXPECT_TRUE(Room().contains(dock)) << Describe(dock);
    EXPECT_FALSE(dock.intersects(client)) << Describe(dock) << " over " << Describe(client);
  }
  // The part of `widget` that its parents leave in view [Units: px, the widget's own].
  static QRect InView(const QWidget& widget) {
    QRect shown = widget.rect();
    for (const QWidget* a = widget.parentWidget(); a != nullptr; a = a->parentWidget()) {
      shown &= QRect(widget.mapFrom(a, QPoint(0, 0)), a->size());
    }
    return shown;
  }
};

TEST_F(WindowSettingsTest, CraftedGeometryOpensAWholeWindowOnTheScreen) {
  struct Case {
    const char* Name;
    QVariant Geometry;
    QVariant OpenPanels;
    QVariant FrameMargins = {};
    int ClientTop = 0;  // the least client top below the screen's top [Units: px]
  };
  const QStringList player{QStringLiteral("PlayerDock")};
  const Case cases[] = {
      {"size near INT_MAX", QRect(0, 0, INT_MAX - 1, INT_MAX - 1), {}},
      {"corner at INT_MAX",
       QRect(QPoint(INT_MAX - 100, INT_MAX - 100), QPoint(INT_MAX, INT_MAX)),
       {}},
      {"whole int range", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), {}},
      {"larger than any screen", QRect(0, 0, 100000, 80000), {}},
      {"far off the screen", QRect(-30000, -20000, 800, 590), {}},
      {"above the top edge", QRect(300, -13, 800, 590), {}},
      // Until the window system tells it, the frame last seen stands in for the real one.
      {"at the top edge, a tall frame kept",
       QRect(300, 0, 800, 590),
       {},
       QVariantList{4, 40, 4, 4},
       40},
      {"frame near INT_MAX", QRect(300, 0, 800, 590), {}, QVariantList{INT_MAX, INT_MAX, 0, -1}},
      {"frame of garbage", QRect(300, 0, 800, 590), {}, QByteArray("\xff\xfe", 2)},
      {"tiny width", QRect(100, 50, 10, 10), {}},
      {"player open", QRect(100, 50, 800, 590), player},
      {"player open, wide window", QRect(0, 0, 1270, 1000), player},
      {"player open, INT_MAX size", QRect(0, 0, INT_MAX - 1, INT_MAX - 1), player},
      {"garbage bytes", QByteArray("\xff\x00\x13garbage", 10), QByteArray("\x01\xfe\x00", 3)},
      {"a number", 12345, QStringLiteral("PlayerDock;MainWindow")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    frame_.reset();
    OpenSettings()->setValue(kGeometryKey, c.Geometry);
    OpenSettings()->setValue(kOpenPanelsKey, c.OpenPanels);
    OpenSettings()->setValue(kFrameMarginsKey, c.FrameMargins);
    NewWindow();
    Settle();
    ExpectWholeWindowOnTheScreen();
    EXPECT_EQ(PlayerDock()->isVisible(), c.OpenPanels == QVariant(player));
    EXPECT_GE(frame_->geometry().top(), Room().top() + c.ClientTop);
  }
}

// Closed and opened again three times, with and without the player beside the map, at the
// screen's top-left corner and elsewhere: the same place, the same client area, the same dock.
TEST_F(WindowSettingsTest, RestartsGiveBackThePlaceTheClientAreaAndTheDock) {
  struct Case {
    const char* Name;
    bool Player;
    bool AtCorner;  // the frame's top-left at the screen's
  };
  for (const Case& c :
       {Case{"player closed", false, false}, Case{"player open", true, false},
        Case{"at the corner", false, true}, Case{"player at the corner", true, true}}) {
    SCOPED_TRACE(c.Name);
    if (c.Player) editor_->PlayerAction()->trigger();
    Settle();
    if (c.AtCorner) frame_->move(Room().topLeft());
    Settle();
    ExpectWholeWindowOnTheScreen();
    const QRect frameBefore = frame_->frameGeometry();
    const int dockWidth = PlayerDock()->width();
    for (int restart = 1; restart <= 3; ++restart) {
      SCOPED_TRACE(restart);
      ASSERT_TRUE(Close());
      NewWindow();
      Settle();
      EXPECT_EQ(PlayerDock()->isVisible(), c.Player);
      EXPECT_EQ(frame_->frameGeometry(), frameBefore) << Describe(frame_->frameGeometry());
      EXPECT_EQ(editor_->size(), QSize(800, 590));
      if (c.Player) {
        EXPECT_EQ(PlayerDock()->width(), dockWidth);
      }
      ExpectWholeWindowOnTheScreen();
    }
    if (c.Player) editor_->PlayerAction()->trigger();
    Settle();
  }
}

// However small the user makes the window, the map and the panel stay whole.
TEST_F(WindowSettingsTest, ResizingNeverSqueezesTheClientArea) {
  for (const bool player : {false, true}) {
    SCOPED_TRACE(player ? "player open" : "player closed");
    if (player) editor_->PlayerAction()->trigger();
    Settle();
    frame_->resize(300, 200);
    Settle();
    ExpectWholeWindowOnTheScreen();
  }
}

}  // namespace
}  // namespace contournav::testing
