// With English chosen, the window speaks no Russian: every widget, menu entry and box it shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "phrases/legend.h"
#include "session/route_player.h"
#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/legend_view.h"
#include "ui/route_player_panel.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

// Runs `answer` on the modal box or dialog of kind Modal once it is up; `answer` closes it.
template <typename Modal>
void AnswerWhenShown(std::function<void(Modal&)> answer) {
  QTimer::singleShot(10, [answer = std::move(answer)] {
    if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget())) {
      answer(*modal);
      return;
    }
    AnswerWhenShown<Modal>(answer);
  });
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
  ASSERT_TRUE(frame_->Commands().ReplaceMap(twoAreas));
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  ASSERT_TRUE(frame_->Commands().ReplaceMap(OpenInterior()));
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
  Dialogs().Paths = {In("short.dat")};
  Action("OpenAction")->trigger();  // the unsaved question (discarded), then the refusal
  ASSERT_TRUE(QDir().mkdir(In("folder.dat")));
  frame_->Commands().SaveMapAs(In("folder.dat"));
  frame_->ExportPicture(MainWindow::PictureArea::Map, In("no/such/folder.png"));
  Action("MouseAndKeysAction")->trigger();
  Action("AboutAction")->trigger();

  QStringList boxes;
  for (const auto& m : editor_->Script.Messages) boxes << m.Text << m.Caption;
  for (const auto& d : Dialogs().Boxes) boxes << d.Text << d.Caption;
  EXPECT_GE(editor_->Script.Messages.size(), 6u);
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

// The unsaved-work question's Discard says not to save, in both languages (Qt's own Russian,
// "Отклонить", reads as declining the question).
TEST(UnsavedQuestionTest, DiscardSaysNotToSave) {
  const std::pair<QString, QString> cases[] = {{kRussian, QStringLiteral("Не сохранять")},
                                               {kEnglish, QStringLiteral("Do not save")}};
  for (const auto& [language, discard] : cases) {
    SCOPED_TRACE(language.toStdString());
    InstallLanguage(language);
    QString said;
    // Answers the box once it is up: its Discard button is read and clicked.
    AnswerWhenShown<QMessageBox>([&](QMessageBox& box) {
      said = box.button(QMessageBox::Discard)->text();
      box.button(QMessageBox::Discard)->click();
    });
    EXPECT_EQ(StandardDialogs::Instance().AskUnsaved(nullptr, QStringLiteral("?"), QString()),
              UnsavedAnswer::Discard);
    EXPECT_EQ(said, discard);
  }
  InstallLanguage(kRussian);
}

// A box is wide enough for its caption beside a title bar's buttons, so that a window manager
// does not cut it ("Pre-... one!") above a short text.
TEST(BoxCaptionTest, BoxIsWideEnoughForItsCaption) {
  const struct {
    const char* Caption;
    bool Failure;
  } cases[] = {
      {"Предрасчёты сделаны!", false}, {"Pre-calculation done!", false}, {"Файл не открыт", true}};
  // [Units: px] What a title bar's close, maximise and minimise buttons take beside the caption.
  constexpr int kTitleBarButtons = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    const QString caption = QString::fromUtf8(c.Caption);
    int width = 0;
    int wanted = 0;
    AnswerWhenShown<QMessageBox>([&](QMessageBox& box) {
      QFont title = box.font();
      title.setBold(true);
      width = box.width();
      wanted = QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtons;
      box.button(QMessageBox::Ok)->click();
    });
    if (c.Failure) {
      StandardDialogs::Instance().TellFailure(nullptr, QStringLiteral("12"), caption);
    } else {
      StandardDialogs::Instance().Tell(nullptr, QStringLiteral("Длина контура: 12"), caption);
    }
    EXPECT_GE(width, wanted);
  }
}

// A path in a box wraps only before a slash, never after one: no line of the box's text ends with
// "/", however the path falls at the box's width.
TEST(BoxCaptionTest, PathWrapsOnlyBeforeASlash) {
  QString path;
  for (int i = 0; i < 12; ++i) path += QStringLiteral("/folder%1").arg(i);
  path += QStringLiteral("/room.dat");
  const QString texts[] = {
      QStringLiteral("Не удалось открыть %1: такого файла нет.").arg(path),
      QStringLiteral("Не удалось записать %1: ошибка записи. Прежний файл не тронут.").arg(path),
  };
  for (const QString& message : texts) {
    SCOPED_TRACE(message.toStdString());
    QStringList lines;
    AnswerWhenShown<QMessageBox>([&](QMessageBox& box) {
      const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      // The label's text laid out at the label's width, as the label wraps it.
      const QString shown = label->text();
      QTextLayout layout(shown, label->font());
      QTextOption option;
      option.setWrapMode(QTextOption::WordWrap);
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << shown.mid(line.textStart(), line.textLength());
      }
      layout.endLayout();
      box.button(QMessageBox::Ok)->click();
    });
    StandardDialogs::Instance().TellFailure(nullptr, message, QStringLiteral("Ошибка"));
    ASSERT_GT(lines.size(), 1);
    static const QRegularExpression invisible(QStringLiteral("[\\x{200B}\\x{2060}]"));
    EXPECT_EQ(lines.join(QString()).remove(invisible), message);
    for (int i = 0; i + 1 < lines.size(); ++i) {
      EXPECT_FALSE(lines[i].remove(invisible).trimmed().endsWith(u'/')) << lines[i].toStdString();
    }
  }
}

