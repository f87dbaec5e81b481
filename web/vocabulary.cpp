/*
 * Turns C++ enums and text tables into the source of a JavaScript module. The Name overloads are
 * the base: each maps an enum value to its identifier, or to null when the number belongs to no
 * value. EnumJson and TextsJson count through candidate numbers and use that null to skip the
 * gaps, while the other JSON builders walk tables from the phrase and map headers.
 * VocabularyModule wraps each result with Export and joins them into one string. Nothing here
 * keeps state between calls.
 */
#include "vocabulary.h"

#include <iterator>
#include <string_view>

#include "import/map_import.h"  // ImportError
#include "maps/example_maps.h"
#include "phrase_json.h"
#include "phrases/help_texts.h"
#include "phrases/map_keys.h"
#include "phrases/outcome_texts.h"
#include "session/editing_session.h"  // PressResult, RouteReport, LoadResult, Connectivity
#include "session/rival_walk.h"       // Walker

// Every switch below names each value of its enum and has no default: a value added to the enum
// and not named here fails the build, whatever the warning options.
#pragma GCC diagnostic error "-Wswitch"

namespace contournav {
namespace {

// The underlying values tried for a name; every enum here has fewer.
constexpr int kMostValues = 256;

// The returned strings become property names in the module, so changing one breaks page code that
// reads it. Overloads are chosen by argument type, which lets LoadResult and ImportError both have
// a NotOpened without clashing.
const char* Name(PressResult::Kind kind) {
  using Kind = PressResult::Kind;
  switch (kind) {
    case Kind::Nothing:
      return "Nothing";
    case Kind::Painted:
      return "Painted";
    case Kind::TargetSet:
      return "TargetSet";
    case Kind::Walked:
      return "Walked";
    case Kind::Analysed:
      return "Analysed";
  }
  // Reached when the number matches no enumerator. EnumJson and TextsJson depend on this null to
  // tell a real value from a mere candidate, so a fallback string here would export an entry for
  // each unused number.
  return nullptr;
}

const char* Name(RouteReport report) {
  switch (report) {
    case RouteReport::Found:
      return "Found";
    case RouteReport::NoRoad:
      return "NoRoad";
    case RouteReport::GaveUp:
      return "GaveUp";
  }
  return nullptr;
}

const char* Name(Connectivity check) {
  switch (check) {
    case Connectivity::Passes:
      return "Passes";
    case Connectivity::AllWalls:
      return "AllWalls";
    case Connectivity::NotSimplyConnected:
      return "NotSimplyConnected";
  }
  return nullptr;
}

// None is exported like the failures, so the page can compare a result with it by name. The module
// gives this enum numbers only; no texts are written for it.
const char* Name(ImportError error) {
  switch (error) {
    case ImportError::None:
      return "None";
    case ImportError::NotOpened:
      return "NotOpened";
    case ImportError::BadText:
      return "BadText";
    case ImportError::WindowOutside:
      return "WindowOutside";
    case ImportError::NothingPassable:
      return "NothingPassable";
    case ImportError::DoesNotFit:
      return "DoesNotFit";
    case ImportError::NothingFree:
      return "NothingFree";
    case ImportError::KeptTooLittle:
      return "KeptTooLittle";
    case ImportError::BadTarget:
      return "BadTarget";
    case ImportError::CheckFailed:
      return "CheckFailed";
  }
  return nullptr;
}

const char* Name(LoadResult result) {
  switch (result) {
    case LoadResult::Loaded:
      return "Loaded";
    case LoadResult::NotOpened:
      return "NotOpened";
    case LoadResult::WrongSize:
      return "WrongSize";
    case LoadResult::BadCellState:
      return "BadCellState";
    case LoadResult::OpenRing:
      return "OpenRing";
    case LoadResult::BadTarget:
      return "BadTarget";
  }
  return nullptr;
}

const char* Name(Walker walker) {
  switch (walker) {
    case Walker::Contour:
      return "Contour";
    case Walker::Bug0:
      return "Bug0";
    case Walker::Bug1:
      return "Bug1";
    case Walker::Bug2:
      return "Bug2";
  }
  return nullptr;
}

// Both parts go through JsonString, which adds the quotes and escapes, so a quote or line break in
// a text cannot end the literal early.
std::string TextJson(const OutcomeText& text) {
  return "{\"c\":" + JsonString(text.Context) + ",\"s\":" + JsonString(text.Source) + "}";
}

// The name goes in unescaped and so must be a valid JavaScript identifier; the object must already
// be JSON, which serves as a JavaScript expression. Object.freeze is shallow: the exported
// object's own properties are fixed, but objects nested in it are not.
std::string Export(std::string_view name, const std::string& object) {
  return "export const " + std::string(name) + " = Object.freeze(" + object + ");\n";
}

// {"Name": number, ...} of every named value of E.
template <typename E>
std::string EnumJson() {
  // Name must have its overload for E declared above this template, since lookup at instantiation
  // does not search the unnamed namespace for later ones. Only values from 0 to 255 are tried; one
  // outside that range would be left out without an error.
  std::string json;
  for (int v = 0; v < kMostValues; ++v) {
    const char* name = Name(static_cast<E>(v));
    if (name == nullptr) continue;
    // The first entry brings the opening brace and later ones a comma, so no trailing comma has to
    // be removed. With names A at 0 and B at 2, the text grows from {"A":0 to {"A":0,"B":2 and 1
    // is passed over.
    json += (json.empty() ? "{" : ",") + JsonString(name) + ":" + std::to_string(v);
  }
  return json + "}";
}

// {"number": text, ...} of every value of E that `text` tells.
template <typename E, typename TextOf>
std::string TextsJson(TextOf text) {
  std::string json;
  for (int v = 0; v < kMostValues; ++v) {
    if (Name(static_cast<E>(v)) == nullptr) continue;
    const OutcomeText t = text(static_cast<E>(v));
    // An empty source means the value has no text to show; its key is then absent, and a lookup by
    // that number gives undefined in the page.
    if (*t.Source == '\0') continue;
    // JSON keys must be strings, hence the quotes around the number. JavaScript turns a numeric
    // index into the same string, so the page can look up 2 and find "2".
    json += (json.empty() ? "{\"" : ",\"") + std::to_string(v) + "\":" + TextJson(t);
  }
  return json + "}";
}

// {"kind": {"c": context, "s": name}, ...} of the menu examples.
std::string ExampleNamesJson() {
  std::string json;
  for (const maps::MenuExample& example : maps::kMenuExamples) {
    const char* name = maps::ExampleName(example.Kind);
    if (name == nullptr) continue;
    json += (json.empty() ? "{" : ",") + JsonString(example.Kind) + ":" +
            TextJson({maps::kExampleNameContext, name});
  }
  return json + "}";
}

// [{"keys": text, "action": text}, ...] of the map's keys, in their order.
std::string MapKeysJson() {
  std::string json;
  for (const MapKeyHelp& key : MapKeys()) {
    // The explicit std::string is needed because the conditional yields a plain character pointer,
    // and two of those cannot be added.
    json += (json.empty() ? "[" : ",") + std::string("{\"keys\":") + TextJson(key.Keys) +
            ",\"action\":" + TextJson(key.Action) + "}";
  }
  return json + "]";
}

// [{"c": context, "s": source}, ...] of the help's paragraphs, in order.
std::string HelpJson() {
  std::string json;
  for (const OutcomeText& paragraph : HelpParagraphs()) {
    json += (json.empty() ? "[" : ",") + TextJson(paragraph);
  }
  return json + "]";
}

}  // namespace

std::string VocabularyModule() {
  // EnumJson's exports map names to numbers and TextsJson's map those same numbers to texts, so
  // both must come from the same build to agree. Each Export ends its line, which lets the comment
  // literals between them start on a fresh one.
  return "// Made at build time from the C++ (web/vocabulary.cpp); edit that, not this.\n" +
         Export("PressKind", EnumJson<PressResult::Kind>()) +
         Export("RouteReport", EnumJson<RouteReport>()) +
         Export("Connectivity", EnumJson<Connectivity>()) +
         Export("LoadResult", EnumJson<LoadResult>()) + Export("Walker", EnumJson<Walker>()) +
         Export("ImportError", EnumJson<ImportError>()) +
         "// Texts as {c: context, s: source}, for tr(); by the outcome's number.\n" +
         Export("ConnectivityText", TextsJson<Connectivity>(ConnectivityText)) +
         Export("PrecalculatedCaption", TextJson(PrecalculatedCaption())) +
         Export("NotSimplyConnectedHelp", TextJson(NotSimplyConnectedHelp())) +
         Export("RouteReportText", TextsJson<RouteReport>(RouteReportText)) +
         Export("RouteReportCaption", TextJson(RouteReportCaption())) +
         Export("LoadContentText", TextsJson<LoadResult>(LoadContentText)) +
         Export("LoadRefusalText", TextJson(LoadRefusalText())) +
         "// The example maps' names by kind.\n" + Export("ExampleNames", ExampleNamesJson()) +
         "// The map's keys for the help: the heading, then each key and what it does.\n" +
         Export("MapKeysTitle", TextJson(MapKeysTitle())) + Export("MapKeys", MapKeysJson()) +
         "// The help's paragraphs (rich text), as the window's Help shows them.\n" +
         Export("HelpParagraphs", HelpJson()) + Export("HelpCaption", TextJson(HelpCaption()));
}

}  // namespace contournav
