/*
 * Encodes a picture as PNG wholly in memory and only then hands the bytes to the file writer, so a
 * failed encoding never reaches the write.
 */
#include "qt_image/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <span>

#include "files/file_writer.h"

namespace contournav {

SaveOutcome SavePngFile(const QImage& image, const std::filesystem::path& path) {
  // Refused names are known before the encoding's work.
  if (const SaveOutcome writable = CheckWritable(path); writable != SaveResult::Saved) {
    return writable;
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {SaveResult::Failed, FileProblem::Other};
  // The span borrows the bytes of png, which outlives the write call.
  const auto* data = reinterpret_cast<const uint8_t*>(png.constData());
  return WriteFileReplacing(path,
                            std::span<const uint8_t>(data, static_cast<std::size_t>(png.size())));
}

}  // namespace contournav
