// Marks a source text for Qt's lupdate, which finds QT_TRANSLATE_NOOP(context, text) in the
// sources it is given and keeps the text in the .ts file; here, without Qt, the mark is the text
// itself. Only the phrase tables' own sources include this, never a file that also includes Qt.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