// The import dialog shows the source map's size in cells, in both languages, and says when it is
// not known.
TEST(ImportDialogTest, ShowsTheSourceSize) {
  const struct {
    const char* Language;
    std::optional<SourceSize> Source;
    const char* Shown;
  } cases[] = {
      {"ru", SourceSize{512, 256}, "Размер исходной карты, в клетках: 512 × 256"},
      {"en", SourceSize{512, 256}, "Source map size, in cells: 512 × 256"},
      {"ru", std::nullopt, "Размер исходной карты: не прочитан"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    InstallLanguage(QString::fromLatin1(c.Language));
    QStringList labels;
    AnswerWhenShown<QDialog>([&](QDialog& dialog) {
      for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
      dialog.reject();
    });
    ImportOptions options;
    EXPECT_FALSE(StandardDialogs::Instance().AskImportOptions(nullptr, options, c.Source));
    EXPECT_TRUE(labels.contains(QString::fromUtf8(c.Shown))) << labels.join(u'|').toStdString();
  }
  InstallLanguage(kRussian);
}

// The move mode's hints say which click does what, and fit their labels.
TEST_F(EnglishTest, HintsNameTheClicksAndFit) {
  Action("EnglishAction")->trigger();
  ASSERT_TRUE(frame_->Commands().ReplaceMap(OpenInterior()));
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  auto* target = Find<QLabel>(*frame_, "targetHintLabel");
  auto* start = Find<QLabel>(*frame_, "startHintLabel");
  EXPECT_EQ(target->text(), QStringLiteral("Right click: target"));
  EXPECT_EQ(start->text(), QStringLiteral("Left click: start"));
  Find<QAbstractButton>(*frame_, "analyzeBox")->click();
  EXPECT_EQ(start->text(), QStringLiteral("Left click: analyse"));
  for (const QLabel* label : {target, start}) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
  }
}

// The route player in English: its step line, a decision in words, the walk against the shortest
// route and the legend.
TEST_F(EnglishTest, ThePlayerExplainsInEnglish) {
  Action("EnglishAction")->trigger();
  ASSERT_TRUE(frame_->Commands().ReplaceMap(OpenInterior()));
  Find<QRadioButton>(*frame_, "moveModeButton")->click();
  ASSERT_FALSE(editor_->Session().DrawMode());
  editor_->Session().SetShowReport(false);
  auto* view = static_cast<QWidget*>(editor_->View());
  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(CellCentre(50), CellCentre(40)));
  editor_->PlayerAction()->trigger();
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(CellCentre(10), CellCentre(20)));
  ASSERT_TRUE(editor_->Session().Player().Loaded());

  const RoutePlayerPanel& panel = *editor_->PlayerPanel();
  panel.ShortestBox()->click();
  const int tx = CellCentre(50) - MapOrigin;
  const int ty = CellCentre(40) - MapOrigin;
  EXPECT_EQ(panel.StepLabel()->text(), QStringLiteral("Step 0 of %1, position (%2, %3).")
                                           .arg(editor_->Session().Player().LastStep())
                                           .arg(CellCentre(10) - MapOrigin)
                                           .arg(CellCentre(20) - MapOrigin));
  EXPECT_TRUE(panel.DecisionLabel()->text().startsWith(
      QStringLiteral("The target (%1, %2) sees its nearest boundary point (").arg(tx).arg(ty)))
      << panel.DecisionLabel()->text().toStdString();
  EXPECT_TRUE(panel.ShortestLabel()->text().startsWith(QStringLiteral("Steps: walk ")))
      << panel.ShortestLabel()->text().toStdString();
  const QStringList legend = panel.Legend()->Texts();
  ASSERT_EQ(legend.size(), static_cast<int>(Legend().size()));
  EXPECT_EQ(legend.front(), QStringLiteral("along the contour"));
  EXPECT_EQ(legend.back(), QStringLiteral("step"));
  for (const QString& text : ShownTexts()) {
    EXPECT_FALSE(HasCyrillic(text)) << "[" << text.toStdString() << "]";
  }
}

}  // namespace
}  // namespace contournav::testing
