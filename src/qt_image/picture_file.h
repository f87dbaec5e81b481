// Writing a picture as a PNG file: encoded in memory, then written whole by the one safe writer
// (files/file_writer.h), so a full disk or a failing device leaves the earlier picture as it was,
// and a device, pipe, socket or folder of that name is refused and stays as it was. The window's
// Export picture and the evaluator's heat map write through it.
#pragma once

#include <QImage>
#include <filesystem>

#include "files/file_outcome.h"

namespace contournav {

// Saves `image` as PNG to `path`. Failed with Problem Other when the picture cannot be encoded.
SaveOutcome SavePngFile(const QImage& image, const std::filesystem::path& path);

}  // namespace contournav
