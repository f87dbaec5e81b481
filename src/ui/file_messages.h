// The user's words for what happened to a map file: the texts of the boxes that Load, Save, the
// file named on the command line (and the dialogs that open or save another file) show, and of
// the question asked before a file that is no map is replaced. Every text names the path as the
// user gave it and says why in plain words. All of these texts live here and nowhere else.
#pragma once

#include <QString>

#include "map/map_file.h"

namespace contournav {

// The box after a save that wrote the file, and its caption.
QString SavedText();
QString SavedCaption();

// Caption of the boxes that tell a failure.
QString FileErrorCaption();

// Why the system did not let a file be read, as the end of a sentence ("такого файла нет").
QString ReadProblemWords(FileProblem problem);

// The box for a load that was refused; empty when the file was loaded.
QString LoadFailureText(const LoadOutcome& outcome, const QString& path);

// The box for a save that failed; empty when the file was saved.
QString SaveFailureText(const SaveOutcome& outcome, const QString& path);

// The question before Save replaces `path`, which exists but could not be read, or was read and is
// no map (`inspected`, see IsForeignFile), with its caption and the two answers.
QString ReplaceQuestionText(const LoadOutcome& inspected, const QString& path);
QString ReplaceQuestionCaption();
QString ReplaceAnswer();
// "Не сохранять": also the Discard answer of the unsaved-work question.
QString KeepAnswer();

// The question before Save writes over `path`, which changed on disk since the document last
// read or wrote it, with its caption; the answers are ReplaceAnswer, SaveElsewhereAnswer and
// Cancel.
QString ChangedOnDiskQuestionText(const QString& path);
QString ChangedOnDiskQuestionCaption();
QString SaveElsewhereAnswer();

}  // namespace contournav
