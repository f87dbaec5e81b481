/*
 * Checks how a phrase becomes text: numbered places are replaced by fillers, and the pieces of
 * each argument are joined in order. The filling is tested on plain strings first, then through
 * whole phrases and lists of them, and last the direction words that serve as arguments.
 */
#include "phrases/phrase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phrases/decision_phrases.h"

namespace contournav {
namespace {

TEST(PhraseTest, FillsEveryPlaceInOnePass) {
  struct Case {
    const char* Name;
    const char* Text;
    std::vector<std::string> Fillers;
    std::string Filled;
  };
  // Filled text is not scanned again, so a filler of "%2" survives. A place is a percent sign with
  // a digit from 1 to 9; %0 and a lone sign stay as they are.
  const Case cases[] = {
      {"in order", "(%1, %2)", {"40", "60"}, "(40, 60)"},
      {"out of order and twice", "%2 %1 %2", {"a", "b"}, "b a b"},
      {"a filler holding a place stays", "%1 and %2", {"%2", "x"}, "%2 and x"},
      {"a place without a filler stays", "%1 %3", {"a"}, "a %3"},
      {"a percent sign that is no place", "100% %0 %", {"a"}, "100% %0 %"},
      {"nine places", "%9%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "91"},
      {"Cyrillic around", "Шаг %1 из %2.", {"1", "2"}, "Шаг 1 из 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FillPlaces(c.Text, c.Fillers), c.Filled);
  }
}

TEST(PhraseTest, SourceTextJoinsPiecesAndPhrases) {
  // 2.746 with two decimals becomes 2,75, rounded and with a decimal comma. The last argument has
  // three pieces, and the flag is false for the arrow because it is not a word to translate.
  const Phrase turn{
      kDecisionContext,
      "поворот %1 на %2: %3",
      {NumberArg(-45), DecimalArg(2.746, 2), {{"Ю", true}, {" → ", false}, {"В", true}}}};
  const Phrase step{kDecisionContext, "Итог: шаг на %1.", {DirectionArg(1, 1)}};
  EXPECT_EQ(SourceText(turn), "поворот -45 на 2,75: Ю → В");
  EXPECT_EQ(SourceText(std::vector<Phrase>{turn, step}),
            "поворот -45 на 2,75: Ю → В Итог: шаг на ЮВ.");
}

// Every direction has its word, in the order of the eight neighbours, and the words to translate
// are marked so.
TEST(PhraseTest, DirectionsAreWordsToTranslate) {
  // The words run clockwise from west, and y grows downwards, so (1, 1) is south-east.
  const char* words[8] = {"З", "СЗ", "С", "СВ", "В", "ЮВ", "Ю", "ЮЗ"};
  for (int k = 0; k < 8; ++k) {
    const PhraseArg arg = DirectionArg(Dir8X[k], Dir8Y[k]);
    ASSERT_EQ(arg.size(), 1u);
    EXPECT_EQ(arg[0], (PhrasePiece{words[k], true}));
  }
}

}  // namespace
}  // namespace contournav
