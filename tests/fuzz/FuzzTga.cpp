// libFuzzer target: TGA decoding from memory. Whatever the bytes, the decoder
// must stay inside its buffers and produce either no pixels or exactly the
// image; a decoded 8-, 16- or 24-bit image must survive run-length encoding
// and decoding unchanged, and the pixel operations must stay inside it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"

namespace {

const size_t kRoundTripLimit = 1 << 20; // bytes of image checked by re-encoding

void Frame(unsigned char* file, const CDataRect& image, unsigned char type)
{
    std::memset(file, 0, 18);
    file[2] = type;                                            // image type
    file[12] = static_cast<unsigned char>(image.width & 0xFF); // width
    file[13] = static_cast<unsigned char>(image.width >> 8);
    file[14] = static_cast<unsigned char>(image.height & 0xFF); // height
    file[15] = static_cast<unsigned char>(image.height >> 8);
    file[16] = static_cast<unsigned char>(image.bitsPerPixel); // depth
    file[17] = 0x20;                                           // top left
}

size_t Encode(const CDataRect& image, unsigned char* out)
{
    switch (image.bitsPerPixel)
    {
    case 8: return CTgaKompressor<unsigned char>().Kompress(image.pixels, out, image.width, image.height, 0);
    case 16: return CTgaKompressor<unsigned short>().Kompress(image.pixels, out, image.width, image.height, 0);
    default: return CTgaKompressor<CPixel24>().Kompress(image.pixels, out, image.width, image.height, 0);
    }
}

void CheckRoundTrip(const CDataRect& image)
{
    const size_t bytes = image.ImageBytes();
    if (bytes > kRoundTripLimit)
        return;
    std::unique_ptr<unsigned char[]> file(new unsigned char[18 + 2 * bytes]);
    Frame(file.get(), image, image.bitsPerPixel == 8 ? 11 : 10);
    const size_t n = Encode(image, file.get() + 18);
    CGraflibTga again;
    const CImageBuffers buffers(again);
    if (!again.Decode(file.get(), 18 + n) || std::memcmp(again.pixels, image.pixels, bytes) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The decoder reports unsupported 24-bit types on standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGraflibTga tga;
    const CImageBuffers buffers(tga);
    if (tga.Decode(data, size))
    {
        CheckRoundTrip(tga);
        tga.FlipVertical();
        tga.SwapRedBlue();
        tga.ToGrey();
    }
    return 0;
}
