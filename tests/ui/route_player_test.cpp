// The route player in the window: opened and closed, stepped, scrubbed, played on a test clock
// and driven by its keys; closing it leaves the window's image as the walk left it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>

#include "canvas/raster_canvas.h"
#include "editor_fixture.h"
#include "nav/bug_walk.h"
#include "nav/fixtures/cycling_map.h"
#include "phrases/bug_phrases.h"
#include "session/client_area.h"
#include "session/race.h"
#include "session/route_player.h"
#include "support/raster_compare.h"
#include "ui/document_commands.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/race_panel.h"
#include "ui/route_player_panel.h"
#include "ui/zoom_scrubber.h"

namespace contournav::testing {
namespace {

class RoutePlayerEditorTest : public EditorTest {
 protected:
  // Move mode on the looping fixture with its target set, the report box off.
  void SetUp() override {
    EditorTest::SetUp();
    auto map = CyclingMap();
    ASSERT_NO_FATAL_FAILURE(EnterMoveMode(*map));
    Session().SetShowReport(false);
    Click(Qt::RightButton, MapOrigin + kCyclingTargetX, MapOrigin + kCyclingTargetY);
  }

  void Walk() { Click(Qt::LeftButton, MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY); }
  RoutePlayerPanel& Panel() { return *Editor().PlayerPanel(); }
  const RoutePlayer& Player() { return Session().Player(); }
  const RasterCanvas& Shown() { return Editor().View()->Raster(); }
};

TEST_F(RoutePlayerEditorTest, ClosedByDefaultAndToggledByItsAction) {
  EXPECT_FALSE(Session().PlayerOpen());
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_FALSE(Editor().PlayerAction()->isChecked());
  EXPECT_EQ(Editor().PlayerAction()->shortcut(), QKeySequence(Qt::Key_F6));
  Editor().PlayerAction()->trigger();
  EXPECT_TRUE(Session().PlayerOpen());
  EXPECT_TRUE(Panel().isVisible());
  Panel().close();  // the panel's own close button
  EXPECT_FALSE(Session().PlayerOpen());
  EXPECT_FALSE(Editor().PlayerAction()->isChecked());
}

// The map always shows the session's one picture, on which the player plays the walk.
TEST_F(RoutePlayerEditorTest, AWalkLoadsAndTheMapShowsItPlayed) {
  Editor().SetPlayerOpen(true);
  Walk();
  ASSERT_TRUE(Player().Loaded());
  EXPECT_EQ(&Shown(), &Editor().Raster());
  EXPECT_EQ(Panel().Scrubber()->maximum(), kRouteStepLimit);
  EXPECT_EQ(Panel().StepLabel()->text(), QStringLiteral("Шаг 0 из 65535, место (67, 418)."));
  EXPECT_FALSE(Panel().DecisionLabel()->text().isEmpty());
  EXPECT_TRUE(Panel().LoopLabel()->text().startsWith(QStringLiteral("С шага ")));
  EXPECT_FALSE(Panel().ShortestLabel()->isVisible());
  // A right click redraws the map: the player empties and the map shows the retained image.
  Click(Qt::RightButton, 300, 300);
  EXPECT_FALSE(Player().Loaded());
  EXPECT_EQ(&Shown(), &Editor().Raster());
}

TEST_F(RoutePlayerEditorTest, OpeningAfterAWalkLoadsThatWalk) {
  Walk();
  EXPECT_FALSE(Player().Loaded());
  Editor().PlayerAction()->trigger();
  ASSERT_TRUE(Player().Loaded());
  EXPECT_EQ(Player().Trace().Start().X, kCyclingStartX);
  EXPECT_EQ(
      Panel().StepLabel()->text(),
      QStringLiteral("Шаг 0 из 65535, место (%1, %2).").arg(kCyclingStartX).arg(kCyclingStartY));
}

TEST_F(RoutePlayerEditorTest, StepsSeeksAndJumpsByKeysButtonsAndScrubber) {
  Editor().SetPlayerOpen(true);
  Walk();
  QTest::keyClick(&Panel(), Qt::Key_Right);
  EXPECT_EQ(Player().Step(), 1);
  QTest::keyClick(&Panel(), Qt::Key_End);
  EXPECT_EQ(Player().Step(), kRouteStepLimit);
  EXPECT_TRUE(
      Panel().StepLabel()->text().startsWith(QStringLiteral("Шаг 65535 из 65535, место (")));
  QTest::keyClick(&Panel(), Qt::Key_Left);
  EXPECT_EQ(Player().Step(), kRouteStepLimit - 1);
  QTest::keyClick(&Panel(), Qt::Key_Home);
  EXPECT_EQ(Player().Step(), 0);
  QTest::keyClick(&Panel(), Qt::Key_PageDown);
  const int32_t change = Player().Step();
  EXPECT_GT(change, 0);
  EXPECT_NE(Player().Trace().DecisionAt(change).Kind, Player().Trace().DecisionAt(0).Kind);
  QTest::keyClick(&Panel(), Qt::Key_PageUp);
  EXPECT_EQ(Player().Step(), 0);
  // Keys pressed on the map reach the player too.
  QTest::keyClick(View(), Qt::Key_PageDown);
  EXPECT_EQ(Player().Step(), change);

  Panel().Scrubber()->setValue(500);
  EXPECT_EQ(Player().Step(), 500);
  EXPECT_TRUE(Panel().StepLabel()->text().startsWith(QStringLiteral("Шаг 500 из 65535, место (")));
  Panel().LoopButton()->click();
  ASSERT_TRUE(Player().Trace().Loop().has_value());
  EXPECT_EQ(Player().Step(), Player().Trace().Loop()->Start);
  EXPECT_EQ(Panel().Scrubber()->value(), Player().Step());
}

TEST_F(RoutePlayerEditorTest, PlaysOnATestClockAtTheChosenSpeed) {
  Editor().SetPlayerOpen(true);
  Walk();
  int64_t now = 0;
  Panel().SetClock([&now] { return now; });
  Panel().SpeedSlider()->setValue(300);  // 1,000 steps a second
  EXPECT_DOUBLE_EQ(Player().Speed(), 1000.0);
  QTest::keyClick(&Panel(), Qt::Key_Space);
  EXPECT_TRUE(Player().Playing());
  now += 50'000;  // 50 ms
  Panel().Tick();
  EXPECT_EQ(Player().Step(), 50);
  EXPECT_EQ(Panel().Scrubber()->value(), 50);
  QTest::keyClick(&Panel(), Qt::Key_Space);
  EXPECT_FALSE(Player().Playing());
  now += 50'000;
  Panel().Tick();
  EXPECT_EQ(Player().Step(), 50);
  Panel().SpeedSlider()->setValue(0);
  EXPECT_DOUBLE_EQ(Player().Speed(), 1.0);
  Panel().SpeedSlider()->setValue(RoutePlayerPanel::kSpeedSliderMax);
  EXPECT_DOUBLE_EQ(Player().Speed(), 10'000.0);
}

TEST_F(RoutePlayerEditorTest, ClosingLeavesTheImageByteForByte) {
  Walk();  // the player closed: today's picture
  const RasterCanvas closed = Editor().Raster();
  Editor().SetPlayerOpen(true);
  Session().SetShowReport(false);
  Walk();
  ASSERT_TRUE(Player().Loaded());
  Panel().Scrubber()->setValue(777);
  ASSERT_NE(CompareRasters(Shown(), closed, "player-shown"), "");
  Editor().SetPlayerOpen(false);
  EXPECT_EQ(&Shown(), &Editor().Raster());
  EXPECT_EQ(CompareRasters(Editor().Raster(), closed, "player-closed"), "");
}

// In the frame the panel lives in a dock on the right, opened from the View menu (and F6), closed
// by default; the client area keeps its size and closing the dock closes the player.
TEST(RoutePlayerDockTest, OpensFromTheViewMenuBesideTheClientArea) {
  auto* client = new RecordingEditor(/*inFrame=*/true);
  MainWindow frame(client);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  auto* dock = frame.findChild<QDockWidget*>(QStringLiteral("PlayerDock"));
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->widget(), client->PlayerPanel());
  EXPECT_FALSE(dock->isVisible());
  EXPECT_TRUE(frame.ViewMenu()->actions().contains(client->PlayerAction()));
  client->PlayerAction()->trigger();
  EXPECT_TRUE(client->Session().PlayerOpen());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame.width() >= 800 + RoutePlayerPanel::kWidth; }));
  QTest::qWait(50);
  EXPECT_TRUE(dock->isVisible());
  EXPECT_EQ(frame.dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_EQ(client->size(), QSize(800, 590));
  dock->close();
  EXPECT_FALSE(client->Session().PlayerOpen());
  EXPECT_FALSE(client->PlayerAction()->isChecked());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame.width() == 800; }));
  EXPECT_EQ(client->size(), QSize(800, 590));
}

