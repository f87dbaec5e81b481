#include "import/map_text.h"

#include <charconv>
#include <utility>

namespace contournav {
namespace {

// Splits the text into lines without their "\n" or "\r\n" ends.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    ++number_;
    return true;
  }
  int32_t Number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int32_t number_ = 0;
};

// Printable ASCII as it is, every other byte as \xNN, so that a message shows exactly what is in
// the file and never sends raw control codes or broken UTF-8 to a terminal.
std::string Escaped(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    }
  }
  return out;
}

MapTextResult Fault(MapTextError error, int32_t line, std::string_view found) {
  constexpr std::size_t kShown = 40;
  std::string detail = Escaped(found.substr(0, kShown));
  if (found.size() > kShown) detail += "...";
  return {error, line, std::move(detail), 0, 0};
}

// The byte-order marks a text editor may put first; UTF-8's is skipped, the others name the
// encoding the file would need converting from.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// "KEY N" with N in 1..kMaxSourceSide.
bool ParseSize(std::string_view line, std::string_view key, int32_t& value) {
  if (line.substr(0, key.size()) != key || line.size() <= key.size() || line[key.size()] != ' ') {
    return false;
  }
  const std::string_view number = line.substr(key.size() + 1);
  int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
  if (ec != std::errc() || ptr != number.data() + number.size()) return false;
  if (v < 1 || v > kMaxSourceSide) return false;
  value = v;
  return true;
}

// 1 passable, 0 blocked, -1 unknown.
int CellKind(char c) {
  switch (c) {
    case '.':
    case 'G':
    case 'S':
      return 1;
    case '@':
    case 'O':
    case 'T':
    case 'W':
      return 0;
    default:
      return -1;
  }
}

std::string_view WithoutUtf8Mark(std::string_view text) {
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  return text;
}

// The four header lines of `text` (a UTF-8 mark already removed), read from `reader`, which
// then stands at the grid's first row.
MapTextResult ReadHeader(std::string_view text, LineReader& reader, SourceSize& size) {
  if (text.starts_with(kUtf16LeMark) || text.starts_with(kUtf16BeMark)) {
    return {MapTextError::Utf16Text, 1, Escaped(text.substr(0, 2)), 0, 0};
  }
  std::string_view line;
  if (!reader.Next(line) || line != "type octile") {
    return Fault(MapTextError::NotMapFormat, 1, line);
  }
  if (!reader.Next(line) || !ParseSize(line, "height", size.Height)) {
    return Fault(MapTextError::BadHeader, reader.Number(), line);
  }
  if (!reader.Next(line) || !ParseSize(line, "width", size.Width)) {
    return Fault(MapTextError::BadHeader, reader.Number(), line);
  }
  if (!reader.Next(line) || line != "map") {
    return Fault(MapTextError::BadHeader, reader.Number(), line);
  }
  return {};
}

}  // namespace

MapTextResult ParseMovingAiHeader(std::string_view text, SourceSize& size) {
  text = WithoutUtf8Mark(text);
  LineReader reader(text);
  SourceSize read;
  MapTextResult result = ReadHeader(text, reader, read);
  if (result.Error == MapTextError::None) size = read;
  return result;
}

MapTextResult ParseMovingAiMap(std::string_view text, SourceGrid& grid) {
  text = WithoutUtf8Mark(text);
  LineReader reader(text);
  SourceSize size;
  if (MapTextResult header = ReadHeader(text, reader, size); header.Error != MapTextError::None) {
    return header;
  }
  const int32_t width = size.Width;
  const int32_t height = size.Height;
  std::string_view line;
  SourceGrid parsed{width, height, {}};
  parsed.Cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    if (!reader.Next(line)) return Fault(MapTextError::TruncatedGrid, reader.Number() + 1, "");
    if (line.size() != static_cast<std::size_t>(width)) {
      MapTextResult fault = Fault(MapTextError::WrongRowLength, reader.Number(), "");
      fault.RowLength = static_cast<int32_t>(line.size());
      fault.Width = width;
      return fault;
    }
    for (const char c : line) {
      const int kind = CellKind(c);
      if (kind < 0) return Fault(MapTextError::UnknownCell, reader.Number(), std::string(1, c));
      parsed.Cells.push_back(kind == 1);
    }
  }
  while (reader.Next(line)) {
    if (!line.empty()) return Fault(MapTextError::ExtraRows, reader.Number(), line);
  }
  grid = std::move(parsed);
  return {};
}

}  // namespace contournav
