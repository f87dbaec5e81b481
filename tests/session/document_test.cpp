// The session's document through sequences of file actions: after every action the document's
// file and name, its unsaved mark, the map, the undo depth, the mode and the file on disk are what
// a desktop editor's user expects. A refused action changes none of them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/map_file.h"
#include "maps/example_maps.h"
#include "session/client_area.h"
#include "session/edit_history.h"
#include "session/editing_session.h"
#include "session_fixture.h"
#include "support/ascii_map.h"
#include "support/session_seam.h"
#include "support/temp_dir.h"

namespace contournav::testing {
namespace {

// The maps of the sequences, by name. "room+" is "room" after the stroke that "stroke" paints.
const std::map<std::string, GridMap>& Maps() {
  static const auto* maps = [] {
    auto* m = new std::map<std::string, GridMap>;
    (*m)["walls"] = MapFromRows({});
    (*m)["room"] = MapFromRows({"....", "....", "...."}, 10, 10);
    (*m)["room+"] = MapFromRows({".....", "....", "...."}, 10, 10);
    (*m)["other"] = MapFromRows({"......"}, 30, 30);
    (*m)["imported"] = MapFromRows({"..", ".."}, 40, 40);
    (*m)["open ring"] = MapFromRows({"."}, 0, 5);
    (*m)["dot"] = MapFromRows({"."}, 14, 10);
    GridMap& targeted = (*m)["room+ target"] = (*m)["room+"];
    targeted.TargetX = CellPixel(11) - MapOrigin;
    targeted.TargetY = CellPixel(11) - MapOrigin;
    return m;
  }();
  return *maps;
}

// The target and the cell states: what a map file holds apart from the records, which entering
// move mode recomputes.
std::vector<uint8_t> MapBytes(const GridMap& map) {
  std::vector<uint8_t> image = EncodeMapImage(map);
  image.resize(kCellsImageOffset);
  return image;
}

std::vector<uint8_t> WholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes = WholeFile(path);
  bytes.resize(std::min(bytes.size(), kCellsImageOffset));
  return bytes;
}

// What "corrupt" writes over a map file.
constexpr std::string_view kShort = "now short";

// The document after an action. `file` is relative to the test's folder ("" for untitled); `disk`
// names the map that room.dat holds ("short": what "corrupt" wrote).
struct Expect {
  std::string File;
  std::string Name;
  bool Unsaved = false;
  std::string Map;
  std::size_t Undo = 0;
  bool DrawMode = true;
  std::string Disk = "room";
};

struct Step {
  std::string Action;
  Expect After;
};

struct DocumentCase {
  std::string Name;
  std::vector<Step> Steps;
};

class DocumentTest : public ::testing::TestWithParam<DocumentCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SaveMapFile(Maps().at("room"), In("room.dat")), SaveResult::Saved);
    ASSERT_EQ(SaveMapFile(Maps().at("other"), In("other.dat")), SaveResult::Saved);
    std::ofstream(In("short.dat"), std::ios::binary) << "not a map";
    std::filesystem::create_directory(In("folder"));
  }

  std::filesystem::path In(const std::string& name) const { return dir_.Path() / name; }

  // Runs one action; a file action's refusal is part of what the sequence checks afterwards.
  void Act(const std::string& action) {
    const std::string verb = action.substr(0, action.find(' '));
    const std::string arg =
        action.find(' ') == std::string::npos ? std::string() : action.substr(action.find(' ') + 1);
    if (verb == "open") {
      session_->Open(In(arg));
    } else if (verb == "load") {
      session_->Load();
    } else if (verb == "save") {  // "save" or "save overwrite"
      session_->Save(arg == "overwrite" ? ChangedFile::Overwrite : ChangedFile::Keep);
    } else if (verb == "saveas") {  // as the window's Save As, whose file dialog asked first
      session_->SaveAs(In(arg), ChangedFile::Overwrite);
    } else if (verb == "import") {
      session_->ImportMap(Maps().at(arg), "bench.dat");
    } else if (verb == "restore") {  // "restore MAP saved" or "restore MAP unsaved"
      const std::size_t last = arg.rfind(' ');
      session_->RestoreImage(EncodeMapImage(Maps().at(arg.substr(0, last))),
                             arg.substr(last + 1) == "unsaved");
    } else if (verb == "loadimage") {  // "loadimage MAP", or "loadimage MAP as NAME"
      const std::size_t as = arg.find(" as ");
      const std::vector<uint8_t> image = EncodeMapImage(Maps().at(arg.substr(0, as)));
      if (as == std::string::npos) {
        session_->LoadImage(image);
      } else {
        session_->LoadImage(image, std::filesystem::path(arg.substr(as + 4)));
      }
    } else if (verb == "new") {
      session_->NewMap();
    } else if (verb == "newdoc") {
      session_->NewDocument();
    } else if (verb == "start") {  // the window's start: `arg` is the document's file, not read
      SessionSeam::SetMapFile(*session_, In(arg));
    } else if (verb == "stroke") {
      session_->Press(MouseButton::Left, CellPixel(14), CellPixel(10));
      session_->Release();
    } else if (verb == "press") {  // the stroke of "stroke", the button still held
      session_->Press(MouseButton::Left, CellPixel(14), CellPixel(10));
    } else if (verb == "strokes") {  // `arg` strokes on two cells in turn, walls then space
      for (int i = 0; i < std::stoi(arg); ++i) {
        session_->SetBrush(1, i % 2 == 0);
        session_->Press(MouseButton::Left, CellPixel(11), CellPixel(11));
        session_->Release();
      }
      session_->SetBrush(1, false);
    } else if (verb == "undo") {
      while (session_->Undo() && arg == "all") {
      }
    } else if (verb == "redo") {
      session_->Redo();
    } else if (verb == "target") {
      session_->Press(MouseButton::Right, CellPixel(11), CellPixel(11));
    } else if (verb == "move") {
      session_->EnterMoveMode();
    } else if (verb == "draw") {
      session_->EnterDrawMode();
    } else if (verb == "corrupt") {
      std::ofstream(In(arg), std::ios::binary) << kShort;
    } else if (verb == "touch") {  // the file's own bytes written again, a second later
      const std::vector<uint8_t> bytes = WholeFile(In(arg));
      std::ofstream(In(arg), std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
      std::filesystem::last_write_time(
          In(arg), std::filesystem::last_write_time(In(arg)) + std::chrono::seconds(1));
    } else if (verb == "overwrite") {  // "overwrite FILE MAP": another program writes MAP there
      const std::size_t space = arg.find(' ');
      ASSERT_EQ(SaveMapFile(Maps().at(arg.substr(space + 1)), In(arg.substr(0, space))),
                SaveResult::Saved);
    } else {
      FAIL() << "no action " << verb;
    }
  }

  void Check(const Expect& e) {
    const std::optional<std::filesystem::path>& file = session_->DocumentFile();
    EXPECT_EQ(!file                 ? ""
              : file->is_absolute() ? file->lexically_relative(dir_.Path()).string()
                                    : file->string(),
              e.File);
    EXPECT_EQ(session_->DocumentName().string(), e.Name);
    EXPECT_EQ(session_->HasUnsavedWork(), e.Unsaved);
    EXPECT_EQ(MapBytes(session_->Map()), MapBytes(Maps().at(e.Map))) << MapToText(session_->Map());
    EXPECT_EQ(session_->UndoSteps(), e.Undo);
    EXPECT_EQ(session_->DrawMode(), e.DrawMode);
    EXPECT_EQ(FileBytes(In("room.dat")), e.Disk == "short"
                                             ? std::vector<uint8_t>(kShort.begin(), kShort.end())
                                             : MapBytes(Maps().at(e.Disk)));
  }

  ScopedTempDir dir_;
  std::unique_ptr<EditingSession> session_ = NewSession();
};

