// The window by keyboard alone: Tab to the map, paint a wall with the cursor, enter move mode,
// set the target, walk, open the player, step and close it; at every stage the same picture, byte
// for byte, and the same words as the same scenario by mouse. And the player's panel: a focused
// slider keeps its own keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

#include "session/map_cursor.h"
#include "session/route_player.h"
#include "support/ascii_map.h"
#include "ui/route_player_panel.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

class KeyboardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    ASSERT_EQ(editor_->Session().ReplaceMap(OpenInterior()), LoadResult::Loaded);
  }

  // A key pressed and released where the keyboard focus is, as the window system delivers it.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  static void KeyDown(Qt::Key key) { QTest::keyPress(QApplication::focusWidget(), key); }
  static void KeyUp(Qt::Key key) { QTest::keyRelease(QApplication::focusWidget(), key); }
  // Tab until `target` has the focus; fails when Tab never reaches it.
  static void TabTo(QWidget* target) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target);
  }
  void TabTo(const char* name) { TabTo(Find<QWidget>(*editor_, name)); }
  void TabToMap() { TabTo(editor_->View()); }
  // Move mode by a click on "Ходим", the target set by a right click.
  void ClickMoveMode() {
    auto* move = Find<QRadioButton>(*editor_, "moveModeButton");
    QTest::mouseClick(move, Qt::LeftButton, Qt::NoModifier, QPoint(6, move->height() / 2));
    ASSERT_FALSE(editor_->Session().DrawMode());
    QTest::mouseClick(editor_->View(), Qt::RightButton, Qt::NoModifier,
                      QPoint(CellCentre(50), CellCentre(20)));
  }
  // What the user sees at a stage: the picture and every message so far.
  std::vector<TColor> Picture() const { return editor_->Raster().Pixels(); }
  QStringList Messages() const {
    QStringList texts;
    for (const auto& m : editor_->Script.Messages) texts << m.Caption + QLatin1Char('|') + m.Text;
    return texts;
  }
};

// The cells of the scenario: a wall from the outer ring along row 30, the target and the start.
constexpr int kWallRow = 30;
constexpr int kWallEnd = 12;
constexpr int kTargetX = 50, kTargetY = 20;
constexpr int kStartX = 10, kStartY = 50;

struct Stages {
  std::vector<std::vector<TColor>> Pictures;
  QStringList Messages;
  int PlayerStep = -1;
};

TEST_F(KeyboardTest, KeyboardAloneGivesTheMouseScenariosPictures) {
  Stages byKeys;
  auto keep = [&] { byKeys.Pictures.push_back(Picture()); };
  TabTo("wallsButton");
  Key(Qt::Key_Space);
  ASSERT_TRUE(Find<QRadioButton>(*editor_, "wallsButton")->isChecked());
  TabToMap();
  EXPECT_TRUE(editor_->View()->CursorShown());
  // The cursor starts in the middle: to the start of the wall, then paint with Space held.
  for (int i = MapCursor::kStartCell; i > 0; --i) Key(Qt::Key_Left);
  for (int i = MapCursor::kStartCell; i > kWallRow; --i) Key(Qt::Key_Up);
  KeyDown(Qt::Key_Space);
  for (int i = 0; i < kWallEnd; ++i) Key(Qt::Key_Right);
  KeyUp(Qt::Key_Space);
  Key(Qt::Key_Right);  // released: no more paint
  keep();
  // Tab stops at the checked one of the two mode buttons; an arrow checks the other.
  TabTo("drawModeButton");
  Key(Qt::Key_Down);
  ASSERT_FALSE(editor_->Session().DrawMode());
  TabToMap();
  for (int i = kWallEnd + 1; i < kTargetX; ++i) Key(Qt::Key_Right);
  for (int i = kWallRow; i > kTargetY; --i) Key(Qt::Key_Up);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  keep();
  for (int i = kTargetX; i > kStartX; --i) Key(Qt::Key_Left);
  for (int i = kTargetY; i < kStartY; ++i) Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  keep();
  Key(Qt::Key_F6);
  ASSERT_TRUE(editor_->Session().PlayerOpen());
  ASSERT_TRUE(editor_->Session().Player().Loaded());
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  byKeys.PlayerStep = editor_->Session().Player().Step();
  keep();
  Key(Qt::Key_F6);
  ASSERT_FALSE(editor_->Session().PlayerOpen());
  keep();
  byKeys.Messages = Messages();

  // The same by mouse in a new window.
  NewWindow();
  ASSERT_EQ(editor_->Session().ReplaceMap(OpenInterior()), LoadResult::Loaded);
  Stages byMouse;
  auto keepMouse = [&] { byMouse.Pictures.push_back(Picture()); };
  QWidget* view = editor_->View();
  auto* walls = Find<QRadioButton>(*editor_, "wallsButton");
  QTest::mouseClick(walls, Qt::LeftButton, Qt::NoModifier, QPoint(6, walls->height() / 2));
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier,
                    QPoint(CellCentre(0), CellCentre(kWallRow)));
  for (int x = 1; x <= kWallEnd; ++x) {
    QTest::mouseMove(view, QPoint(CellCentre(x), CellCentre(kWallRow)));
  }
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier,
                      QPoint(CellCentre(kWallEnd), CellCentre(kWallRow)));
  keepMouse();
  auto* move = Find<QRadioButton>(*editor_, "moveModeButton");
  QTest::mouseClick(move, Qt::LeftButton, Qt::NoModifier, QPoint(6, move->height() / 2));
  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier,
                    QPoint(CellCentre(kTargetX), CellCentre(kTargetY)));
  keepMouse();
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                    QPoint(CellCentre(kStartX), CellCentre(kStartY)));
  keepMouse();
  editor_->PlayerAction()->trigger();
  auto* next = Find<QWidget>(*editor_->PlayerPanel(), "PlayerNext");
  QTest::mouseClick(next, Qt::LeftButton);
  QTest::mouseClick(next, Qt::LeftButton);
  byMouse.PlayerStep = editor_->Session().Player().Step();
  keepMouse();
  editor_->PlayerAction()->trigger();
  keepMouse();
  byMouse.Messages = Messages();

  EXPECT_EQ(byKeys.PlayerStep, 2);
  EXPECT_EQ(byKeys.PlayerStep, byMouse.PlayerStep);
  EXPECT_EQ(byKeys.Messages, byMouse.Messages);
  ASSERT_EQ(byKeys.Pictures.size(), byMouse.Pictures.size());
  for (std::size_t i = 0; i < byKeys.Pictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(byKeys.Pictures[i] == byMouse.Pictures[i]);
  }
  EXPECT_FALSE(byKeys.Pictures[0] == byKeys.Pictures[1]);
}

