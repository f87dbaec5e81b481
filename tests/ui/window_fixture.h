// The main window frame around a recorded client area, in a temporary working folder with
// settings of its own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "map/map_file.h"
#include "recording_editor.h"
#include "support/ascii_map.h"
#include "ui/document_commands.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/recent_files.h"
#include "ui/settings_keys.h"

namespace contournav::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    OpenSettings()->clear();
    NewWindow();
  }
  void TearDown() override {
    frame_.reset();
    OpenSettings()->clear();
    QDir::setCurrent(previous_);
  }

  // A new window, as a new run of the program would show it.
  void NewWindow() {
    frame_.reset();
    editor_ = new RecordingEditor(/*inFrame=*/true);
    frame_ = std::make_unique<MainWindow>(editor_);
    frame_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
  }

  QAction* Action(const char* name) { return Find<QAction>(*frame_, name); }
  ScriptedDialogs& Dialogs() { return editor_->Script; }
  QString In(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  static std::filesystem::path Path(const QString& path) { return path.toStdString(); }

  // A map of its own written to `name` in the folder.
  QString WriteMap(const char* name, int row) {
    const GridMap map = MapFromRows({"......"}, 10, row);
    EXPECT_EQ(SaveMapFile(map, Path(In(name))), SaveResult::Saved);
    return In(name);
  }
  // A stroke on the map: unsaved work.
  void Paint(int cell) {
    QTest::mouseClick(static_cast<QWidget*>(editor_->View()), Qt::LeftButton, Qt::NoModifier,
                      QPoint(CellCentre(cell), CellCentre(cell)));
    ASSERT_TRUE(editor_->HasUnsavedWork());
  }
  bool Close() { return frame_->close(); }
  void Drop(const QString& path) { Drop(QUrl::fromLocalFile(path)); }
  void Drop(const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &enter);
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &drop);
  }

  QTemporaryDir folder_;
  QString previous_;
  RecordingEditor* editor_ = nullptr;
  std::unique_ptr<MainWindow> frame_;
};

}  // namespace contournav::testing
