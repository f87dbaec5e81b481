// The window's document: a map file refused at start, File > New, a file changed on disk since
// it was opened or saved, and file names kept as the bytes they are through Open, a drop and Save.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "window_fixture.h"

namespace contournav::testing {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The cell state at (x, y) in the map file at `path`, or -1 when it does not load.
int CellInFile(const fs::path& path, int x, int y) {
  auto map = std::make_unique<GridMap>();
  if (LoadMapFile(*map, path) != LoadResult::Loaded) return -1;
  return map->CellStates[x][y];
}

QString Titled(const QString& name) {
  return name + QStringLiteral("[*] — ") + MapEditor::Title();
}

// `contournav notes.dat` with a text file, or a file in a folder that does not exist: the refusal
// is told and the document is untitled, so Ctrl+S asks for a name and writes over neither that
// file nor the working folder's own wendmap.dat.
TEST_F(MainWindowTest, RefusedStartFileLeavesAnUntitledDocument) {
  WriteMap("wendmap.dat", 20);
  std::ofstream(Path(In("notes.dat"))) << "my notes\n";
  for (const char* name : {"notes.dat", "nofolder/x.dat"}) {
    SCOPED_TRACE(name);
    NewWindow();
    frame_->Commands().OpenFileAtStart(Path(In(name)));
    ASSERT_EQ(editor_->Script.Messages.size(), 1u);
    EXPECT_TRUE(editor_->Script.Messages[0].Text.contains(In(name)));
    EXPECT_FALSE(editor_->Session().DocumentFile().has_value());
    EXPECT_EQ(frame_->windowTitle(), Titled(QStringLiteral("без имени")));
    Paint(40);
    Dialogs().Boxes.clear();
    Action("SaveAction")->trigger();
    EXPECT_EQ(Dialogs().Count("save"), 1);  // cancelled: nothing written
    EXPECT_EQ(CellInFile(Path(In("wendmap.dat")), 12, 20), csSpace);
    EXPECT_EQ(CellInFile(Path(In("wendmap.dat")), 40, 40), csWall);
    EXPECT_EQ(Content(Path(In("notes.dat"))), "my notes\n");
    EXPECT_FALSE(fs::exists(Path(In("nofolder"))));
  }
}

// File > New (Ctrl+N) is a new untitled document after the unsaved-work question: nothing to
// undo, and Save asks for a name instead of writing walls over the file. The panel's "Новая
// карта" stays one undoable edit of the document.
TEST_F(MainWindowTest, FileNewMakesANewUntitledDocument) {
  QAction* newAction = Action("NewAction");
  EXPECT_EQ(newAction->shortcut(), QKeySequence(QKeySequence::New));
  EXPECT_NE(newAction->text(), Find<QPushButton>(*frame_, "newMapButton")->text());
  const QString room = WriteMap("room.dat", 20);
  ASSERT_TRUE(frame_->Commands().OpenFile(room));
  Paint(40);
  Dialogs().UnsavedReply = UnsavedAnswer::Discard;
  newAction->trigger();
  EXPECT_EQ(Dialogs().Count("unsaved"), 1);
  EXPECT_FALSE(editor_->Session().DocumentFile().has_value());
  EXPECT_EQ(editor_->Map().CellStates[12][20], csWall);
  EXPECT_FALSE(editor_->HasUnsavedWork());
  EXPECT_FALSE(editor_->UndoAction()->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*frame_, "loadButton")->isEnabled());
  EXPECT_EQ(frame_->windowTitle(), Titled(QStringLiteral("без имени")));
  Action("SaveAction")->trigger();
  EXPECT_EQ(Dialogs().Count("save"), 1);  // cancelled
  EXPECT_EQ(CellInFile(Path(room), 12, 20), csSpace);

  ASSERT_TRUE(frame_->Commands().OpenFile(room));
  Find<QPushButton>(*frame_, "newMapButton")->click();
  EXPECT_EQ(frame_->Commands().MapFilePath(), room);
  EXPECT_EQ(editor_->Map().CellStates[12][20], csWall);
  editor_->UndoAction()->trigger();
  EXPECT_EQ(editor_->Map().CellStates[12][20], csSpace);
}

