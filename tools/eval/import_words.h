// The command-line tools' English words for what an import of a benchmark map did: why it was
// refused, naming the command-line flags that change the outcome, and what it made. The importer
// reports values only (map_import.h); these are its tools' wording of them.
#pragma once

#include <string>

#include "import/map_import.h"
#include "import/map_text.h"

namespace contournav::eval {

// "line N: ..." describing a fault of the map text; empty when there is none.
std::string MapTextErrorText(const MapTextResult& result);

// Why the import was refused, one line without the source's name; empty when it was not.
std::string ImportFailureText(const ImportResult& result);

// What the import did, a few lines, each ended by "\n".
std::string ImportReportText(const ImportReport& report);

}  // namespace contournav::eval
