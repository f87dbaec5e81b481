// The help both faces show (the window's Help > Mouse and keys, the page's Help): its paragraphs
// as source texts in rich text (Russian, context contournav::MainWindow), which each face
// translates and shows in order, the legend after the last one.
#pragma once

#include <span>

#include "phrases/outcome_texts.h"

namespace contournav {

// The paragraphs, in order; the last one opens the legend's paragraph (the face closes it).
std::span<const OutcomeText> HelpParagraphs();

// The help's caption.
OutcomeText HelpCaption();

}  // namespace contournav
