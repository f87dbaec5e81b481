// Save and Load through the panel's buttons, in a temporary working folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "editor_fixture.h"
#include "map/map_file.h"
#include "session/client_area.h"
#include "support/ascii_map.h"

namespace contournav::testing {
namespace {

// Clicks the panel's Save and Load buttons and compares what follows in the map, the picture, the
// status line, the recorded message boxes and the file itself. The map file is named by a relative
// path, so the tests depend on the fixture making its temporary folder the working folder first.
// Tests of refusals keep a copy of the map and picture from before Load and require both to be
// unchanged after it.
class MapFileButtonsTest : public EditorInTempFolderTest {
 protected:
  void Save() { Find<QPushButton>(Editor(), "saveButton")->click(); }
  void Load() { Find<QPushButton>(Editor(), "loadButton")->click(); }

  // Replaces the map file with exactly these bytes; binary mode prevents newline translation. The
  // stream closes on return, so the data is written out before a following Load reads it.
  static void WriteFile(const std::vector<uint8_t>& bytes) {
    std::ofstream out(kMapFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // Compares slices and target as well as cell states, so a load that restores just the walls does
  // not count as equal.
  static bool SameMap(const GridMap& a, const GridMap& b) {
    return a.CellStates == b.CellStates && a.CellSlices == b.CellSlices && a.TargetX == b.TargetX &&
           a.TargetY == b.TargetY;
  }
};

TEST_F(MapFileButtonsTest, SaveThenLoadRestoresMapTargetAndPicture) {
  EnterMoveMode(MapFromRows({"......", "......", "......"}, 10, 10));
  // Map pixel (96, 88) falls in cell (12, 11), inside the room that spans columns 10 to 15 and
  // rows 10 to 12, so the target lands on free space.
  Click(Qt::RightButton, MapOrigin + 8 * 12, MapOrigin + 8 * 11);
  Save();  // in move mode too
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_EQ(Find<QLabel>(Editor(), "saveStatusLabel")->text(), QStringLiteral("Карта сохранена."));
  EXPECT_EQ(std::filesystem::file_size(kMapFileName), kMapFileSize);

  const auto saved = std::make_unique<GridMap>(Map());
  // A full repaint first, so that the reference picture is a complete drawing of the saved map.
  Editor().RepaintMap();
  const std::vector<TColor> savedPicture = Editor().Raster().Pixels();

  // Load is disabled in move mode, so the test goes back to draw mode before changing the map.
  ClickRadio("drawModeButton");
  Find<QPushButton>(Editor(), "newMapButton")->click();
  Click(Qt::LeftButton, CellCentre(40), CellCentre(40));
  // Without a real difference here, the comparison after Load would pass even if Load did nothing.
  ASSERT_FALSE(SameMap(Map(), *saved));

  Load();
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_TRUE(SameMap(Map(), *saved));
  EXPECT_TRUE(Editor().Raster().Pixels() == savedPicture);
  EXPECT_TRUE(Editor().Session().DrawMode());
}

// Save of an untitled document asks for a name and saves there, in a client area without a frame
// as well: Save As is one of the document's commands, not the frame's.
TEST_F(MapFileButtonsTest, SaveOfAnUntitledDocumentAsksForANameWithoutAFrame) {
  ASSERT_TRUE(Editor().Commands().NewDocument());
  Click(Qt::LeftButton, CellCentre(40), CellCentre(40));
  // The scripted answer to the file dialog has no extension; the document's name below shows that
  // .dat is added.
  Editor().Script.Paths = {folder_.filePath(QStringLiteral("named"))};
  Save();
  ASSERT_EQ(Editor().Script.Count("save"), 1);
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_EQ(Find<QLabel>(Editor(), "saveStatusLabel")->text(), QStringLiteral("Карта сохранена."));
  EXPECT_EQ(Editor().DocumentName(), QStringLiteral("named.dat"));
  EXPECT_FALSE(Editor().HasUnsavedWork());
  // Read back with LoadMapFile, apart from the editor, so the check concerns what reached the
  // disk.
  const auto read = std::make_unique<GridMap>();
  ASSERT_EQ(LoadMapFile(*read, (std::filesystem::path(folder_.path().toStdString()) / "named.dat")),
            LoadResult::Loaded);
  EXPECT_TRUE(SameMap(*read, Map()));
}

TEST_F(MapFileButtonsTest, LoadDoesNothingInMoveMode) {
  // Puts a valid file with a different map in place, so a Load that did run would change the map
  // and be noticed.
  Save();
  EnterMoveMode(OpenInterior());
  EXPECT_FALSE(Find<QPushButton>(Editor(), "loadButton")->isEnabled());
  const auto before = std::make_unique<GridMap>(Map());
  // Calls the command directly: a click on a disabled button does nothing in Qt and would not test
  // the command's own check of the mode.
  Editor().Commands().Load();
  EXPECT_TRUE(SameMap(Map(), *before));
  EXPECT_TRUE(Editor().Script.Messages.empty());
}

TEST_F(MapFileButtonsTest, MissingFileIsToldAndChangesNothing) {
  SetMap(OpenInterior());
  const std::vector<TColor> picture = Editor().Raster().Pixels();
  Load();
  // The size is asserted before element 0 is read, as indexing an empty list would be undefined.
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text,
            QStringLiteral("Не удалось открыть wendmap.dat: такого файла нет."));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Ошибка"));
  EXPECT_EQ(Map().CellStates[30][30], csSpace);
  EXPECT_TRUE(Editor().Raster().Pixels() == picture);
}

TEST_F(MapFileButtonsTest, FailedSaveSaysErrorNotSavedOk) {
  // A folder where the file should be: the new file cannot replace it.
  ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(kMapFileName)));
  Save();
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Ошибка"));
  EXPECT_EQ(Editor().Script.Messages[0].Text,
            QStringLiteral("Не удалось сохранить карту в wendmap.dat: это папка, а не файл."));
}

// A save that worked is told on the panel's status line, not in a box, until the map changes
// again; a failed one is still a box, and the line says nothing.
TEST_F(MapFileButtonsTest, SaveIsToldOnTheStatusLineAndFailureInABox) {
  const struct {
    const char* Name;
    bool SaveAs;
    // The failing case puts a folder under the map file's name and removes it again before the
    // next case, so the later saves find the name free.
    bool Fails;
  } cases[] = {{"SaveFails", false, true}, {"Save", false, false}, {"SaveAs", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Fails) {
      ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(kMapFileName)));
    }
    // Messages collect over the life of the editor, so they are cleared to count those of one
    // case.
    Editor().Script.Messages.clear();
    Click(Qt::LeftButton, CellCentre(40), CellCentre(40));
    if (c.SaveAs) {
      ASSERT_TRUE(Editor().Commands().SaveMapAs(folder_.filePath(QStringLiteral("other.dat"))));
    } else {
      Save();
    }
    auto* status = Find<QLabel>(Editor(), "saveStatusLabel");
    if (c.Fails) {
      ASSERT_EQ(Editor().Script.Messages.size(), 1u);
      EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Ошибка"));
      EXPECT_EQ(status->text(), QString());
      ASSERT_TRUE(QDir().rmdir(QString::fromLatin1(kMapFileName)));
      continue;
    }
    EXPECT_TRUE(Editor().Script.Messages.empty());
    EXPECT_EQ(status->text(), QStringLiteral("Карта сохранена."));
    // The text has to fit the label's width, or its end would be cut off on the panel.
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
    Click(Qt::LeftButton, CellCentre(20), CellCentre(20));  // new work: no longer saved
    EXPECT_EQ(status->text(), QString());
  }
}

