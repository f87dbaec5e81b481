/*
 * Puts the values an import leaves behind into English for the command line. A refused import goes
 * through ImportFailureText, which picks the sentence by the error kind and hands an unreadable
 * file to ReadProblemText and a faulty map text to MapTextErrorText; a finished one goes through
 * ImportReportText. Failure texts come back without a final line break and without the source's
 * name, so the caller adds both. An error kind of None gives an empty string.
 */
#include "eval/import_words.h"

#include <sstream>

#include "files/file_outcome.h"

namespace contournav::eval {
namespace {

// Why the file was not read, after "cannot be read: ".
std::string ReadProblemText(FileProblem problem) {
  // There is no default label, so a compiler that checks enum switches can point out a newly added
  // FileProblem. Values without wording of their own leave the switch and get the general text
  // below it.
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

// The order is the one --window takes: a window of 30 x 40 cells at 10,20 reads "10,20,30,40" and
// can be typed back as the flag's value.
std::string WindowText(const SourceWindow& w) {
  return std::to_string(w.X) + "," + std::to_string(w.Y) + "," + std::to_string(w.Width) + "," +
         std::to_string(w.Height);
}

// The numbers in this sentence need not add up, because the repair also frees walls and walls up
// free cells, which ImportReportText counts separately.
std::string KeptTooLittleText(const ImportReport& p) {
  return "only " + std::to_string(p.Kept) + " of " + std::to_string(p.SampledFree) +
         " free cells kept (" + std::to_string(p.Repair.CutOff) +
         " cut off outside the largest piece), less than " + std::to_string(kMinKeptCells) +
         " cells or " + std::to_string(kMinKeptPercent) +
         " %; --allow-small writes it all the same";
}

}  // namespace

std::string MapTextErrorText(const MapTextResult& r) {
  const std::string at = "line " + std::to_string(r.Line) + ": ";
  const std::string found = " (found '" + r.Detail + "')";
  switch (r.Error) {
    case MapTextError::None:
      return {};
    case MapTextError::Utf16Text:
      return at + "the text is UTF-16 (byte-order mark " + r.Detail +
             "); save the map as ASCII or UTF-8";
    case MapTextError::NotMapFormat:
      return at + "not a map in the Moving AI format: the first line is not 'type octile'" + found;
    case MapTextError::BadHeader:
      return at + "the header needs 'height H', 'width W' (each 1.." +
             std::to_string(kMaxSourceSide) + ") and 'map', in this order" + found;
    case MapTextError::TruncatedGrid:
      return at + "the grid ends early: fewer rows than the header's height";
    case MapTextError::WrongRowLength:
      return at + "a row of " + std::to_string(r.RowLength) +
             " characters, the header's width is " + std::to_string(r.Width);
    case MapTextError::UnknownCell:
      return at + "'" + r.Detail + "' is not a map cell (passable . G S, blocked @ O T W)";
    case MapTextError::ExtraRows:
      return at + "more rows than the header's height" + found;
  }
  // Reached only by a value that no case names; the line number is still reported.
  return at + "cannot be read";
}

// Some refusals read Report as well as Fault: the window and the kept counts come from there, so
// the importer has to fill those fields before it gives up.
std::string ImportFailureText(const ImportResult& r) {
  const ImportFault& f = r.Fault;
  const std::string side = std::to_string(kInteriorSide);
  switch (r.Error) {
    case ImportError::None:
      return {};
    case ImportError::NotOpened:
      return "cannot be read: " + ReadProblemText(r.Problem);
    case ImportError::BadText:
      return MapTextErrorText(f.Text);
    case ImportError::WindowOutside:
      return "the window " + WindowText(r.Report.Window) + " does not lie inside the map of " +
             std::to_string(f.SourceWidth) + " x " + std::to_string(f.SourceHeight) + " cells";
    case ImportError::NothingPassable:
      return "no passable cell in " + WindowText(r.Report.Window);
    case ImportError::DoesNotFit:
      return "at this scale the map needs " + std::to_string(f.NeededWidth) + " x " +
             std::to_string(f.NeededHeight) + " cells, more than the " + side + " x " + side +
             " free interior; choose a larger --scale or a smaller --window";
    case ImportError::NothingFree:
      return "no cell is free after down-sampling; lower --free-fraction or --scale";
    case ImportError::KeptTooLittle:
      return KeptTooLittleText(r.Report);
    case ImportError::BadTarget:
      return "the target " + std::to_string(f.Target.X) + "," + std::to_string(f.Target.Y) +
             " lies in a wall cell of the imported map";
    // Shares the sentence after the switch with any value that no case names.
    case ImportError::CheckFailed:
      break;
  }
  return "the repaired map still fails the connectivity check";
}

// In the crosswise line + binds tighter than <<, so the sum is printed first: 3 walls freed and 2
// free cells walled read "5 (3 walls freed, 2 free cells walled)". The ?: above binds more loosely
// than << and needs its parentheses. The last line must keep its "\n", since the caller goes on
// printing straight after this text.
std::string ImportReportText(const ImportReport& report) {
  const RepairCounts& c = report.Repair;
  std::ostringstream s;
  s << "window " << WindowText(report.Window) << ", " << (report.Upsample ? "up" : "down")
    << "-sampled by " << report.Scale << " into " << report.Width << " x " << report.Height
    << " cells at " << report.Left << "," << report.Top << "\n"
    << "free cells after sampling " << report.SampledFree << "\n"
    << "repaired crosswise contacts " << c.CrosswiseToFree + c.CrosswiseToWall << " ("
    << c.CrosswiseToFree << " walls freed, " << c.CrosswiseToWall << " free cells walled)\n"
    << "cut off " << c.CutOff << " free cells outside the largest piece\n"
    << "filled " << c.Filled << " island wall cells\n"
    << "kept " << report.Kept << " free cells\n";
  return s.str();
}

}  // namespace contournav::eval
