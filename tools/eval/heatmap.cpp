#include "eval/heatmap.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "eval/eval_cli.h"
#include "files/file_writer.h"
#include "qt_image/picture_file.h"
#include "qt_image/raster_image.h"

namespace contournav::eval {
namespace {

constexpr QRgb kGreen = qRgb(0, 160, 0);
constexpr QRgb kYellow = qRgb(255, 215, 0);
constexpr QRgb kRed = qRgb(210, 0, 0);
constexpr int kLegendBarHeight = 200;  // [Units: px]

QRgb Mix(QRgb a, QRgb b, double t) {
  // Channels and t are non-negative, so adding 0.5 and truncating rounds to nearest.
  auto channel = [t](int x, int y) {
    return static_cast<int>(x + (y - x) * t + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  };
  return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
              channel(qBlue(a), qBlue(b)));
}

// What a cell shows: the worst of its starts. Rank: 0 nothing, 1 ratio, 2 stopped, 3 gave up.
struct CellMark {
  int Rank = 0;
  double Ratio = 0;
};

std::vector<CellMark> MarkCells(std::span<const StartResult> results) {
  std::vector<CellMark> cells(MapSize * MapSize);
  for (const StartResult& r : results) {
    CellMark& c =
        cells[static_cast<std::size_t>(r.Start.X / CellPx * MapSize + r.Start.Y / CellPx)];
    if (r.Outcome == RouteOutcome::GaveUp) {
      c.Rank = 3;
    } else if (r.Outcome == RouteOutcome::Stopped) {
      c.Rank = std::max(c.Rank, 2);
    } else if (HasLengthRatio(r) && c.Rank <= 1) {
      c.Ratio = c.Rank == 1 ? std::max(c.Ratio, LengthRatio(r)) : LengthRatio(r);
      c.Rank = 1;
    }
  }
  return cells;
}

// The map as DrawMap draws it, as a QImage.
QImage DrawMapPicture(const GridMap& map, int width, int height) {
  RasterCanvas canvas(width, height, 0xFFFFFF);
  DrawMap(map, canvas, kHeatMargin, kHeatMargin);
  return RasterImage(canvas);
}

// The target cross of DrawMap (two diagonals of 17 pixels), white on a black halo so that it
// stands out from the red end of the heat scale.
void DrawTargetCross(QPainter& p, const GridMap& map) {
  if (map.TargetX == -1) return;
  const int tx = kHeatMargin + map.TargetX;
  const int ty = kHeatMargin + map.TargetY;
  for (const QColor& color : {QColor(Qt::black), QColor(Qt::white)}) {
    const int halo = color == QColor(Qt::black) ? 1 : 0;
    for (int i = -8; i <= 8; ++i) {
      p.fillRect(tx + i - halo, ty + i - halo, 1 + 2 * halo, 1 + 2 * halo, color);
      p.fillRect(tx + i - halo, ty - i - halo, 1 + 2 * halo, 1 + 2 * halo, color);
    }
  }
}

void DrawSwatch(QPainter& p, int x, int y, QRgb color, const QString& text) {
  p.fillRect(x, y, 14, 14, QColor(Qt::black));
  p.fillRect(x + 1, y + 1, 12, 12, QColor(color));
  p.drawText(x + 22, y + 12, text);
}

void DrawLegend(QPainter& p, int left) {
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::black);
  int y = kHeatMargin;
  p.drawText(left, y + 12, QStringLiteral("route length /"));
  p.drawText(left, y + 26, QStringLiteral("shortest length"));
  y += 40;
  for (int i = 0; i < kLegendBarHeight; ++i) {
    const double ratio = 1.0 + (kRatioScaleTop - 1.0) * i / (kLegendBarHeight - 1);
    p.fillRect(left, y + i, 24, 1, QColor(RatioColor(ratio)));
  }
  constexpr int kTicks = 4;
  for (int k = 0; k <= kTicks; ++k) {
    const double ratio = 1.0 + (kRatioScaleTop - 1.0) * k / kTicks;
    const int ty = y + (kLegendBarHeight - 1) * k / kTicks;
    p.fillRect(left + 24, ty, 5, 1, QColor(Qt::black));
    const QString label =
        (k == kTicks ? QStringLiteral("%1 and more") : QStringLiteral("%1")).arg(ratio, 0, 'f', 2);
    p.drawText(left + 34, ty + 5, label);
  }
  y += kLegendBarHeight + 24;
  DrawSwatch(p, left, y, kGaveUpColor, QStringLiteral("gave up (65535 steps)"));
  DrawSwatch(p, left, y + 22, kStoppedColor, QStringLiteral("stopped"));
  DrawSwatch(p, left, y + 44, qRgb(192, 192, 192), QStringLiteral("free, not a start"));
  p.drawText(left, y + 84, QStringLiteral("White cross: target."));
  p.drawText(left, y + 100, QStringLiteral("A cell with several starts"));
  p.drawText(left, y + 114, QStringLiteral("shows the worst of them."));
}

}  // namespace

