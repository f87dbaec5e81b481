// The window's words for a refused import of a benchmark map: why, in the terms of the import
// dialog (the scale, the share of passable cells, the part of the map), in the current language.
// The importer reports values only (import/map_import.h).
#pragma once

#include <QString>

#include "import/map_import.h"

namespace contournav {

// Why the import was refused, the end of the sentence "Карта %1 не импортирована: %2"; empty when
// it was not refused.
QString ImportFailureWords(const ImportResult& result);

// What an import that was taken changed, from the importer's own figures (the part of the source,
// the scale, the free cells sampled and kept, each repair), after "Карта %1 импортирована.".
QString ImportReportWords(const ImportReport& report);
// The caption of the box that tells it.
QString ImportedCaption();

}  // namespace contournav
