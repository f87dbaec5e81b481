// The window's side of the phrase tables: a Phrase said in the language installed now, through
// Qt's translation of its source text and of every word piece, in the phrase's own context.
#pragma once

#include <QString>
#include <vector>

#include "phrases/outcome_texts.h"
#include "phrases/phrase.h"

namespace contournav {

QString PhraseText(const Phrase& phrase);

// The phrases said one after another, separated by single spaces.
QString PhraseText(const std::vector<Phrase>& phrases);

// An outcome's text in the language installed now, its places left for QString::arg.
QString OutcomeWords(const OutcomeText& text);

}  // namespace contournav
