#include "eval/import_words.h"

#include <sstream>

#include "files/file_outcome.h"

namespace contournav::eval {
namespace {

// Why the file was not read, after "cannot be read: ".
std::string ReadProblemText(FileProblem problem) {
  switch (problem) {
    case FileProblem::Missing:
      return "no such file";
    case FileProblem::MissingFolder:
      return "no such folder";
    case FileProblem::IsFolder:
      return "a folder, not a map text";
    case FileProblem::NotRegular:
      return "not an ordinary file (a device, pipe or socket)";
    case FileProblem::NotAllowed:
      return "permission denied";
    case FileProblem::TooLarge:
      return "larger than " + std::to_string(kMaxMapTextBytes) + " bytes, the most a map text has";
    case FileProblem::None:
    case FileProblem::NoSpace:
    case FileProblem::Other:
      break;
  }
  return "input/output error";
}

std::string WindowText(const SourceWindow& w) {
  return std::to_string(w.x) + "," + std::to_string(w.y) + "," + std::to_string(w.width) + "," +
         std::to_string(w.height);
}

std::string KeptTooLittleText(const ImportReport& p) {
  return "only " + std::to_string(p.kept) + " of " + std::to_string(p.sampledFree) +
         " free cells kept (" + std::to_string(p.repair.cutOff) +
         " cut off outside the largest piece), less than " + std::to_string(kMinKeptCells) +
         " cells or " + std::to_string(kMinKeptPercent) +
         " %; --allow-small writes it all the same";
}

}  // namespace

std::string MapTextErrorText(const MapTextResult& r) {
  const std::string at = "line " + std::to_string(r.line) + ": ";
  const std::string found = " (found '" + r.detail + "')";
  switch (r.error) {
    case MapTextError::None:
      return {};
    case MapTextError::Utf16Text:
      return at + "the text is UTF-16 (byte-order mark " + r.detail +
             "); save the map as ASCII or UTF-8";
    case MapTextError::NotMapFormat:
      return at + "not a map in the Moving AI format: the first line is not 'type octile'" + found;
    case MapTextError::BadHeader:
      return at + "the header needs 'height H', 'width W' (each 1.." +
             std::to_string(kMaxSourceSide) + ") and 'map', in this order" + found;
    case MapTextError::TruncatedGrid:
      return at + "the grid ends early: fewer rows than the header's height";
    case MapTextError::WrongRowLength:
      return at + "a row of " + std::to_string(r.rowLength) +
             " characters, the header's width is " + std::to_string(r.width);
    case MapTextError::UnknownCell:
      return at + "'" + r.detail + "' is not a map cell (passable . G S, blocked @ O T W)";
    case MapTextError::ExtraRows:
      return at + "more rows than the header's height" + found;
  }
  return at + "cannot be read";
}

std::string ImportFailureText(const ImportResult& r) {
  const ImportFault& f = r.fault;
  const std::string side = std::to_string(kInteriorSide);
  switch (r.error) {
    case ImportError::None:
      return {};
    case ImportError::NotOpened:
      return "cannot be read: " + ReadProblemText(r.problem);
    case ImportError::BadText:
      return MapTextErrorText(f.text);
    case ImportError::WindowOutside:
      return "the window " + WindowText(r.report.window) + " does not lie inside the map of " +
             std::to_string(f.sourceWidth) + " x " + std::to_string(f.sourceHeight) + " cells";
    case ImportError::NothingPassable:
      return "no passable cell in " + WindowText(r.report.window);
    case ImportError::DoesNotFit:
      return "at this scale the map needs " + std::to_string(f.neededWidth) + " x " +
             std::to_string(f.neededHeight) + " cells, more than the " + side + " x " + side +
             " free interior; choose a larger --scale or a smaller --window";
    case ImportError::NothingFree:
      return "no cell is free after down-sampling; lower --free-fraction or --scale";
    case ImportError::KeptTooLittle:
      return KeptTooLittleText(r.report);
    case ImportError::BadTarget:
      return "the target " + std::to_string(f.target.x) + "," + std::to_string(f.target.y) +
             " lies in a wall cell of the imported map";
    case ImportError::CheckFailed:
      break;
  }
  return "the repaired map still fails the connectivity check";
}

std::string ImportReportText(const ImportReport& report) {
  const RepairCounts& c = report.repair;
  std::ostringstream s;
  s << "window " << WindowText(report.window) << ", " << (report.upsample ? "up" : "down")
    << "-sampled by " << report.scale << " into " << report.width << " x " << report.height
    << " cells at " << report.left << "," << report.top << "\n"
    << "free cells after sampling " << report.sampledFree << "\n"
    << "repaired crosswise contacts " << c.crosswiseToFree + c.crosswiseToWall << " ("
    << c.crosswiseToFree << " walls freed, " << c.crosswiseToWall << " free cells walled)\n"
    << "cut off " << c.cutOff << " free cells outside the largest piece\n"
    << "filled " << c.filled << " island wall cells\n"
    << "kept " << report.kept << " free cells\n";
  return s.str();
}

}  // namespace contournav::eval
