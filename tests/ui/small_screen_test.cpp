// A laptop's 1280 x 800 screen at scale factor 2 (640 x 400 logical pixels) or 1.5 (853 x 533):
// the window, the route player's dock and Help > Mouse and keys stay on the screen. The client
// area keeps its 800 x 590 client pixels and scrolls inside the window, so the map is never
// covered by the panel and every pixel of it can be brought into view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QDockWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "screen_checks.h"
#include "ui/dialogs.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

class SmallScreenTest : public MainWindowTest {
 protected:
  QRect Room() const { return frame_->screen()->availableGeometry(); }
  // The client area is whole and every part of it can be scrolled into view.
  void ExpectClientAreaWholeAndReachable() {
    EXPECT_EQ(editor_->size(), QSize(800, 590));
    QScrollArea* scroll = nullptr;
    for (QWidget* w = editor_->parentWidget(); w != nullptr && scroll == nullptr;
         w = w->parentWidget()) {
      scroll = qobject_cast<QScrollArea*>(w);
    }
    ASSERT_NE(scroll, nullptr) << "the client area does not scroll";
    const QSize view = scroll->viewport()->size();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), std::max(0, 800 - view.width()));
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), std::max(0, 590 - view.height()));
  }
};

TEST_F(SmallScreenTest, ScreenIsTheLaptopsAtTheScaleFactor) {
  const qreal ratio = frame_->devicePixelRatioF();
  EXPECT_TRUE(ratio == 2.0 || ratio == 1.5) << ratio;
  EXPECT_EQ(Room().width(), qRound(1280 / ratio));
}

TEST_F(SmallScreenTest, WindowFitsAndTheClientAreaScrolls) {
  EXPECT_TRUE(Room().contains(frame_->frameGeometry())) << Describe(frame_->frameGeometry());
  ExpectClientAreaWholeAndReachable();
}

TEST_F(SmallScreenTest, WindowAndThePlayerFitTogether) {
  for (int round = 0; round < 2; ++round) {  // opened, then opened again after a restart
    SCOPED_TRACE(round);
    if (round == 0) editor_->PlayerAction()->trigger();
    Settle();
    auto* dock = Find<QDockWidget>(*frame_, "PlayerDock");
    ASSERT_TRUE(dock->isVisible());
    EXPECT_TRUE(Room().contains(frame_->frameGeometry())) << Describe(frame_->frameGeometry());
    const QRect shown = dock->isFloating() ? dock->frameGeometry()
                                           : QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size());
    EXPECT_TRUE(Room().contains(shown)) << Describe(shown);
    ExpectClientAreaWholeAndReachable();
    ASSERT_TRUE(Close());
    NewWindow();
  }
}

// The help is longer than the screen is high: its box fits the screen and its text scrolls.
TEST_F(SmallScreenTest, HelpFitsTheScreenAndScrolls) {
  Action("MouseAndKeysAction")->trigger();
  ASSERT_EQ(Dialogs().Count("inform"), 1);
  const auto& help = Dialogs().Boxes.back();
  const std::unique_ptr<QDialog> box = CreateInformBox(frame_.get(), help.Text, help.Caption);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  EXPECT_TRUE(Room().contains(box->frameGeometry())) << Describe(box->frameGeometry());
  EXPECT_EQ(box->windowTitle(), help.Caption);
  EXPECT_EQ(box->findChildren<QAbstractButton*>().size(), 1);
  auto* text = box->findChild<QAbstractScrollArea*>();
  ASSERT_NE(text, nullptr) << "the help does not scroll";
  EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(Room().contains(QRect(text->mapToGlobal(QPoint(0, 0)), text->size())));
}

}  // namespace
}  // namespace contournav::testing
