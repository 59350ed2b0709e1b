#pragma once

// The language a user's locale asks for. No GL.

// The index into codes (count entries) of the first code that the locale's language
// variable begins with; -1 when none does. The variable is the first of lcAll, lcMessages
// and lang (LC_ALL, LC_MESSAGES, LANG, as the C library orders them) that is set: null or
// empty counts as unset, so a later one only decides when the earlier ones are unset.
int LocaleLanguage(const char* const codes[], int count, const char* lcAll, const char* lcMessages, const char* lang);
