// The route player's sentences for the page, as JSON: the page translates and fills them itself,
// through the dictionary made from the window's translation file, so that it says what the window
// says in either language.
//
// A phrase is written as {"c": context, "s": source, "a": [filler, ...]}, a filler as a list of
// pieces [text, 1 when the piece is a word to translate else 0]. The texts are UTF-8 as the phrase
// tables hold them; only the quote, the backslash and control characters are escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "phrases/phrase.h"
#include "phrases/player_words.h"

namespace contournav {

// One phrase as a JSON object.
std::string PhraseJson(const Phrase& phrase);
// Phrases as a JSON array of objects, in order.
std::string PhrasesJson(const std::vector<Phrase>& phrases);
// The player's words as {"step": phrase, "shortest": phrase or null, "decision": [phrase, ...],
// "loop": phrase or null}.
std::string PlayerWordsJson(const PlayerWords& words);
// The legend as [{"mark": 0 dot, 1 line, 2 ring, 3 stroke, "color": 0x00BBGGRR, "short": phrase,
// "long": phrase}, ...], in the legend's order.
std::string LegendJson();
// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace contournav
