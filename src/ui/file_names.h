// File names as the system keeps them, bytes, and as the window shows them.
//
// A name on Linux is any bytes but '/' and NUL; a QString holds text, and turning bytes that are
// no UTF-8 into one changes them. So the window keeps every name it is handed (the command line,
// a drop) as a std::filesystem::path of the native bytes, opens and saves under exactly those, and
// makes a QString only to show it. Names that come from Qt's own file dialogs are text already.
#pragma once

#include <QString>
#include <filesystem>

class QUrl;

namespace contournav {

// The bytes a name typed or picked as text stands for.
std::filesystem::path PathFromText(const QString& path);

// The bytes of a local file's URL (a drop), as its percent-encoding gives them; empty for a URL
// that is no local file.
std::filesystem::path PathFromUrl(const QUrl& url);

// The name as the window shows it: UTF-8 as text, each byte that is no UTF-8 as the replacement
// character, and a control character (a line break, a tab) as its visible symbol, so a title or a
// box line stays one line.
QString ShownPath(const std::filesystem::path& path);

// Whether the name survives a trip through text (PathFromText of its text is the same bytes):
// only such a name can be kept in the settings' lists.
bool KeptAsText(const std::filesystem::path& path);

}  // namespace contournav
