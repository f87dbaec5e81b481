// What the editing session's Save and Save As answer: a question for the face to ask the user
// before a file in the way is replaced, or what writing the file did.
#pragma once

#include <cstdint>

#include "map/map_file.h"

namespace contournav {

// What Save and SaveAs do with a file in their way: the document's file changed on disk since the
// session last read or wrote it (another window or program wrote it, or created it where there was
// none), or a target that is there but holds no map (see IsForeignFile).
enum class ChangedFile : uint8_t {
  Keep,       // writes nothing and answers the question (SaveAnswer): the face asks the user
  Overwrite,  // replaces it all the same: the user said so
};

// Why a save wrote nothing: the question the face asks before it may save with
// ChangedFile::Overwrite.
enum class SaveQuestion : uint8_t {
  None,           // no question: the file was written or writing failed (SaveAnswer::Written)
  ChangedOnDisk,  // the document's file changed on disk since the session last read or wrote it
  NotAMap,        // the target would replace a file that is not a map (SaveAnswer::Found)
};

// What Save or SaveAs did: nothing, because the user is to be asked first (Question), or what
// writing the file did (Written).
struct SaveAnswer {
  SaveQuestion Question = SaveQuestion::None;
  SaveOutcome Written;  // Question None only
  LoadOutcome Found;    // NotAMap only: what reading the target gave

  bool operator==(const SaveAnswer&) const = default;
  bool operator==(const SaveOutcome& written) const {
    return Question == SaveQuestion::None && Written == written;
  }
  bool operator==(SaveResult result) const {
    return Question == SaveQuestion::None && Written == result;
  }
};

}  // namespace contournav
