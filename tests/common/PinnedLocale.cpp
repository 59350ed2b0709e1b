// Linked into every test program: a viewer started without a language in its settings
// speaks the locale's, and the tests expect the German of a machine whose locale names
// none of its languages, whatever the locale of the machine that runs them. A test of the
// locale's language sets the variables itself.
#include <cstdlib>

namespace {

struct CPinnedLocale
{
    CPinnedLocale()
    {
        setenv("LANG", "C", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
};

const CPinnedLocale gPinnedLocale;

} // namespace
