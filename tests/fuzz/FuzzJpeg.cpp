// libFuzzer target: JPEG decoding from memory. Whatever the bytes, the codec must
// stay inside its buffers, leave nothing open and give either no pixels or exactly
// height x width x components bytes; decoding row by row must give the same rows.
//
// A few header bytes can announce a picture of up to 16384 x 16384 pixels that the
// library then fills with grey: such inputs are decoded only for their first rows,
// row by row, to keep the fuzzer fast. libjpeg prints its messages on standard
// error: run with -close_fd_mask=2 to keep them out of the log (sanitizer reports
// still appear).

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "graflib/GraflibJpeg.h"

namespace {

const size_t kWholeImageLimit = 1 << 22; // bytes of image decoded whole and row by row
const int kFirstRows = 8;                // rows decoded of a larger image
volatile unsigned gSink;                 // keeps the reads of the pixel bytes

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Reads count rows of the image opened in codec and checks them against image
// (when given); then the codec must be closable.
void ReadRows(CJpegCodec& codec, int count, size_t rowBytes, const unsigned char* image)
{
    std::unique_ptr<unsigned char[]> row(new unsigned char[rowBytes]);
    for (int y = 0; y < count; ++y)
    {
        const bool read = codec.ReadLine(row.get());
        if (image == nullptr && !read)
            break; // damaged data ends a large image early
        Check(read);
        Check(image == nullptr || std::memcmp(row.get(), image + y * rowBytes, rowBytes) == 0);
    }
    codec.CloseRead();
    Check(!codec.ReadLine(row.get()));
}

void CheckWholeImage(const uint8_t* data, size_t size, int width, int height, int components)
{
    CJpegCodec codec;
    int w = -1, h = -1, c = -1;
    std::unique_ptr<unsigned char[]> image(codec.DecodeImage(data, size, w, h, c));
    if (!image)
        return; // damaged beyond what the library steps over
    Check(w == width && h == height && c == components);
    const size_t rowBytes = static_cast<size_t>(width) * components;
    const size_t bytes = rowBytes * height;
    unsigned sum = image[bytes - 1];
    for (size_t i = 0; i < bytes; i += 61)
        sum += image[i];
    gSink = sum;
    // Row by row the same library decodes the same bytes the same way.
    Check(codec.OpenMemory(data, size, w, h, c));
    ReadRows(codec, height, rowBytes, image.get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CJpegCodec codec;
    int width = -1, height = -1, components = -1;
    if (!codec.OpenMemory(data, size, width, height, components))
    {
        Check(width == 0 && height == 0 && components == 0);
        return 0;
    }
    Check(width > 0 && height > 0 && width <= 65535 && height <= 65535);
    Check(static_cast<uint64_t>(width) * height <= 16384ull * 16384ull);
    Check(components == 1 || components == 3 || components == 4);
    const size_t rowBytes = static_cast<size_t>(width) * components;
    if (rowBytes * height > kWholeImageLimit)
    {
        ReadRows(codec, kFirstRows < height ? kFirstRows : height, rowBytes, nullptr);
        return 0;
    }
    codec.CloseRead();
    CheckWholeImage(data, size, width, height, components);
    return 0;
}
