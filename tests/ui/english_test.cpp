// With English chosen, the window speaks no Russian: every widget, menu entry and box it shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <fstream>

#include "ui/language.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

class EnglishTest : public MainWindowTest {
 protected:
  void TearDown() override {
    InstallLanguage(kRussian);
    MainWindowTest::TearDown();
  }

  // Every text the window shows now: titles, controls, menus and their entries.
  QStringList ShownTexts() const {
    QStringList texts{frame_->windowTitle()};
    for (const QWidget* w : frame_->findChildren<QWidget*>()) {
      if (auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
      if (auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
      if (auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
      if (auto* menu = qobject_cast<const QMenu*>(w)) texts << menu->title();
    }
    for (const QAction* action : frame_->findChildren<QAction*>()) {
      // Each language is named in its own words, "Русский" included.
      if (action->objectName() != QStringLiteral("RussianAction")) texts << action->text();
    }
    return texts;
  }
};

TEST_F(EnglishTest, NoRussianLeftInWidgetsOrBoxes) {
  Action("EnglishAction")->trigger();
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("wendmap.dat[*] — ") + editor_->windowTitle());
  EXPECT_EQ(Find<QRadioButton>(*frame_, "drawModeButton")->text(), QStringLiteral("Draw"));
  EXPECT_EQ(frame_->menuBar()->actions().front()->text(), QStringLiteral("&File"));

  // Every box the window can show: the switch refused twice and passed, a route report and an
  // analysis, the unsaved-work question, a refused and a missing file, a failed save, an export
  // that cannot be written, and the Help entries.
  Find<QRadioButton>(*frame_, "moveModeButton")->click();  // walls only
  GridMap twoAreas = MapFromRows({"..#.."}, 10, 10);
  ASSERT_TRUE(editor_->ReplaceMap(twoAreas));
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  ASSERT_TRUE(editor_->ReplaceMap(OpenInterior()));
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  ASSERT_FALSE(editor_->Session().DrawMode());
  QStringList moveModeTexts = ShownTexts();
  QTest::mouseClick(static_cast<QWidget*>(editor_->View()), Qt::LeftButton, Qt::NoModifier,
                    QPoint(CellCentre(30), CellCentre(30)));
  Find<QAbstractButton>(*frame_, "analyzeBox")->click();
  QTest::mouseClick(static_cast<QWidget*>(editor_->View()), Qt::LeftButton, Qt::NoModifier,
                    QPoint(CellCentre(30), CellCentre(30)));
  moveModeTexts += ShownTexts();
  Find<QRadioButton>(*frame_, "drawModeButton")->click();

  std::ofstream(Path(In("short.dat"))) << "not a map";
  Paint(45);
  Dialogs().paths = {In("short.dat")};
  Action("OpenAction")->trigger();  // the unsaved question (discarded), then the refusal
  ASSERT_TRUE(QDir().mkdir(In("folder.dat")));
  editor_->SaveMapAs(In("folder.dat"));
  frame_->ExportPicture(MainWindow::PictureArea::Map, In("no/such/folder.png"));
  Action("MouseAndKeysAction")->trigger();
  Action("AboutAction")->trigger();

  QStringList boxes;
  for (const auto& m : editor_->messages) boxes << m.text << m.caption;
  for (const auto& d : Dialogs().shown) boxes << d.text << d.caption;
  EXPECT_GE(editor_->messages.size(), 6u);
  EXPECT_EQ(Dialogs().Count("unsaved"), 1);
  EXPECT_EQ(Dialogs().Count("inform"), 2);
  for (const QString& text : ShownTexts() + moveModeTexts + boxes) {
    EXPECT_FALSE(HasCyrillic(text)) << "[" << text.toStdString() << "]";
  }

  // Back to Russian: the source texts exactly.
  Action("RussianAction")->trigger();
  EXPECT_EQ(Find<QRadioButton>(*frame_, "drawModeButton")->text(), QStringLiteral("Рисуем"));
  EXPECT_EQ(Find<QGroupBox>(*frame_, "toolPanel")->title(), QStringLiteral("Что делаем:"));
}

}  // namespace
}  // namespace contournav::testing