TEST_P(DocumentTest, EveryActionLeavesTheDocumentAsExpected) {
  for (const Step& step : GetParam().Steps) {
    SCOPED_TRACE(step.Action);
    Act(step.Action);
    Check(step.After);
  }
}

const Expect kRoomOpened{"room.dat", "room.dat", false, "room", 0};

const DocumentCase kDocumentCases[] = {
    // A refused Open keeps the document's file, its map and its undo history.
    {"RefusedOpenKeepsFileMapAndHistory",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"open short.dat", {"room.dat", "room.dat", true, "room+", 1}},
      {"open folder", {"room.dat", "room.dat", true, "room+", 1}},
      {"open nofolder/x.dat", {"room.dat", "room.dat", true, "room+", 1}},
      {"undo", kRoomOpened},
      {"redo", {"room.dat", "room.dat", true, "room+", 1}},
      {"save", {"room.dat", "room.dat", false, "room+", 1, true, "room+"}}}},
    // An imported map is a new document without a file: Save writes nothing until it is given a
    // name, and its history starts at the imported map, so undo cannot bring back the map of the
    // document it replaced.
    {"ImportThenSaveWritesNoFile",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"import imported", {"", "bench.dat", true, "imported", 0}},
      {"save", {"", "bench.dat", true, "imported", 0}},
      {"load", {"", "bench.dat", true, "imported", 0}},
      {"undo", {"", "bench.dat", true, "imported", 0}},
      {"saveas folder", {"", "bench.dat", true, "imported", 0}},
      {"saveas bench.dat", {"bench.dat", "bench.dat", false, "imported", 0}},
      {"save", {"bench.dat", "bench.dat", false, "imported", 0}}}},
    // File > New: a new untitled document, walls only, with nothing to undo and nothing unsaved;
    // its Save asks for a name, so the file of the document it replaced keeps its map.
    {"NewDocumentThenSaveWritesNoFile",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"newdoc", {"", "", false, "walls", 0}},
      {"save", {"", "", false, "walls", 0}},
      {"undo", {"", "", false, "walls", 0}},
      {"stroke", {"", "", true, "dot", 1}},
      {"save", {"", "", true, "dot", 1}},
      {"saveas new.dat", {"new.dat", "new.dat", false, "dot", 1}}}},
    // The window's start with a map file it refused: the untitled document it leaves (the
    // window's New) writes nothing over the file the session started with.
    {"RefusedStartFileThenSaveWritesNoFile",
     {{"start room.dat", {"room.dat", "room.dat", false, "walls", 0}},
      {"open short.dat", {"room.dat", "room.dat", false, "walls", 0}},
      {"newdoc", {"", "", false, "walls", 0}},
      {"save", {"", "", false, "walls", 0}},
      {"stroke", {"", "", true, "dot", 1}},
      {"save", {"", "", true, "dot", 1}}}},
    // Save of a file that another program wrote since the document read or wrote it writes
    // nothing until told to overwrite it; the same bytes written again are no change.
    {"FileChangedOnDiskThenSave",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"overwrite room.dat other", {"room.dat", "room.dat", true, "room+", 1, true, "other"}},
      {"save", {"room.dat", "room.dat", true, "room+", 1, true, "other"}},
      {"save overwrite", {"room.dat", "room.dat", false, "room+", 1, true, "room+"}},
      {"touch room.dat", {"room.dat", "room.dat", false, "room+", 1, true, "room+"}},
      {"undo", {"room.dat", "room.dat", true, "room", 0, true, "room+"}},
      {"save", {"room.dat", "room.dat", false, "room", 0, true, "room"}},
      {"corrupt room.dat", {"room.dat", "room.dat", false, "room", 0, true, "short"}},
      {"save", {"room.dat", "room.dat", false, "room", 0, true, "short"}},
      {"load", {"room.dat", "room.dat", false, "room", 0, true, "short"}},
      {"saveas room.dat", {"room.dat", "room.dat", false, "room", 0, true, "room"}},
      // What Load reads is what the document last read: a Save after it writes without a word.
      {"overwrite room.dat other", {"room.dat", "room.dat", false, "room", 0, true, "other"}},
      {"load", {"room.dat", "room.dat", false, "other", 1, true, "other"}},
      {"undo", {"room.dat", "room.dat", true, "room", 0, true, "other"}},
      {"save", {"room.dat", "room.dat", false, "room", 0, true, "room"}}}},

    {"RefusedImportChangesNothing",
     {{"open room.dat", kRoomOpened},
      {"import open ring", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"import open ring", {"room.dat", "room.dat", true, "room+", 1}}}},
    // Load is one undo step and makes the map the saved state; a refused Load changes nothing.
    {"LoadAndRefusedLoad",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"load", {"room.dat", "room.dat", false, "room", 2}},
      {"undo", {"room.dat", "room.dat", true, "room+", 1}},
      {"corrupt room.dat", {"room.dat", "room.dat", true, "room+", 1, true, "short"}},
      {"load", {"room.dat", "room.dat", true, "room+", 1, true, "short"}},
      {"save", {"room.dat", "room.dat", true, "room+", 1, true, "short"}},
      {"save overwrite", {"room.dat", "room.dat", false, "room+", 1, true, "room+"}}}},
    // "Новая карта" is an edit of the document; undoing it gives back the saved state.
    {"NewMapIsAnEditOfTheDocument",
     {{"open room.dat", kRoomOpened},
      {"new", {"room.dat", "room.dat", true, "walls", 1}},
      {"undo", kRoomOpened},
      {"redo", {"room.dat", "room.dat", true, "walls", 1}},
      {"open other.dat", {"other.dat", "other.dat", false, "other", 0}}}},
    // In move mode the map cannot change: Open, Load and Import do nothing; Save works. A target
    // set
    // there is unsaved work; undoing the stroke before it gives the room without it back.
    {"MoveModeRefusesEveryReplacement",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"move", {"room.dat", "room.dat", true, "room+", 1, false}},
      {"open other.dat", {"room.dat", "room.dat", true, "room+", 1, false}},
      {"load", {"room.dat", "room.dat", true, "room+", 1, false}},
      {"import imported", {"room.dat", "room.dat", true, "room+", 1, false}},
      {"new", {"room.dat", "room.dat", true, "room+", 1, false}},
      {"save", {"room.dat", "room.dat", false, "room+", 1, false, "room+"}},
      {"saveas copy.dat", {"copy.dat", "copy.dat", false, "room+", 1, false, "room+"}},
      {"target", {"copy.dat", "copy.dat", true, "room+ target", 1, false, "room+"}},
      {"draw", {"copy.dat", "copy.dat", true, "room+ target", 1, true, "room+"}},
      {"undo", {"copy.dat", "copy.dat", true, "room", 0, true, "room+"}},
      {"redo", {"copy.dat", "copy.dat", true, "room+ target", 1, true, "room+"}}}},
    // A name not there yet becomes the document's file; the map stays and has nothing unsaved.
    {"OpenOfANewNameKeepsTheMap",
     {{"stroke", {"wendmap.dat", "wendmap.dat", true, "dot", 1}},
      {"open new.dat", {"new.dat", "new.dat", false, "dot", 0}}}},
    // A save by key during a drag ends the stroke: the saved state holds it, as the file does,
    // and undoing it is unsaved work.
    {"SaveDuringAStrokeHoldsTheStroke",
     {{"open room.dat", kRoomOpened},
      {"press", {"room.dat", "room.dat", false, "room+", 0}},
      {"save", {"room.dat", "room.dat", false, "room+", 1, true, "room+"}},
      {"undo", {"room.dat", "room.dat", true, "room", 0, true, "room+"}}}},
    // A map the page kept between visits (or the example of a first visit) comes back as it was
    // kept, saved or not, with a history of its own: undo has nothing to take back until the next
    // edit. A kept map equal to the map shown is still unsaved work when it was kept as such.
    {"RestoredMapStartsAFreshHistory",
     {{"restore walls unsaved", {"wendmap.dat", "wendmap.dat", true, "walls", 0}},
      {"restore room saved", {"wendmap.dat", "wendmap.dat", false, "room", 0}},
      {"undo", {"wendmap.dat", "wendmap.dat", false, "room", 0}},
      {"restore open ring unsaved", {"wendmap.dat", "wendmap.dat", false, "room", 0}},
      {"stroke", {"wendmap.dat", "wendmap.dat", true, "room+", 1}},
      {"undo", {"wendmap.dat", "wendmap.dat", false, "room", 0}},
      {"restore other unsaved", {"wendmap.dat", "wendmap.dat", true, "other", 0}},
      {"undo", {"wendmap.dat", "wendmap.dat", true, "other", 0}},
      {"redo", {"wendmap.dat", "wendmap.dat", true, "other", 0}},
      {"move", {"wendmap.dat", "wendmap.dat", true, "other", 0, false}},
      {"restore room saved", {"wendmap.dat", "wendmap.dat", true, "other", 0, false}}}},
    // The page loads the bytes of a file the user picked. Another file than the document's is
    // opened as Open opens one: its name becomes the document's, its map the saved state, with a
    // history of its own. The document's own file again is a Load: one undo step.
    {"LoadImageOfAnotherFileOpensIt",
     {{"open room.dat", kRoomOpened},
      {"stroke", {"room.dat", "room.dat", true, "room+", 1}},
      {"loadimage open ring as mymap.dat", {"room.dat", "room.dat", true, "room+", 1}},
      {"loadimage other as mymap.dat", {"mymap.dat", "mymap.dat", false, "other", 0}},
      {"undo", {"mymap.dat", "mymap.dat", false, "other", 0}},
      {"loadimage room", {"mymap.dat", "mymap.dat", false, "room", 1}},
      {"undo", {"mymap.dat", "mymap.dat", true, "other", 0}},
      {"loadimage room as mine.dat", {"mine.dat", "mine.dat", false, "room", 0}},
      {"move", {"mine.dat", "mine.dat", false, "room", 0, false}},
      {"loadimage other as x.dat", {"mine.dat", "mine.dat", false, "room", 0, false}}}},
    // The saved state dropped from a full history cannot come back by undoing.
    {"TrimmedHistoryKeepsTheWorkUnsaved",
     {{"open room.dat", kRoomOpened},
      {"strokes 102", {"room.dat", "room.dat", true, "room", EditHistory::kMaxSteps}},
      {"undo all", {"room.dat", "room.dat", true, "room", 0}}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, DocumentTest, ::testing::ValuesIn(kDocumentCases),
                         [](const ::testing::TestParamInfo<DocumentCase>& c) {
                           return c.param.Name;
                         });

// What Save answers after something else changed the document's file since the session last
// read or wrote it, and what the file holds afterwards: a change that would be lost is never
// overwritten unasked; the same bytes, or no file at all, lose nothing.
TEST(DocumentDiskChangeTest, SaveOverwritesOnlyWhatLosesNothing) {
  struct Case {
    const char* Name;
    const char* Open;    // opened first: "room.dat" (there) or "new.dat" (not there yet)
    const char* Change;  // "other" map written there, "text", "same" bytes again, "remove"
    SaveQuestion Asked;  // the answer of Save without leave to overwrite; None: it saves
  };
  const Case cases[] = {
      {"AnotherMap", "room.dat", "other", SaveQuestion::ChangedOnDisk},
      {"TextOverTheMap", "room.dat", "text", SaveQuestion::NotAMap},
      {"SameBytesAgain", "room.dat", "same", SaveQuestion::None},
      {"Removed", "room.dat", "remove", SaveQuestion::None},
      {"CreatedAfterOpenOfANewName", "new.dat", "other", SaveQuestion::ChangedOnDisk},
      {"NewNameStillMissing", "new.dat", "remove", SaveQuestion::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ScopedTempDir dir;
    const std::filesystem::path file = dir.Path() / c.Open;
    ASSERT_EQ(SaveMapFile(Maps().at("room"), dir.Path() / "room.dat"), SaveResult::Saved);
    const std::unique_ptr<EditingSession> session = NewSession();
    session->Open(file);
    session->Press(MouseButton::Left, CellPixel(14), CellPixel(10));
    session->Release();
    const std::string change = c.Change;
    std::error_code ec;
    if (change == "other") {
      ASSERT_EQ(SaveMapFile(Maps().at("other"), file), SaveResult::Saved);
    } else if (change == "text") {
      std::ofstream(file, std::ios::binary) << "my notes";
    } else if (change == "same") {
      std::filesystem::copy_file(file, dir.Path() / "copy", ec);
      std::filesystem::rename(dir.Path() / "copy", file);
    } else {
      std::filesystem::remove(file, ec);
    }
    const std::vector<uint8_t> there = WholeFile(file);

    const LoadOutcome text{LoadResult::WrongSize, FileProblem::None};  // "my notes" as a map
    const SaveAnswer expected{c.Asked, {}, c.Asked == SaveQuestion::NotAMap ? text : LoadOutcome{}};
    EXPECT_EQ(session->Save(), expected);
    if (c.Asked != SaveQuestion::None) {
      EXPECT_EQ(WholeFile(file), there) << "a changed file was written over";
      EXPECT_TRUE(session->HasUnsavedWork());
      EXPECT_EQ(session->Save(ChangedFile::Overwrite), SaveResult::Saved);
    }
    const char* const painted = std::string(c.Open) == "room.dat" ? "room+" : "dot";
    EXPECT_EQ(FileBytes(file), MapBytes(Maps().at(painted)));
    EXPECT_FALSE(session->HasUnsavedWork());
    EXPECT_EQ(session->Save(), SaveResult::Saved) << "its own save counts as a change";
  }
}

// Save and Save As never replace a file that holds no map unasked: they answer NotAMap with what
// reading it gave, and write and change nothing; told to go ahead, they write. Over a map or where
// there is no file yet they write at once.
TEST(DocumentNotAMapTest, SaveAndSaveAsAskBeforeReplacingAFileThatIsNoMap) {
  struct Case {
    const char* Name;
    const char* There;  // "text", "map" (another map, never read here) or "none"
    SaveQuestion Asked;
    LoadOutcome Found;  // NotAMap only
  };
  const Case cases[] = {
      {"Text", "text", SaveQuestion::NotAMap, {LoadResult::WrongSize, FileProblem::None}},
      {"AnotherMap", "map", SaveQuestion::None, {}},
      {"NoFileYet", "none", SaveQuestion::None, {}},
  };
  for (const bool saveAs : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (saveAs ? "SaveAs " : "Save ") << c.Name);
      const ScopedTempDir dir;
      const std::filesystem::path file = dir.Path() / "target.dat";
      if (std::string(c.There) == "text") std::ofstream(file, std::ios::binary) << "my notes";
      if (std::string(c.There) == "map") {
        ASSERT_EQ(SaveMapFile(Maps().at("other"), file), SaveResult::Saved);
      }
      const std::vector<uint8_t> there = WholeFile(file);
      const std::unique_ptr<EditingSession> session = NewSession();
      if (!saveAs) SessionSeam::SetMapFile(*session, file);  // the window's start
      session->Press(MouseButton::Left, CellPixel(14), CellPixel(10));
      session->Release();

      const auto save = [&](ChangedFile changed) {
        return saveAs ? session->SaveAs(file, changed) : *session->Save(changed);
      };
      const SaveAnswer answer = save(ChangedFile::Keep);
      EXPECT_EQ(answer.Question, c.Asked);
      if (c.Asked == SaveQuestion::NotAMap) {
        EXPECT_EQ(answer.Found, c.Found);
        EXPECT_EQ(WholeFile(file), there) << "a file that is no map was written over";
        EXPECT_TRUE(session->HasUnsavedWork());
        EXPECT_EQ(session->DocumentFile() == file, !saveAs);
        EXPECT_EQ(save(ChangedFile::Overwrite), SaveResult::Saved);
      }
      EXPECT_EQ(FileBytes(file), MapBytes(Maps().at("dot")));
      EXPECT_FALSE(session->HasUnsavedWork());
      EXPECT_EQ(session->DocumentFile(), file);
    }
  }
}

