// A sentence of the program as data: which text it is and what fills its places, so that the
// window and the page say the same thing in either language from one composition.
//
// The sentences are composed here once, without any toolkit: a Phrase names its source text (the
// Russian, as marked for Qt's lupdate in the phrase tables) and its translation context, and
// lists what fills each place %1..%9 of the text. A filler is made of pieces: a number or a sign
// that every language writes alike, or a word that is itself a source text to translate (a
// direction, a turn). A face translates the source text and every word piece in the phrase's
// context with its own translation means (the window through Qt, the page through a dictionary
// built from the same .ts file) and then fills the places with FillPlaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace contournav {

// One piece of a filler: literal text, or a source text to translate in the phrase's context.
struct PhrasePiece {
  std::string Text;
  bool Translate = false;
  friend bool operator==(const PhrasePiece&, const PhrasePiece&) = default;
};

// What fills one place: its pieces, one after another.
using PhraseArg = std::vector<PhrasePiece>;

struct Phrase {
  const char* Context = "";     // the translation context
  const char* Source = "";      // the source text (Russian), with places %1..%9
  std::vector<PhraseArg> Args;  // Args[k - 1] fills %k
};

// A filler of a whole number (one literal piece), or of a number with `decimals` digits after
// the separator, which is a word to translate (the source's comma; a point in English), known to
// the phrases of the decisions' context.
PhraseArg NumberArg(int64_t value);
PhraseArg DecimalArg(double value, int decimals);
// A filler of one word to translate.
PhraseArg WordArg(const char* source);

// Replaces every %1..%9 in `text` by fillers[k - 1] in one pass, so that a filler that itself
// holds "%1" stays as it is. A place without a filler, and a % not followed by 1..9, stay.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& fillers);

// The phrase in its source language: every piece as it is written in the source.
std::string SourceText(const Phrase& phrase);

// The phrases' source texts joined by single spaces: a paragraph of sentences.
std::string SourceText(const std::vector<Phrase>& phrases);

}  // namespace contournav
