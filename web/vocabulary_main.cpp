// Writes the page's vocabulary module (vocabulary.h) to the file named by its one argument; run
// at build time (by node, for the page's build). Exit status 0 written, 1 not.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "vocabulary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vocabulary OUT_JS\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << contournav::VocabularyModule();
  out.close();
  if (!out) {
    std::cerr << "vocabulary: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