// The dock keeps its width whatever it says: a walk loaded, the longest sentence of its first
// 600 steps, and English neither widen the window nor move or squeeze the client area.
TEST(RoutePlayerDockTest, KeepsItsWidthWhateverItSays) {
  auto* client = new RecordingEditor(/*inFrame=*/true);
  MainWindow frame(client);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  ASSERT_TRUE(frame.Commands().ReplaceMap(*CyclingMap()));
  frame.findChild<QRadioButton*>(QStringLiteral("moveModeButton"))->click();
  ASSERT_FALSE(client->Session().DrawMode());
  client->Session().SetShowReport(false);
  client->PlayerAction()->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame.width() >= 800 + RoutePlayerPanel::kWidth; }));
  QTest::qWait(50);
  auto* dock = frame.findChild<QDockWidget*>(QStringLiteral("PlayerDock"));
  const int dockWidth = dock->width();
  const int frameWidth = frame.width();
  const QPoint clientAt = client->mapTo(&frame, QPoint(0, 0));
  const auto expectUnmoved = [&](const char* when) {
    SCOPED_TRACE(when);
    QTest::qWait(50);
    EXPECT_EQ(dock->width(), dockWidth);
    EXPECT_EQ(frame.width(), frameWidth);
    EXPECT_EQ(client->mapTo(&frame, QPoint(0, 0)), clientAt);
    EXPECT_EQ(client->size(), QSize(800, 590));
  };

  client->ClientMouseDown(Qt::RightButton, MapOrigin + kCyclingTargetX,
                          MapOrigin + kCyclingTargetY);
  client->ClientMouseDown(Qt::LeftButton, MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY);
  RoutePlayerPanel& panel = *client->PlayerPanel();
  ASSERT_TRUE(client->Session().Player().Loaded());
  panel.ShortestBox()->click();
  expectUnmoved("walk loaded");
  int longest = 0;
  int longestLength = 0;
  for (int n = 0; n < 600; ++n) {
    panel.Scrubber()->setValue(n);
    if (panel.DecisionLabel()->text().size() > longestLength) {
      longestLength = static_cast<int>(panel.DecisionLabel()->text().size());
      longest = n;
    }
  }
  panel.Scrubber()->setValue(longest);
  expectUnmoved("the longest sentence");
  InstallLanguage(kEnglish);
  expectUnmoved("in English");
  QTest::keyClick(&panel, Qt::Key_PageDown);
  expectUnmoved("a page down in English");
  InstallLanguage(kRussian);
}

