// The core's messages (UserText) in the language of the loaded translations.
#pragma once

#include <QString>

#include "core/text/UserText.h"

// `text` with its wording and every argument's translated under their
// contexts; a wording without a translation stays English, with the English
// singular or plural that its count chooses.
QString translatedText(const UserText &text);

// QCoreApplication::translate() of a wording chosen by `count` (%n): the
// plural is the source text and the English singular its note, so lupdate
// (told to read this as translate(), see translations/CMakeLists.txt) takes
// them as one numerus message. Without a translation the English form for
// `count` is used.
QString translateCount(const char *context, const char *plural, const char *singular, long long count);