// A file the session itself last wrote asks nothing, whatever it decodes to: a map whose target
// lies off the map is saved, and saved again over itself, without a question.
TEST(DocumentNotAMapTest, ItsOwnFileAsksNothing) {
  const ScopedTempDir dir;
  const std::filesystem::path file = dir.Path() / "own.dat";
  auto map = std::make_unique<GridMap>(Maps().at("room"));
  map->TargetX = 10'000;  // [Units: map px] off the map
  const std::unique_ptr<EditingSession> session = NewSession();
  ASSERT_EQ(SessionSeam::ReplaceMap(*session, *map), LoadResult::Loaded);
  ASSERT_EQ(session->SaveAs(file), SaveResult::Saved);
  const auto read = std::make_unique<GridMap>();
  ASSERT_EQ(LoadMapFile(*read, file), LoadResult::BadTarget);
  session->Press(MouseButton::Left, CellPixel(14), CellPixel(10));
  session->Release();
  EXPECT_EQ(session->Save(), SaveResult::Saved);
  EXPECT_EQ(session->SaveAs(file), SaveResult::Saved);
  EXPECT_FALSE(session->HasUnsavedWork());
}

// An example opens through one call: a new untitled document named after its kind, holding the
// example map, with unsaved work and a fresh history; nothing in move mode or for no such kind.
TEST(DocumentExampleTest, OpenExampleMakesANewUntitledDocument) {
  for (const maps::MenuExample& example : maps::kMenuExamples) {
    SCOPED_TRACE(std::string(example.Kind));
    const std::unique_ptr<EditingSession> session = NewSession();
    const auto expected = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(example.Kind, example.Seed, *expected));
    EXPECT_EQ(session->OpenExample(example.Kind, example.Seed), LoadResult::Loaded);
    EXPECT_EQ(MapBytes(session->Map()), MapBytes(*expected));
    EXPECT_FALSE(session->DocumentFile().has_value());
    EXPECT_EQ(session->DocumentName(), std::string(example.Kind) + ".dat");
    EXPECT_TRUE(session->HasUnsavedWork());
    EXPECT_FALSE(session->CanUndo());
  }
  const std::unique_ptr<EditingSession> session = NewSession();
  const std::vector<uint8_t> before = MapBytes(session->Map());
  EXPECT_EQ(session->OpenExample("no such kind", 1), std::nullopt);
  EXPECT_EQ(session->DocumentFile(), std::filesystem::path(kMapFileName));
  ASSERT_EQ(session->OpenExample("open", 1), LoadResult::Loaded);
  ASSERT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  EXPECT_EQ(session->OpenExample("maze", 1), std::nullopt);
  EXPECT_EQ(session->DocumentName(), "open.dat");
  EXPECT_NE(MapBytes(session->Map()), before);
}

}  // namespace
}  // namespace contournav::testing
