#pragma once

#include <string>

// PNG writing on libpng: a picture of 8-bit red, green, blue pixels, rows top-down and
// tightly packed (width x 3 bytes each), written as a PNG to the file descriptor fd,
// which stays open and is not synced. Returns an empty string when every byte was
// written, else the reason in one line: libpng's message or the system's for the write
// that failed ("No space left on device"). systemError, when given, receives the failed
// write's error number (errno), or 0 for any other end. Never ends the process, never throws.
std::string WritePngRgb(int fd, const unsigned char* pixels, int width, int height, int* systemError = nullptr);
