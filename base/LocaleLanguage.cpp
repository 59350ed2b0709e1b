#include "base/LocaleLanguage.h"

#include <cstring>

namespace {

bool IsSet(const char* variable)
{
    return variable != nullptr && variable[0] != '\0';
}

} // namespace

int LocaleLanguage(const char* const codes[], int count, const char* lcAll, const char* lcMessages, const char* lang)
{
    const char* const value = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    if (!IsSet(value))
        return -1;
    for (int i = 0; i < count; ++i)
    {
        if (std::strncmp(value, codes[i], std::strlen(codes[i])) == 0)
            return i;
    }
    return -1;
}
