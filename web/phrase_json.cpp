/*
 * Builds JSON text by appending to strings, from one escaped string up to whole lists. Phrase
 * texts go through JsonString, and the player's words and the legend are assembled from
 * PhraseJson, so the escaping sits in one place.
 */
#include "phrase_json.h"

#include <cstdio>

#include "phrases/legend.h"

namespace contournav {

// Bytes from 0x80 up pass unchanged, so UTF-8 stays UTF-8; the unsigned cast keeps a signed char
// from making them look like control characters.
std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string PhraseJson(const Phrase& phrase) {
  std::string json =
      "{\"c\":" + JsonString(phrase.Context) + ",\"s\":" + JsonString(phrase.Source) + ",\"a\":[";
  for (std::size_t i = 0; i < phrase.Args.size(); ++i) {
    if (i > 0) json += ',';
    json += '[';
    for (std::size_t k = 0; k < phrase.Args[i].size(); ++k) {
      const PhrasePiece& piece = phrase.Args[i][k];
      if (k > 0) json += ',';
      // A piece is a pair: "x" with Translate set gives ["x",1], otherwise ["x",0].
      json += '[' + JsonString(piece.Text) + (piece.Translate ? ",1]" : ",0]");
    }
    json += ']';
  }
  return json + "]}";
}

std::string PhrasesJson(const std::vector<Phrase>& phrases) {
  std::string json = "[";
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (i > 0) json += ',';
    json += PhraseJson(phrases[i]);
  }
  return json + ']';
}

// All four keys are always written: a missing shortest or loop is null, an empty decision is [].
std::string PlayerWordsJson(const PlayerWords& words) {
  return "{\"step\":" + PhraseJson(words.Step) +
         ",\"shortest\":" + (words.Shortest ? PhraseJson(*words.Shortest) : "null") +
         ",\"decision\":" + PhrasesJson(words.Decision) +
         ",\"loop\":" + (words.Loop ? PhraseJson(*words.Loop) : "null") + '}';
}

std::string LegendJson() {
  std::string json = "[";
  for (const LegendEntry& entry : Legend()) {
    // Text longer than the opening bracket means an entry came before.
    if (json.size() > 1) json += ',';
    json += "{\"mark\":" + std::to_string(static_cast<int>(entry.Mark)) +
            ",\"color\":" + std::to_string(entry.Color) +
            ",\"endColor\":" + std::to_string(entry.EndColor) +
            ",\"short\":" + PhraseJson(entry.Short) + ",\"long\":" + PhraseJson(entry.Long) + '}';
  }
  return json + ']';
}

}  // namespace contournav