// Keys pressed on a focused control of the player's panel: a slider takes its own keys, the
// buttons leave the player's keys to the panel.
struct PanelKeyCase {
  const char* Name;
  const char* Control;
  Qt::Key Key;
  int PlayerStep;    // after the key
  bool SliderMoved;  // the speed slider's value changed
};

TEST_F(KeyboardTest, FocusedPlayerControlsKeepTheirKeys) {
  const PanelKeyCase cases[] = {
      {"SpeedSliderTakesRight", "PlayerSpeed", Qt::Key_Right, 0, true},
      {"SpeedSliderTakesEnd", "PlayerSpeed", Qt::Key_End, 0, true},
      {"ScrubberTakesRightAsAStep", "PlayerScrubber", Qt::Key_Right, 1, false},
      {"AButtonLeavesRightToThePlayer", "PlayerFirst", Qt::Key_Right, 1, false},
  };
  ASSERT_NO_FATAL_FAILURE(ClickMoveMode());
  editor_->PlayerAction()->trigger();
  for (const PanelKeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QTest::mouseClick(editor_->View(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(CellCentre(10), CellCentre(50)));
    ASSERT_TRUE(editor_->Session().Player().Loaded());
    QSlider* speed = editor_->PlayerPanel()->SpeedSlider();
    const int speedBefore = speed->value();
    auto* control = Find<QWidget>(*editor_->PlayerPanel(), c.Control);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);
    Key(c.Key);
    EXPECT_EQ(editor_->Session().Player().Step(), c.PlayerStep);
    EXPECT_EQ(speed->value() != speedBefore, c.SliderMoved);
  }
}

// The menus' keys: New, Help and the numbered recent files, "&" in a name kept as itself.
TEST_F(KeyboardTest, MenuKeys) {
  EXPECT_EQ(Action("NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(Action("MouseAndKeysAction")->shortcut(), QKeySequence(Qt::Key_F1));
  Key(Qt::Key_F1);
  ASSERT_FALSE(Dialogs().Boxes.empty());
  EXPECT_EQ(Dialogs().Boxes.back().Kind, QStringLiteral("inform"));
  EXPECT_TRUE(Dialogs().Boxes.back().Text.contains(QStringLiteral("Shift+Enter")));
  const struct {
    int Index;
    const char* Label;
    const char* Shown;
  } entries[] = {
      {0, "room.dat", "&1 room.dat"},
      {8, "a.dat", "&9 a.dat"},
      {9, "b.dat", "1&0 b.dat"},
      {1, "R&D.dat", "&2 R&&D.dat"},
  };
  for (const auto& e : entries) {
    EXPECT_EQ(RecentFiles::MenuText(e.Index, QString::fromUtf8(e.Label)),
              QString::fromUtf8(e.Shown));
  }
}

// The first steps: shown through the dialogs on the first start only, remembered in the settings,
// and again from Help, in either language.
TEST_F(KeyboardTest, FirstStepsOnTheFirstStartAndFromHelp) {
  const struct {
    const char* Action;  // a language action triggered first, or nullptr
    const char* Caption;
    const char* Step;  // a word of the steps
  } languages[] = {{nullptr, "Первые шаги", "Ходим"}, {"EnglishAction", "First steps", "Move"}};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.Caption);
    OpenSettings()->remove(kFirstStepsShownKey);
    if (language.Action != nullptr) Action(language.Action)->trigger();
    Dialogs().Boxes.clear();
    frame_->ShowFirstStepsOnFirstStart();
    ASSERT_EQ(Dialogs().Boxes.size(), 1u);
    EXPECT_EQ(Dialogs().Boxes[0].Kind, QStringLiteral("inform"));
    EXPECT_EQ(Dialogs().Boxes[0].Caption, QString::fromUtf8(language.Caption));
    EXPECT_TRUE(Dialogs().Boxes[0].Text.contains(QString::fromUtf8(language.Step)));
    EXPECT_EQ(Dialogs().Boxes[0].Text.count(QStringLiteral("<li>")), 4);
    // Remembered: the next start shows nothing; Help shows them again.
    NewWindow();
    frame_->ShowFirstStepsOnFirstStart();
    EXPECT_TRUE(Dialogs().Boxes.empty());
    Action("FirstStepsAction")->trigger();
    ASSERT_EQ(Dialogs().Boxes.size(), 1u);
    EXPECT_EQ(Dialogs().Boxes[0].Caption, QString::fromUtf8(language.Caption));
  }
  Action("RussianAction")->trigger();
}

}  // namespace
}  // namespace contournav::testing
