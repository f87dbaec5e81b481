/*
 * Builds the fillers of a phrase and puts them into its text. The Arg functions split a value into
 * literal pieces and pieces to translate; a face or SourceText joins the pieces of each filler
 * into one string, and FillPlaces then sets those strings into the places.
 */
#include "phrases/phrase.h"

#include <cstdio>
#include <string>

#include "phrases/translate_noop.h"

namespace contournav {

PhraseArg NumberArg(int64_t value) {
  return {{std::to_string(value), false}};
}

// For example, 1.5 with two decimals is printed as "1.50" and becomes the pieces "1", "," and
// "50", of which only the comma is translated.
PhraseArg DecimalArg(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  const std::string digits = text;
  const std::size_t point = digits.find('.');
  // With no decimals nothing follows the whole number, so there is no separator to translate.
  if (point == std::string::npos) return {{digits, false}};
  // The separator is a word of the language: the source's comma, a point in English.
  return {{digits.substr(0, point), false},
          {QT_TRANSLATE_NOOP("DecisionText", ","), true},
          {digits.substr(point + 1), false}};
}

PhraseArg WordArg(const char* source) {
  return {{source, true}};
}

std::string FillPlaces(std::string_view text, const std::vector<std::string>& fillers) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One digit names a place: "%2" needs at least two fillers, and "%12" is place 1 followed by a
    // plain 2.
    const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                       text[i + 1] <= '9' &&
                       static_cast<std::size_t>(text[i + 1] - '1') < fillers.size();
    if (!place) {
      filled += text[i];
      continue;
    }
    filled += fillers[static_cast<std::size_t>(text[i + 1] - '1')];
    // Steps over the digit as well, which would otherwise be copied after the filler.
    ++i;
  }
  return filled;
}

std::string SourceText(const Phrase& phrase) {
  std::vector<std::string> fillers;
  for (const PhraseArg& arg : phrase.Args) {
    std::string filler;
    for (const PhrasePiece& piece : arg) filler += piece.Text;
    fillers.push_back(std::move(filler));
  }
  return FillPlaces(phrase.Source, fillers);
}

std::string SourceText(const std::vector<Phrase>& phrases) {
  std::string text;
  for (const Phrase& p : phrases) {
    // No space is added until some text stands before it, so the paragraph never starts with one.
    if (!text.empty()) text += ' ';
    text += SourceText(p);
  }
  return text;
}

}  // namespace contournav
