// PNG writer on libpng.
//
// libpng reports an error by calling the error function, which must not return: here
// it keeps the library's message and longjmps back to the setjmp in WriteGuarded.
// That function holds only plain C data between setjmp and longjmp, and no C++ object
// with a destructor lives in the frames a longjmp skips (libpng's own and the
// callbacks below).

#include "graflib/GraflibPng.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <png.h>

namespace {

// What the callbacks share with the writer; a C struct, so that longjmp may skip it.
struct CPngSink
{
    int fd;
    char reason[256]; // the first failure's reason; empty while all is well
    int error;        // the errno of the write that failed; 0 for none
};

void KeepReason(CPngSink& sink, const char* reason)
{
    if (sink.reason[0] == '\0')
        std::snprintf(sink.reason, sizeof sink.reason, "%s", reason);
}

void OnError(png_structp png, png_const_charp message)
{
    KeepReason(*static_cast<CPngSink*>(png_get_error_ptr(png)), message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {} // nothing libpng warns of when writing matters here

// Writes all of the bytes, again after a short write or an interrupted one.
void OnWrite(png_structp png, png_bytep data, png_size_t size)
{
    CPngSink& sink = *static_cast<CPngSink*>(png_get_io_ptr(png));
    while (size > 0)
    {
        const ssize_t written = write(sink.fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            if (written < 0 && sink.reason[0] == '\0')
                sink.error = errno;
            KeepReason(sink, written < 0 ? std::strerror(errno) : "nothing written");
            png_error(png, sink.reason);
        }
        data += written;
        size -= static_cast<png_size_t>(written);
    }
}

void OnFlush(png_structp) {} // every write goes straight to the descriptor

// The whole picture; false (the reason in sink) on any failure.
bool WriteGuarded(png_structp png, png_infop info, const unsigned char* pixels, int width, int height)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + rowBytes * static_cast<size_t>(y));
    png_write_end(png, info);
    return true;
}

} // namespace

std::string WritePngRgb(int fd, const unsigned char* pixels, int width, int height, int* systemError)
{
    if (systemError != nullptr)
        *systemError = 0;
    if (pixels == nullptr || width <= 0 || height <= 0)
        return "empty picture";
    CPngSink sink{fd, {0}, 0};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    if (png == nullptr)
        return "out of memory";
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (info != nullptr)
    {
        png_set_write_fn(png, &sink, OnWrite, OnFlush);
        written = WriteGuarded(png, info, pixels, width, height);
    }
    else
    {
        KeepReason(sink, "out of memory");
    }
    png_destroy_write_struct(&png, &info);
    if (systemError != nullptr && !written)
        *systemError = sink.error;
    return written ? std::string() : std::string(sink.reason[0] != '\0' ? sink.reason : "PNG error");
}
