// A shown main window with recorded message boxes, and mouse input delivered to its map view as
// the window system would deliver it.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "recording_editor.h"
#include "ui/map_view.h"

namespace contournav::testing {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor_ = std::make_unique<RecordingEditor>();
    editor_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_.get()));
  }

  RecordingEditor& Editor() { return *editor_; }
  QWidget* View() { return editor_->View(); }
  const GridMap& Map() const { return editor_->Map(); }
  EditingSession& Session() { return editor_->Session(); }

  // Replaces the map and redraws it, as a load would (draw mode).
  void SetMap(const GridMap& map) {
    ASSERT_EQ(Session().ReplaceMap(map), LoadResult::Loaded);
    View()->update();
  }
  // Sets the target of the map in draw mode and redraws.
  void SetTarget(int32_t x, int32_t y) {
    auto map = std::make_unique<GridMap>(Map());
    map->TargetX = x;
    map->TargetY = y;
    SetMap(*map);
  }

  void Press(Qt::MouseButton button, int x, int y) {
    QTest::mousePress(View(), button, Qt::NoModifier, QPoint(x, y));
  }
  void Release(Qt::MouseButton button, int x, int y) {
    QTest::mouseRelease(View(), button, Qt::NoModifier, QPoint(x, y));
  }
  void Click(Qt::MouseButton button, int x, int y) {
    QTest::mouseClick(View(), button, Qt::NoModifier, QPoint(x, y));
  }
  // A move with the buttons QTest holds pressed (a drag while a press is pending).
  void Drag(int x, int y) { QTest::mouseMove(View(), QPoint(x, y)); }
  // A move that reports no button held, whatever was pressed before.
  void HoverMove(int x, int y) {
    const QPointF pos(x, y);
    QMouseEvent move(QEvent::MouseMove, pos, View()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(View(), &move);
  }

  // Clicks the radio button's indicator, as a user would.
  void ClickRadio(const char* name) {
    auto* button = Find<QRadioButton>(*editor_, name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
  }

  // Switches a valid map into move mode and forgets the contour-length box.
  void EnterMoveMode(const GridMap& map) {
    SetMap(map);
    ClickRadio("moveModeButton");
    ASSERT_FALSE(Session().DrawMode());
    editor_->Script.Messages.clear();
  }

  TColor Cell(int x, int y) const {
    return CellColourIn(editor_->Raster().Pixels(), editor_->Raster().Width(), x, y);
  }
  TColor Pixel(int x, int y) const { return editor_->Raster().Pixel(x, y); }

  std::unique_ptr<RecordingEditor> editor_;
};

// The window with a fresh temporary folder as the working folder, for the map file.
class EditorInTempFolderTest : public EditorTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    EditorTest::SetUp();
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  QTemporaryDir folder_;
  QString previous_;
};

}  // namespace contournav::testing