TEST_F(MapFileButtonsTest, RefusedFileLeavesTheMapAsItWas) {
  const auto valid = std::make_unique<GridMap>(OpenInterior());
  // A valid image is the base, and each case below spoils one thing in it, so a refusal can be
  // traced to that one rule.
  const std::vector<uint8_t> image = EncodeMapImage(*valid);
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"too short", std::vector<uint8_t>(image.begin(), image.end() - 1)});
  std::vector<uint8_t> longer = image;
  longer.push_back(0);
  cases.push_back({"too long", longer});
  std::vector<uint8_t> badState = image;
  // States are stored 68 to a line, so cell (30, 30) is byte 68 * 30 + 30 = 2070 after the offset.
  badState[kMapImageOffset + 68 * 30 + 30] = 4;
  cases.push_back({"cell state 4", badState});
  std::vector<uint8_t> openRing = image;
  // Index 0 in the first coordinate puts the cell on the map's outer ring, which must stay wall.
  openRing[kMapImageOffset + 68 * 0 + 30] = csSpace;
  cases.push_back({"free cell on the ring", openRing});
  std::vector<uint8_t> badTarget = image;
  // TargetX 544 (one past the last map pixel), little-endian; TargetY 0.
  std::fill(badTarget.begin(), badTarget.begin() + 8, uint8_t{0});
  // 544 = 2 * 256 + 32, so the low byte is 32 and the next one 2.
  badTarget[0] = 544 & 0xFF;
  badTarget[1] = 544 >> 8;
  cases.push_back({"target outside the map", badTarget});

  // The map in the window differs from the one in the files, so even a partly applied load would
  // show.
  SetMap(MapFromRows({"..."}, 5, 5));
  SetTarget(30, 40);
  const auto before = std::make_unique<GridMap>(Map());
  const std::vector<TColor> picture = Editor().Raster().Pixels();
  QStringList texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    WriteFile(c.Bytes);
    Editor().Script.Messages.clear();
    Load();
    ASSERT_EQ(Editor().Script.Messages.size(), 1u);
    EXPECT_EQ(Editor().Script.Messages[0].Caption, QStringLiteral("Ошибка"));
    texts << Editor().Script.Messages[0].Text;
    EXPECT_TRUE(SameMap(Map(), *before));
    EXPECT_TRUE(Editor().Raster().Pixels() == picture);
  }
  // Each kind of refusal names its own reason; both sizes share one.
  texts.removeDuplicates();
  // Five cases but four texts, since too short and too long give the same message.
  EXPECT_EQ(texts.size(), 4);
}

}  // namespace
}  // namespace contournav::testing
