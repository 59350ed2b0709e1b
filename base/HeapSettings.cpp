#include "base/HeapSettings.h"

// The C library's own header comes first: it is what defines __GLIBC__, and without it
// the test below is false on glibc too and the settings are silently left out.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepImageMemoryMapped()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024); // the most 32-bit glibc accepts
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
