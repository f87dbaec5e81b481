// The page's vocabulary, written from the C++ at build time as an ES module (vocabulary.js), so
// that the page never types a number or a text of the C++ a second time: the enums whose numbers
// the binding returns, each value under its C++ name; the texts that tell those outcomes
// (phrases/outcome_texts.h) as {c: context, s: source}, for the page's tr(); and the example
// maps' names by kind (maps/example_maps.h). An enum that gains a value this file does not name
// fails its build (see vocabulary.cpp).
#pragma once

#include <string>

namespace contournav {

// The whole module's text.
std::string VocabularyModule();

}  // namespace contournav
