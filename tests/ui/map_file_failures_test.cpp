// The window and map files that cannot be used: each path given as on the command line, the box
// shown at start, what Save then asks and says, and the bytes left in the files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "map/map_file.h"
#include "support/ascii_map.h"
#include "support/ordinary_user.h"

namespace contournav::testing {
namespace {

namespace fs = std::filesystem;

// The bytes of an ordinary file; empty for anything else.
std::string ReadBytes(const fs::path& path) {
  if (!fs::is_regular_file(path)) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ImageOf(const GridMap& map) {
  const std::vector<uint8_t> image = EncodeMapImage(map);
  return {image.begin(), image.end()};
}

enum class PathAfter { Unchanged, Map, Absent };

struct BadPathCase {
  const char* Name;
  const char* Path;      // as typed, relative to the working folder
  const char* StartBox;  // the box when the window opens the path; "" for none
  PathAfter After;       // the path's bytes after Save
  const char* SavedIn;   // the file that Save wrote the map into
};

// A refused file changes nothing: Save keeps writing the document's file, wendmap.dat.
const BadPathCase kCases[] = {
    {"Missing", "new.dat", "", PathAfter::Map, "new.dat"},
    {"MissingFolder", "nodir/x.dat",
     "Не удалось открыть nodir/x.dat: нет папки, в которой он должен лежать.", PathAfter::Absent,
     "wendmap.dat"},
    {"Folder", "adir.dat", "Не удалось открыть adir.dat: это папка, а не файл.",
     PathAfter::Unchanged, "wendmap.dat"},
    {"TrailingSlash", "adir.dat/", "Не удалось открыть adir.dat/: это папка, а не файл.",
     PathAfter::Unchanged, "wendmap.dat"},
    {"WrongSize", "short.dat", "Файл short.dat не загружен: его размер не 226584 байт.",
     PathAfter::Unchanged, "wendmap.dat"},
    {"TextFile", "notes.txt", "Файл notes.txt не загружен: его размер не 226584 байт.",
     PathAfter::Unchanged, "wendmap.dat"},
};

class MapFileFailuresTest : public EditorInTempFolderTest {
 protected:
  void SetUp() override {
    EditorInTempFolderTest::SetUp();
    // Reachable by the ordinary user a test may switch to.
    ASSERT_EQ(::chmod(folder_.path().toLocal8Bit().constData(), 0777), 0);
    room_ = MapFromRows({"...", "..."}, 20, 20);
    fs::create_directory("adir.dat");
    std::ofstream("notes.txt") << "buy milk\n";
    std::ofstream("short.dat", std::ios::binary) << ImageOf(room_).substr(1);
  }

  // A fresh window that opens `path` as the command line does.
  static std::unique_ptr<RecordingEditor> Open(const char* path, bool answerYes) {
    auto editor = std::make_unique<RecordingEditor>();
    editor->Script.AnswerYes = answerYes;
    editor->Commands().OpenMapFile(QString::fromUtf8(path));
    return editor;
  }

  // Paints a cell and saves.
  static void PaintAndSave(RecordingEditor& editor) {
    editor.ClientMouseDown(Qt::LeftButton, CellCentre(40), CellCentre(40));
    editor.ClientMouseUp(Qt::LeftButton, CellCentre(40), CellCentre(40));
    Find<QPushButton>(editor, "saveButton")->click();
  }

  GridMap room_;
};

TEST_F(MapFileFailuresTest, EveryBadPathIsToldAndNothingIsLost) {
  for (const BadPathCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::string before = ReadBytes(c.Path);
    const std::unique_ptr<RecordingEditor> editor = Open(c.Path, false);
    PaintAndSave(*editor);
    QStringList boxes;
    for (const auto& m : editor->Script.Messages) boxes << m.Text;
    QStringList expected;
    if (*c.StartBox) expected << QString::fromUtf8(c.StartBox);
    EXPECT_EQ(boxes, expected);
    for (const auto& m : editor->Script.Messages) EXPECT_EQ(m.Caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(Find<QLabel>(*editor, "saveStatusLabel")->text(), QStringLiteral("Карта сохранена."));
    EXPECT_EQ(editor->Script.Questions.size(), 0u);
    switch (c.After) {
      case PathAfter::Unchanged:
        EXPECT_EQ(ReadBytes(c.Path), before);
        break;
      case PathAfter::Map:
        EXPECT_EQ(ReadBytes(c.Path), ImageOf(editor->Map()));
        break;
      case PathAfter::Absent:
        EXPECT_FALSE(fs::exists(c.Path));
        break;
    }
    EXPECT_EQ(ReadBytes(c.SavedIn), ImageOf(editor->Map()));
    EXPECT_EQ(editor->Map().CellStates[40][40],
              csSpace);  // the painted cell: the map is still there
    fs::remove(kMapFileName);
  }
  EXPECT_TRUE(fs::is_empty("adir.dat"));
}

// The document's file became something else after it was opened: Save asks before replacing it.
TEST_F(MapFileFailuresTest, FileThatIsNoMapIsReplacedWhenTheUserSaysSo) {
  std::ofstream("notes.dat", std::ios::binary) << ImageOf(room_);
  const std::unique_ptr<RecordingEditor> editor = Open("notes.dat", true);
  std::ofstream("notes.dat") << "buy milk\n";
  PaintAndSave(*editor);
  ASSERT_EQ(editor->Script.Questions.size(), 1u);
  EXPECT_EQ(editor->Script.Questions[0].Text,
            QStringLiteral("Файл notes.dat уже есть, но это не карта (его размер не 226584 "
                           "байт). Заменить его картой? Всё, что в нём было, пропадёт.\n"
                           "Заменить/Не сохранять"));
  EXPECT_EQ(editor->Script.Questions[0].Caption, QStringLiteral("Сохранение"));
  EXPECT_TRUE(editor->Script.Messages.empty());
  EXPECT_EQ(Find<QLabel>(*editor, "saveStatusLabel")->text(), QStringLiteral("Карта сохранена."));
  EXPECT_EQ(ReadBytes("notes.dat"), ImageOf(editor->Map()));

  // Now a map: the next Save asks nothing.
  Find<QPushButton>(*editor, "saveButton")->click();
  EXPECT_EQ(editor->Script.Questions.size(), 1u);
  EXPECT_TRUE(editor->Script.Messages.empty());
}

TEST_F(MapFileFailuresTest, FileTheUserMayNotReadIsToldAndKept) {
  const bool root = ::geteuid() == 0;
  for (const bool answerYes : {false, true}) {
    SCOPED_TRACE(answerYes ? "replace" : "keep");
    // Opened while it could be read; then root's file for the user the test becomes, else the
    // user's own file that they may only write.
    std::ofstream("secret.dat", std::ios::binary) << ImageOf(room_);
    ASSERT_EQ(::chmod("secret.dat", 0644), 0);
    const std::unique_ptr<RecordingEditor> editor = Open("secret.dat", answerYes);
    ASSERT_EQ(::chmod("secret.dat", root ? 0600 : 0200), 0);
    const ScopedOrdinaryUser user;
    if (!user.Active()) GTEST_SKIP() << "cannot drop root's rights here";
    PaintAndSave(*editor);
    ASSERT_EQ(editor->Script.Questions.size(), 1u);
    EXPECT_TRUE(editor->Script.Questions[0].Text.startsWith(
        QStringLiteral("Файл secret.dat уже есть, но его не удалось прочитать (нет прав на "
                       "чтение этого файла). Заменить его картой?")));
    if (answerYes && !root) {
      // An ordinary user's own write-only file: replaced, as they said.
      EXPECT_TRUE(editor->Script.Messages.empty());
      EXPECT_EQ(Find<QLabel>(*editor, "saveStatusLabel")->text(),
                QStringLiteral("Карта сохранена."));
    } else if (answerYes) {
      ASSERT_EQ(editor->Script.Messages.size(), 1u);
      EXPECT_EQ(editor->Script.Messages[0].Text,
                QStringLiteral("Не удалось сохранить карту в secret.dat: нет прав на запись в "
                               "этот файл или папку."));
    } else {
      EXPECT_EQ(editor->Script.Messages.size(), 0u);
    }
  }
}

}  // namespace
}  // namespace contournav::testing
