// The heat map picture: the map as the window draws it, every start cell filled with the colour of
// its route's length ratio, failures in their own colours, and a legend beside the map.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <span>
#include <string>

#include "eval/route_eval.h"
#include "map/grid_map.h"

namespace contournav::eval {

inline constexpr int kHeatMargin = 8;              // [Units: px] around the map
inline constexpr int kHeatLegendWidth = 190;       // [Units: px] right of the map
inline constexpr QRgb kGaveUpColor = 0xff000000;   // black
inline constexpr QRgb kStoppedColor = 0xffff00ff;  // magenta
inline constexpr double kRatioScaleTop = 3.0;      // ratios from here on share the last colour

// Heat scale: ratio 1 (or less) green, 2 yellow, kRatioScaleTop and above red.
QRgb RatioColor(double ratio);

// Map pixel (px, py) lies at picture pixel (kHeatMargin + px, kHeatMargin + py). A cell with
// several starts shows the worst of them: a walk that gave up, else one that stopped, else the
// largest ratio. The target cross is drawn white on black over the colours. Needs a
// QGuiApplication for the legend's text (see GuiApplicationIfNone).
QImage RenderHeatmap(const GridMap& map, std::span<const StartResult> results);

// A QGuiApplication on the offscreen platform (no display is used), or nothing when an application
// object exists already. Text drawing needs one; keep it alive while drawing.
std::unique_ptr<QGuiApplication> GuiApplicationIfNone();

// Tries whether a picture could be written to `path` (an ordinary file the user may write, or a
// free name in a folder the user may write; never a device, pipe, socket or folder) without
// changing anything there. On failure returns false with a
// reason in `error`.
bool CheckHeatmapWritable(const std::string& path, std::string& error);

// Writes the picture as PNG with the safe writer (qt_image/picture_file.h): a temporary file
// replaces `path` only when complete. On failure returns false with a reason in `error`, and `path`
// is untouched.
bool SaveHeatmapPng(const QImage& image, const std::string& path, std::string& error);

}  // namespace contournav::eval