// A walk from inside a wall has nothing to play: the panel says where the start is, in place of
// "step 0 of 0" and a blind decision, and its controls stay disabled; a walk from free space
// plays.
TEST_F(RoutePlayerEditorTest, StartInsideAWallIsSaidAndDisablesTheControls) {
  const struct {
    const char* Name;
    int X;  // [Units: client px]
    int Y;
    bool Playable;
    const char* StepText;
  } cases[] = {
      {"OuterRing", MapOrigin + 2, MapOrigin + 2, false,
       "Старт (2, 2) в стене: из стены дорога не начинается. Поставьте старт на свободное место."},
      {"FreeSpace", MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY, true, "Шаг 0 из "},
  };
  Editor().SetPlayerOpen(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Click(Qt::LeftButton, c.X, c.Y);
    ASSERT_TRUE(Player().Loaded());
    EXPECT_EQ(Player().StartsInWall(), !c.Playable);
    EXPECT_TRUE(Panel().StepLabel()->text().startsWith(QString::fromUtf8(c.StepText)))
        << Panel().StepLabel()->text().toStdString();
    EXPECT_EQ(Panel().PlayButton()->isEnabled(), c.Playable);
    EXPECT_EQ(Panel().Scrubber()->isEnabled(), c.Playable);
    EXPECT_EQ(Panel().ShortestBox()->isEnabled(), c.Playable);
    EXPECT_EQ(Panel().DecisionLabel()->text().isEmpty(), !c.Playable);
  }
}

