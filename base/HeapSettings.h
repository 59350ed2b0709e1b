#pragma once

// A body switch frees the images and textures of one body and at once allocates
// those of the next: up to 30 MB for Jupiter and its moons, in blocks of a few MB.
// Under glibc's adaptive thresholds, whether that memory goes back to the kernel,
// to be faulted in again page by page on the next switch, depends on how the heap
// happens to lie; a switch that does costs three to four times as much. Taking such
// blocks from the heap and keeping up to 64 MB of it free makes every switch reuse
// memory that is already mapped.
//
// This is a choice for the whole process, the GL driver included, so only main (and
// a benchmark that stands for the program) makes it, before anything is allocated.
// Without it only speed suffers, so the results are not checked; other C libraries
// than glibc are left alone.
void KeepImageMemoryMapped();
