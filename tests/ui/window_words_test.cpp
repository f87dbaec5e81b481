// What the window says, in Russian and in English: a file dropped in move mode is told, not
// ignored, dropped in draw mode it opens; an import tells what its repair changed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRadioButton>
#include <fstream>
#include <memory>

#include "import/map_import.h"

#include "support/ascii_map.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

class WindowWordsTest : public MainWindowTest {};

TEST_F(WindowWordsTest, DropInMoveModeIsTold) {
  const struct {
    const char* Name;
    const char* Language;  // the language action
    bool MoveMode;
    const char* Caption;  // of the box told, or empty: none, the file opened
    const char* Text;     // a part of its text, after the file's path
  } cases[] = {
      {"DrawModeOpens", "RussianAction", false, "", ""},
      {"MoveModeRussian", "RussianAction", true, "Файл не открыт",
       "room.dat не открыт: карту можно заменить только в режиме «Рисуем»"},
      {"MoveModeEnglish", "EnglishAction", true, "File not opened",
       "room.dat was not opened: the map can be replaced in draw mode only"},
  };
  const QString room = WriteMap("room.dat", 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    NewWindow();
    Action(c.Language)->trigger();
    ASSERT_TRUE(frame_->Commands().ReplaceMap(OpenInterior()));
    if (c.MoveMode) {
      Find<QRadioButton>(*frame_, "moveModeButton")->click();
      ASSERT_FALSE(editor_->Session().DrawMode());
    }
    Dialogs().Messages.clear();
    Drop(room);
    const bool opened = editor_->Map().CellStates[12][30] == csWall;  // the room's row 20 only
    EXPECT_EQ(opened, !c.MoveMode);
    if (*c.Caption == '\0') {
      EXPECT_TRUE(Dialogs().Messages.empty());
      continue;
    }
    ASSERT_EQ(Dialogs().Messages.size(), 1u);
    EXPECT_EQ(Dialogs().Messages[0].Caption, QString::fromUtf8(c.Caption));
    EXPECT_TRUE(Dialogs().Messages[0].Text.contains(QString::fromUtf8(c.Text)))
        << Dialogs().Messages[0].Text.toStdString();
  }
  Action("RussianAction")->trigger();
}

// A taken import tells what the repair changed, in the importer's own figures: on a room with one
// pillar, the island filled, nothing cut off.
TEST_F(WindowWordsTest, ImportTellsWhatTheRepairChanged) {
  std::ofstream(Path(In("room.map"))) << "type octile\nheight 4\nwidth 6\nmap\n"
                                         "......\n..@...\n......\n......\n";
  auto expected = std::make_unique<GridMap>();
  const ImportResult imported =
      ImportMovingAiFile(Path(In("room.map")), ImportOptions{}, *expected);
  ASSERT_EQ(imported.Error, ImportError::None);
  ASSERT_GT(imported.Report.Repair.Filled, 0);
  Dialogs().Messages.clear();
  ASSERT_TRUE(frame_->Commands().ImportFile(In("room.map")));
  ASSERT_EQ(Dialogs().Messages.size(), 1u);
  const QString text = Dialogs().Messages[0].Text;
  EXPECT_EQ(Dialogs().Messages[0].Caption, QStringLiteral("Карта импортирована"));
  const QString parts[] = {
      QStringLiteral("room.map импортирована."),
      QStringLiteral("Свободных клеток после масштабирования: %1, осталось: %2.")
          .arg(imported.Report.SampledFree)
          .arg(imported.Report.Kept),
      QStringLiteral("отрезано свободных клеток вне самого большого куска: 0;"),
      QStringLiteral("залито клеток стен-островов: %1.").arg(imported.Report.Repair.Filled),
  };
  for (const QString& part : parts) EXPECT_TRUE(text.contains(part)) << text.toStdString();
}

// The import dialog is given the source map's size, read from its header before it opens.
TEST_F(WindowWordsTest, ImportDialogIsGivenTheSourceSize) {
  const struct {
    const char* Name;
    const char* Text;  // the file's text
    const char* Size;  // as the scripted dialog records it; empty: not known
  } cases[] = {
      {"Map", "type octile\nheight 4\nwidth 6\nmap\n......\n......\n......\n......\n", "6 x 4"},
      {"HeaderOnly", "type octile\r\nheight 300\r\nwidth 2\r\nmap\r\n..\r\n", "2 x 300"},
      {"NoMap", "hello\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::ofstream(Path(In("source.map"))) << c.Text;
    Dialogs().Boxes.clear();
    Dialogs().ImportChoice.reset();  // cancelled: only the dialog is seen
    EXPECT_FALSE(frame_->Commands().ImportFile(In("source.map")));
    ASSERT_EQ(Dialogs().Count("import"), 1);
    EXPECT_EQ(Dialogs().Boxes.back().Text, QString::fromUtf8(c.Size));
  }
  Dialogs().ImportChoice = ImportOptions{};
}

}  // namespace
}  // namespace contournav::testing