// The zoomed scrubber: on the longest walk one of its pixels is at most two steps, its handle is
// the player's step, it moves the player one step at a time and follows a jump of the full one.
TEST_F(RoutePlayerEditorTest, ZoomedScrubberIsAFewStepsAPixel) {
  Editor().SetPlayerOpen(true);
  Walk();
  ASSERT_EQ(Player().LastStep(), kRouteStepLimit);
  ZoomScrubber& zoom = *Panel().Zoom();
  ASSERT_GT(zoom.width(), 0);
  const struct {
    const char* Name;
    std::function<void()> Move;
    int32_t Step;
  } cases[] = {
      {"Start", [] {}, 0},
      {"FullScrubberJump", [&] { Panel().Scrubber()->setValue(40000); }, 40000},
      {"ZoomOneStepOn", [&] { zoom.setValue(zoom.value() + 1); }, 40001},
      {"ZoomKeyBack", [&] { QTest::keyClick(&zoom, Qt::Key_Left); }, 40000},
      {"ZoomToItsEnd", [&] { zoom.setValue(zoom.maximum()); }, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Move();
    if (c.Step >= 0) {
      EXPECT_EQ(Player().Step(), c.Step);
    }
    EXPECT_EQ(zoom.value(), Player().Step());
    EXPECT_LE(zoom.minimum(), Player().Step());
    EXPECT_GE(zoom.maximum(), Player().Step());
    EXPECT_LE(zoom.maximum() - zoom.minimum(), kStepsPerPixel * zoom.width());
    EXPECT_GT(zoom.maximum() - zoom.minimum(), 0);
  }
}

// A race: the rival chosen in the panel's list or with R, its lines in the panel, and the map
// showing the session's picture with the rival's trail.
TEST_F(RoutePlayerEditorTest, TheListAndTheKeyChooseTheRivalThatRacesTheWalk) {
  Editor().SetPlayerOpen(true);
  RacePanel& race = *Panel().Race();
  EXPECT_EQ(race.RivalBox()->count(), 4);
  EXPECT_EQ(race.RivalBox()->currentIndex(), 0);
  Walk();
  EXPECT_FALSE(Session().PlayerRace().Running());
  EXPECT_TRUE(race.RaceLabel()->isHidden());

  struct Case {
    const char* How;
    Walker Rival;
  };
  for (const Case& c :
       {Case{"list", Walker::Bug1}, Case{"key", Walker::Bug2}, Case{"key", Walker::Contour}}) {
    SCOPED_TRACE(::testing::Message() << c.How << ' ' << static_cast<int>(c.Rival));
    if (c.How[0] == 'l') {
      race.RivalBox()->activated(static_cast<int>(c.Rival));
    } else {
      QTest::keyClick(&Panel(), Qt::Key_R);
    }
    EXPECT_EQ(Session().PlayerRival(), c.Rival);
    EXPECT_EQ(race.RivalBox()->currentIndex(), static_cast<int>(c.Rival));
    const bool racing = c.Rival != Walker::Contour;
    EXPECT_EQ(Session().PlayerRace().Running(), racing);
    EXPECT_EQ(race.RaceLabel()->isHidden(), !racing);
    if (racing) {
      EXPECT_TRUE(race.RaceLabel()->text().startsWith(QStringLiteral("ContourNav: шагов 65535")))
          << race.RaceLabel()->text().toStdString();
    }
    // The view shows the session's picture, the race's trail included.
    ASSERT_EQ(CompareRasters(Shown(), Session().Image(), "race-window"), "");
  }
}

// What is walked, chosen in the panel's list: a Bug walker's steps, its decision in the panel and
// its trail in the view; ContourNav's walk again when chosen back.
TEST_F(RoutePlayerEditorTest, TheListChoosesWhatIsWalked) {
  Editor().SetPlayerOpen(true);
  RacePanel& race = *Panel().Race();
  ASSERT_EQ(race.WalkedBox()->count(), 4);
  EXPECT_EQ(race.WalkedBox()->currentIndex(), 0);
  Walk();
  const int32_t walkSteps = Player().Trace().Steps();
  for (const Walker walked : {Walker::Bug1, Walker::Bug2, Walker::Contour}) {
    SCOPED_TRACE(static_cast<int>(walked));
    race.WalkedBox()->activated(static_cast<int>(walked));
    EXPECT_EQ(Session().PlayerWalked(), walked);
    EXPECT_EQ(race.WalkedBox()->currentIndex(), static_cast<int>(walked));
    const bool alone = walked != Walker::Contour;
    EXPECT_EQ(Session().PlayerRace().Alone(), alone);
    EXPECT_EQ(race.RivalBox()->isEnabled(), !alone);
    if (alone) {
      EXPECT_EQ(Player().LastStep(), Session().PlayerRace().Walk().Steps());
      EXPECT_TRUE(
          Panel().DecisionLabel()->text().startsWith(QString::fromLatin1(WalkerName(walked))))
          << Panel().DecisionLabel()->text().toStdString();
    } else {
      EXPECT_EQ(Player().LastStep(), walkSteps);
    }
    Panel().Scrubber()->setValue(5);
    ASSERT_EQ(CompareRasters(Shown(), Session().Image(), "walked-window"), "");
  }
}

}  // namespace
}  // namespace contournav::testing
