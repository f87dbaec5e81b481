/*
 * Converts file names between native bytes, Qt text and URLs; ShownPath is for display only, since
 * its replacements cannot be undone.
 */
#include "ui/file_names.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

namespace contournav {
namespace {

// [Unicode] The control pictures block: U+2400 + c shows control character c, U+2421 DEL.
constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;

QByteArray Bytes(const std::filesystem::path& path) {
  return QByteArray::fromStdString(path.native());
}

}  // namespace

std::filesystem::path PathFromText(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::filesystem::path PathFromUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  // The encoded form is plain ASCII, so Latin-1 loses nothing, and %FF comes back as the single
  // byte 0xFF.
  const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
  return std::filesystem::path(QByteArray::fromPercentEncoding(encoded).toStdString());
}

QString ShownPath(const std::filesystem::path& path) {
  QString shown = QString::fromUtf8(Bytes(path));  // each byte that is no UTF-8: U+FFFD
  for (QChar& c : shown) {
    // A tab, 0x09, becomes U+2409.
    if (c.unicode() < 0x20) c = QChar(static_cast<char16_t>(kControlPictures + c.unicode()));
    if (c.unicode() == 0x7F) c = QChar(kDeletePicture);
  }
  return shown;
}

bool KeptAsText(const std::filesystem::path& path) {
  // In a UTF-8 locale a lone byte 0xFF fails: it decodes to U+FFFD, which encodes as three other
  // bytes.
  return QFile::encodeName(QFile::decodeName(Bytes(path))) == Bytes(path);
}

}  // namespace contournav