QRgb RatioColor(double ratio) {
  const double t = std::clamp((ratio - 1.0) / (kRatioScaleTop - 1.0), 0.0, 1.0);
  return t < 0.5 ? Mix(kGreen, kYellow, t * 2) : Mix(kYellow, kRed, t * 2 - 1);
}

QImage RenderHeatmap(const GridMap& map, std::span<const StartResult> results) {
  const int mapSide = kMapPx + 1;  // DrawMap's last grid line lies on pixel 544
  const int width = kHeatMargin + mapSide + kHeatMargin + kHeatLegendWidth;
  const int height = kHeatMargin + mapSide + kHeatMargin;
  QImage image = DrawMapPicture(map, width, height);
  const std::vector<CellMark> cells = MarkCells(results);
  QPainter p(&image);
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const CellMark& c = cells[static_cast<std::size_t>(x * MapSize + y)];
      if (c.Rank == 0) continue;
      const QRgb color = c.Rank == 3   ? kGaveUpColor
                         : c.Rank == 2 ? kStoppedColor
                                       : RatioColor(c.Ratio);
      // The inside of the cell: its grid lines and boundary lines stay as drawn.
      p.fillRect(kHeatMargin + 8 * x + 1, kHeatMargin + 8 * y + 1, 7, 7, QColor(color));
    }
  }
  DrawTargetCross(p, map);
  DrawLegend(p, kHeatMargin + mapSide + kHeatMargin + 8);
  p.end();
  return image;
}

std::unique_ptr<QGuiApplication> GuiApplicationIfNone() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  // Qt's notes about the platform (such as a missing XDG_RUNTIME_DIR) are no concern of a tool
  // that draws into an image; failures are reported through return values instead.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  // QGuiApplication keeps references to these for its whole life and takes the options it
  // understands out of them, so they are filled afresh for every application.
  static int argc;
  static char arg0[] = "contournav-eval";
  static char arg1[] = "-platform";
  static char arg2[] = "offscreen";
  static char* argv[4];
  argc = 3;
  argv[0] = arg0;
  argv[1] = arg1;
  argv[2] = arg2;
  argv[3] = nullptr;
  return std::make_unique<QGuiApplication>(argc, argv);
}

namespace {

// "cannot write 'PATH': why".
std::string WriteErrorText(const std::string& path, FileProblem problem) {
  const std::string why =
      problem == FileProblem::IsFolder ? "a folder, not a picture file" : FileProblemText(problem);
  return "cannot write '" + path + "': " + why;
}

}  // namespace

bool CheckHeatmapWritable(const std::string& path, std::string& error) {
  const SaveOutcome checked = CheckWritable(path);
  if (checked == SaveResult::Saved) return true;
  error = WriteErrorText(path, checked.Problem);
  return false;
}

bool SaveHeatmapPng(const QImage& image, const std::string& path, std::string& error) {
  const SaveOutcome saved = SavePngFile(image, path);
  if (saved == SaveResult::Saved) return true;
  error = WriteErrorText(path, saved.Problem);
  return false;
}

}  // namespace contournav::eval
