// What a process holds from its heap allocator: the bytes of the allocations it has
// made and not freed, the GL driver's included. Leak checks use this figure rather
// than the resident size, which also counts freed pages for as long as the kernel
// has not taken them back, and so differs from one machine to the next.
#pragma once

#include <cstddef>

// Bytes allocated and not yet freed: from glibc's figures, or from the sanitizer's
// allocator in a sanitized build, where glibc's stay empty.
std::size_t HeldHeapBytes();