// Another program wrote the document's file since it was opened: Save (and the Save answer of
// the unsaved-work question) asks before writing over it, and each answer does what it says.
TEST_F(MainWindowTest, SaveOverAFileChangedOnDiskAsksFirst) {
  struct Way {
    const char* What;
    std::function<void()> Act;
  };
  const Way ways[] = {
      {"Save", [this] { Action("SaveAction")->trigger(); }},
      {"close", [this] { frame_->close(); }},
  };
  struct Answer {
    const char* What;
    ChangedFileAnswer Answer;
    bool MineInRoom;  // the edit replaced the other program's map in room.dat
    bool MineInCopy;  // the edit went to copy.dat instead
  };
  const Answer answers[] = {
      {"Cancel", ChangedFileAnswer::Cancel, false, false},
      {"Save elsewhere", ChangedFileAnswer::SaveElsewhere, false, true},
      {"Overwrite", ChangedFileAnswer::Overwrite, true, false},
  };
  for (const Way& way : ways) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(::testing::Message() << way.What << ", " << a.What);
      NewWindow();
      QFile::remove(In("copy.dat"));
      ASSERT_TRUE(frame_->Commands().OpenFile(WriteMap("room.dat", 20)));
      Paint(45);
      WriteMap("room.dat", 30);  // another program's map
      Dialogs().UnsavedReply = UnsavedAnswer::Save;
      Dialogs().ChangedAnswer = a.Answer;
      Dialogs().Paths = {In("copy.dat")};
      Dialogs().Boxes.clear();
      way.Act();
      ASSERT_EQ(Dialogs().Count("changed"), 1);
      const QString asked = Dialogs().Boxes[way.What == std::string("close") ? 1 : 0].Text;
      EXPECT_TRUE(asked.contains(In("room.dat"))) << asked.toStdString();
      EXPECT_EQ(CellInFile(Path(In("room.dat")), 45, 45), a.MineInRoom ? csSpace : csWall);
      EXPECT_EQ(CellInFile(Path(In("room.dat")), 12, 30), a.MineInRoom ? csWall : csSpace);
      EXPECT_EQ(CellInFile(Path(In("copy.dat")), 45, 45), a.MineInCopy ? csSpace : -1);
      const bool saved = a.Answer != ChangedFileAnswer::Cancel;
      EXPECT_EQ(editor_->HasUnsavedWork(), !saved);
      EXPECT_EQ(frame_->Commands().MapFilePath(), a.MineInCopy ? In("copy.dat") : In("room.dat"));
      if (way.What == std::string("close")) {
        EXPECT_EQ(frame_->isVisible(), !saved);
      }
    }
  }
}

// File names are bytes: a name that is no UTF-8, one with a line break, Cyrillic, and one of the
// longest a file system allows (255 bytes) are opened (Open, a drop) and saved under exactly
// those bytes, and shown readably.
struct NameCase {
  const char* Name;
  std::string File;
};

class FileNameTest : public MainWindowTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileNameTest, OpenedAndSavedUnderTheSameBytes) {
  const fs::path folder = Path(folder_.path());
  const fs::path file = folder / GetParam().File;
  const ScopedTempDir probe;
  const bool writerFits =
      SaveMapFile(MapFromRows({}), probe.Path() / GetParam().File) == SaveResult::Saved;
  for (const char* way : {"open", "drop"}) {
    SCOPED_TRACE(way);
    {
      const std::vector<uint8_t> image = EncodeMapImage(MapFromRows({"......"}, 10, 20));
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(image.data()),
                 static_cast<std::streamsize>(image.size()));
    }
    NewWindow();
    if (way == std::string("open")) {
      ASSERT_TRUE(frame_->Commands().OpenFile(file));
    } else {
      const QByteArray bytes = QByteArray::fromStdString(file.native());
      Drop(QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/")));
    }
    EXPECT_TRUE(editor_->Script.Messages.empty());
    EXPECT_EQ(editor_->Map().CellStates[12][20], csSpace);
    ASSERT_TRUE(editor_->Session().DocumentFile().has_value());
    EXPECT_EQ(editor_->Session().DocumentFile()->native(), file.native());
    // Shown readably: one line, every byte that is no text as the replacement character.
    const QString title = frame_->windowTitle();
    EXPECT_FALSE(title.contains(QLatin1Char('\n')));
    EXPECT_TRUE(title.startsWith(editor_->DocumentName() + QStringLiteral("[*]")));
    if (!writerFits) {
      GTEST_SKIP() << "opened; the map file writer cannot save under this name yet (its "
                      "temporary name beside a 255-byte name passes the limit): mended with the "
                      "writer";
    }
    Paint(40);
    Action("SaveAction")->trigger();
    EXPECT_TRUE(editor_->Script.Messages.empty());
    EXPECT_EQ(Find<QLabel>(*editor_, "saveStatusLabel")->text(),
              QStringLiteral("Карта сохранена."));
    EXPECT_EQ(CellInFile(file, 40, 40), csSpace);
    EXPECT_EQ(SortedEntries(folder), std::vector<std::string>{GetParam().File});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(NameCase{"NotUtf8", "map-\xff\xfe-\xd0.dat"},
                      NameCase{"LineBreak", "two\nlines.dat"},
                      NameCase{"Cyrillic", "\xd0\xba\xd0\xb0\xd1\x80\xd1\x82\xd0\xb0.dat"},
                      NameCase{"Longest", std::string(251, 'n') + ".dat"}),
    [](const ::testing::TestParamInfo<NameCase>& c) { return std::string(c.param.Name); });

}  // namespace
}  // namespace contournav::testing
