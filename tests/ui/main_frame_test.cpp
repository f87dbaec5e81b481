// The main window frame around the client area: menus, and the client area's exact size and place.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "recording_form.h"
#include "ui/main_frame.h"

namespace contournav::testing {
namespace {

// Puts a RecordingForm in a shown MainFrame and checks that the frame fits itself around the form,
// never the reverse. SetUp waits for exposure because sizes and positions are settled only once
// the window is on screen.
class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client_ = new RecordingForm;
    frame_ = std::make_unique<MainFrame>(client_);
    frame_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
  }

  // Not deleted here: as the frame's central widget it is owned by frame_ and dies with it.
  RecordingForm* client_ = nullptr;
  std::unique_ptr<MainFrame> frame_;
};

TEST_F(MainFrameTest, ClientAreaKeepsItsSizeBelowTheMenuBar) {
  EXPECT_EQ(&frame_->Client(), client_);
  EXPECT_EQ(frame_->centralWidget(), client_);
  EXPECT_EQ(client_->size(), QSize(800, 590));
  EXPECT_EQ(client_->pos(), QPoint(0, frame_->menuBar()->height()));
  EXPECT_EQ(frame_->windowTitle(), client_->windowTitle());
  // Flush with the right edge: 672 + 128 = 800, over the full height of 590.
  EXPECT_EQ(Find<QWidget>(*frame_, "GB_Tools")->geometry(), QRect(672, 0, 128, 590));
  QStringList menus;
  for (QAction* action : frame_->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{QStringLiteral("&Файл"), QStringLiteral("&Правка"),
                                QStringLiteral("&Вид"), QStringLiteral("&Справка")}));
}

TEST_F(MainFrameTest, DockBesideTheClientAreaWidensTheWindow) {
  auto* dock = new QDockWidget(QStringLiteral("Panel"));
  dock->setWidget(new QWidget);
  dock->widget()->setMinimumWidth(150);
  // Hidden first, so that the first trigger of the toggle shows the dock and the second hides it.
  dock->hide();
  frame_->AddDock(dock);
  auto* toggle = dock->toggleViewAction();
  frame_->AddViewAction(toggle);
  EXPECT_TRUE(frame_->ViewMenu()->actions().contains(toggle));
  toggle->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame_->width() > 800 + 150; }));
  // Lets late layout passes run, so a client area squeezed after the widening would still be
  // caught.
  QTest::qWait(50);
  EXPECT_EQ(client_->size(), QSize(800, 590));
  toggle->trigger();
  // Hiding the dock must give back all the added width.
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame_->width() == 800; }));
  EXPECT_EQ(client_->size(), QSize(800, 590));
}

}  // namespace
}  // namespace contournav::testing
