// The texts that tell the outcomes both faces report alike, as lupdate keeps them: which source
// text (Russian, with places %1..%9) in which translation context. The window translates them
// through Qt, the page through the dictionary made from the same .ts file; the page's vocabulary
// module (made at build time) carries these tables, so that no face types a text twice.
#pragma once

#include "session/editing_session.h"  // RouteReport, and the session's LoadResult and Connectivity

namespace contournav {

// A source text and its translation context; both empty where nothing is told.
struct OutcomeText {
  const char* Context = "";
  const char* Source = "";
};

// The report of a walk: Found has %1, the step count.
OutcomeText RouteReportText(RouteReport report);
// The caption of the report's box.
OutcomeText RouteReportCaption();

// The switch to move mode: Passes has %1, the contour's length; the refusals say why.
OutcomeText ConnectivityText(Connectivity check);
// The caption of the box after a pass.
OutcomeText PrecalculatedCaption();
// What NotSimplyConnected asks of the map, a paragraph after ConnectivityText.
OutcomeText NotSimplyConnectedHelp();

// The box for a map file that was read and is no map: %1 the file's name, %2 LoadContentText.
OutcomeText LoadRefusalText();
// Why a file that was read is no map, as the end of a sentence: WrongSize has %1, kMapFileSize.
// Empty for Loaded and NotOpened.
OutcomeText LoadContentText(LoadResult result);

}  // namespace contournav
