/*
 * Turns the values of a map import into sentences in the current language. A taken import goes
 * through ImportReportWords, which joins three translated sentences from the report's figures. A
 * refused one goes through ImportFailureWords, which picks the words by the error code and hands a
 * file that could not be opened to ReadProblemWords, a malformed text to TextWords and too small a
 * remainder to KeptTooLittleWords. No state is kept: texts are looked up at each call, so a string
 * already returned stays in its old language after a switch.
 */
#include "ui/import_messages.h"

#include <QCoreApplication>

#include "ui/file_messages.h"

namespace contournav {
namespace {

// The texts' translation context.
struct ImportMessages {
  // Gives the free functions below a tr() with this fixed context string. Translations are looked
  // up by context and source text, so changing the string detaches the existing translations.
  Q_DECLARE_TR_FUNCTIONS(contournav::ImportMessages)
};

QString Found(const MapTextResult& r) {
  return QString::fromStdString(r.Detail);  // printable ASCII: the reader escapes the rest
}

// Column, row, width and height, in the order the report's sentence explains them: a 64 by 48
// window at column 10, row 20 gives "10,20,64,48". Plain %1 markers add no digit grouping, so the
// commas only separate the numbers.
QString WindowWords(const SourceWindow& w) {
  return QStringLiteral("%1,%2,%3,%4").arg(w.X).arg(w.Y).arg(w.Width).arg(w.Height);
}

}  // namespace

QString ImportReportWords(const ImportReport& report) {
  const RepairCounts& c = report.Repair;
  const QString scaled = report.Upsample
                             ? ImportMessages::tr("увеличена в %1 раз").arg(report.Scale)
                             : ImportMessages::tr("уменьшена в %1 раз").arg(report.Scale);
  // Each tr() text numbers its markers from %1 and gets its own arg() chain before the parts are
  // joined. The two-argument arg() fills %1 and %2 together; each later call fills the lowest
  // marker left.
  return ImportMessages::tr(
             "Взята часть %1 исходной карты (столбец, строка, ширина, высота), %2: "
             "%3 × %4 клеток с клетки %5,%6.")
             .arg(WindowWords(report.Window), scaled)
             .arg(report.Width)
             .arg(report.Height)
             .arg(report.Left)
             .arg(report.Top) +
         QLatin1Char(' ') +
         ImportMessages::tr("Свободных клеток после масштабирования: %1, осталось: %2.")
             .arg(report.SampledFree)
             .arg(report.Kept) +
         QLatin1Char(' ') +
         ImportMessages::tr(
             "Исправлено: диагональных стыков %1 (освобождено стен: %2, замуровано "
             "свободных клеток: %3); отрезано свободных клеток вне самого "
             "большого куска: %4; залито клеток стен-островов: %5.")
             .arg(c.CrosswiseToFree + c.CrosswiseToWall)
             .arg(c.CrosswiseToFree)
             .arg(c.CrosswiseToWall)
             .arg(c.CutOff)
             .arg(c.Filled);
}

QString ImportedCaption() {
  return ImportMessages::tr("Карта импортирована");
}

namespace {

// Why the map text is not a map in the format, with the line where the fault lies.
QString TextWords(const MapTextResult& r) {
  switch (r.Error) {
    case MapTextError::None:
      break;
    case MapTextError::Utf16Text:
      return ImportMessages::tr(
                 "строка %1: текст в кодировке UTF-16; сохраните карту в ASCII или "
                 "UTF-8")
          .arg(r.Line);
    case MapTextError::NotMapFormat:
      return ImportMessages::tr(
                 "строка %1: это не карта в формате Moving AI: первая строка не "
                 "«type octile» (в файле: «%2»)")
          .arg(r.Line)
          .arg(Found(r));
    case MapTextError::BadHeader:
      return ImportMessages::tr(
                 "строка %1: в заголовке нужны «height H», «width W» (каждое от 1 "
                 "до %2) и «map», в этом порядке (в файле: «%3»)")
          .arg(r.Line)
          .arg(kMaxSourceSide)
          .arg(Found(r));
    case MapTextError::TruncatedGrid:
      return ImportMessages::tr(
                 "строка %1: сетка кончается раньше времени: строк меньше, чем "
                 "высота в заголовке")
          .arg(r.Line);
    case MapTextError::WrongRowLength:
      return ImportMessages::tr("строка %1: длина строки %2, а ширина в заголовке %3")
          .arg(r.Line)
          .arg(r.RowLength)
          .arg(r.Width);
    case MapTextError::UnknownCell:
      return ImportMessages::tr(
                 "строка %1: «%2» — не клетка карты (проходимые . G S, стены "
                 "@ O T W)")
          .arg(r.Line)
          .arg(Found(r));
    case MapTextError::ExtraRows:
      return ImportMessages::tr("строка %1: строк больше, чем высота в заголовке (в файле: «%2»)")
          .arg(r.Line)
          .arg(Found(r));
  }
  return {};
}

// The last "%" in the text is a literal percent sign: no digit follows it, so arg() leaves it
// alone.
QString KeptTooLittleWords(const ImportReport& p) {
  return ImportMessages::tr(
             "от свободных клеток осталось только %1 из %2 (%3 отрезано вне самого "
             "большого куска), меньше %4 клеток или %5 %")
      .arg(p.Kept)
      .arg(p.SampledFree)
      .arg(p.Repair.CutOff)
      .arg(kMinKeptCells)
      .arg(kMinKeptPercent);
}

}  // namespace

// Figures come from two places: the window and the kept cells from r.Report, the source size,
// needed size and target from r.Fault. The switch has no default, so a compiler can warn when a
// new ImportError has no case.
QString ImportFailureWords(const ImportResult& r) {
  const ImportFault& f = r.Fault;
  switch (r.Error) {
    case ImportError::None:
      return {};
    case ImportError::NotOpened:
      return ReadProblemWords(r.Problem);
    case ImportError::BadText:
      return TextWords(f.Text);
    case ImportError::WindowOutside:
      return ImportMessages::tr("часть карты %1 не лежит внутри карты размером %2 × %3 клеток")
          .arg(WindowWords(r.Report.Window))
          .arg(f.SourceWidth)
          .arg(f.SourceHeight);
    case ImportError::NothingPassable:
      return ImportMessages::tr("в части карты %1 нет ни одной проходимой клетки")
          .arg(WindowWords(r.Report.Window));
    case ImportError::DoesNotFit:
      // %3 stands twice in the text and one arg(kInteriorSide) fills both, as the free middle is
      // square.
      return ImportMessages::tr(
                 "при этом масштабе карте нужно %1 × %2 клеток, больше свободной "
                 "середины %3 × %3; выберите масштаб крупнее или часть карты "
                 "поменьше")
          .arg(f.NeededWidth)
          .arg(f.NeededHeight)
          .arg(kInteriorSide);
    case ImportError::NothingFree:
      return ImportMessages::tr(
          "после уменьшения не осталось ни одной свободной клетки; уменьшите "
          "долю проходимых клеток для свободной или масштаб");
    case ImportError::KeptTooLittle:
      return KeptTooLittleWords(r.Report);
    case ImportError::BadTarget:
      return ImportMessages::tr("цель %1,%2 лежит в стене импортированной карты")
          .arg(f.Target.X)
          .arg(f.Target.Y);
    case ImportError::CheckFailed:
      break;
  }
  // Reached by CheckFailed, and by a value that matches no case, so an unlisted error still gets a
  // text instead of an empty string.
  return ImportMessages::tr("исправленная карта всё ещё не проходит проверку связности");
}

}  // namespace contournav
