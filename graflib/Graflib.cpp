#include "graflib/Graflib.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <cstring>
#include <fstream>
#include <memory>

// ---------------------------------------------------------------------------
// CGraflibFile
// ---------------------------------------------------------------------------

CGraflibFile::~CGraflibFile()
{
    // Close returns early when the last open failed, so the stream object left by that attempt is
    // freed by the delete; after a normal close the pointer is null and the delete does nothing.
    Close();
    delete stream;
}

bool CGraflibFile::OpenRead(const char* path)
{
    Close();
    delete stream;
    stream = new std::fstream(path, std::ios::in | std::ios::binary);
    readable = stream->good();
    return readable;
}

bool CGraflibFile::OpenWrite(const char* path)
{
    // Closing first also ends a read session on this object, so a successful open leaves just one
    // of the two flags set.
    Close();
    delete stream;
    stream = new std::fstream(path, std::ios::out | std::ios::binary | std::ios::trunc);
    writable = stream->good();
    return writable;
}

void CGraflibFile::Close()
{
    if (!readable && !writable)
        return;
    stream->close();
    readable = false;
    writable = false;
    delete stream;
    stream = nullptr;
}

bool CGraflibFile::Read(void* buffer, size_t n)
{
    if (!readable)
        return false;
    // A larger count would not fit the signed type that the stream's read takes.
    if (n > static_cast<size_t>(std::numeric_limits<std::streamsize>::max()))
        return false;
    stream->read(static_cast<char*>(buffer), static_cast<std::streamsize>(n));
    // A short read leaves the bytes it got in the buffer, and the stream's error bits stay set
    // until Seek clears them.
    return static_cast<size_t>(stream->gcount()) == n;
}

bool CGraflibFile::Write(const void* buffer, size_t n)
{
    if (!writable)
        return false;
    stream->write(static_cast<const char*>(buffer), static_cast<std::streamsize>(n));
    return stream->good();
}

bool CGraflibFile::Flush()
{
    if (!writable)
        return false;
    stream->flush();
    return stream->good();
}

unsigned char* CGraflibFile::ReadAlloc(size_t n)
{
    if (!readable)
        return nullptr;
    // With n = 0 the result is a one-byte block rather than null, so an empty read still succeeds.
    // The unique_ptr frees the block when the read falls short.
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[n ? n : 1]);
    if (!block || !Read(block.get(), n))
        return nullptr;
    return block.release();
}

int CGraflibFile::GetByte()
{
    if (!readable)
        return -1;
    const int c = stream->get();
    // Bytes arrive as 0 to 255, so a 0xFF byte gives 255 and is not mistaken for the end.
    return c == std::char_traits<char>::eof() ? -1 : c;
}

bool CGraflibFile::Seek(long offset)
{
    if (!readable)
        return false;
    // After a read past the end failbit is set and seekg would not move, so the state is cleared
    // first.
    stream->clear();
    stream->seekg(offset, std::ios::beg);
    return stream->good() && stream->tellg() == std::streampos(offset);
}

int32_t CGraflibFile::FileSize(const char* path)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.good())
        return -1;
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    // A directory opens but cannot be measured: its end is the largest offset the
    // C library has (INT32_MAX with 32-bit offsets). Files of 2 GB and more do not fit.
    if (!in.good() || end < 0 || end >= INT32_MAX)
        return -1;
    return static_cast<int32_t>(end);
}

// ---------------------------------------------------------------------------
// CDataRect
// ---------------------------------------------------------------------------

size_t CDataRect::RowBytes() const
{
    if (width <= 0 || bitsPerPixel <= 0)
        return 0;
    // The depth is turned into whole bytes before multiplying: width 5 at 24 bits gives 5 * 3 =
    // 15.
    return static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel / 8);
}

size_t CDataRect::ImageBytes() const
{
    if (height <= 0)
        return 0;
    return RowBytes() * static_cast<size_t>(height);
}

// ---------------------------------------------------------------------------
// CGraflib pixel operations
// ---------------------------------------------------------------------------

bool CGraflib::InterleaveAlpha(const CDataRect& alpha)
{
    if (alpha.bitsPerPixel != 8 || alpha.width != width || alpha.height != height)
        return false;
    if (!pixels || !alpha.pixels || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    const size_t count = static_cast<size_t>(ImageBytes() / (bitsPerPixel / 8));
    if (bitsPerPixel == 32)
    {
        for (size_t i = 0; i < count; ++i)
            pixels[4 * i + 3] = alpha.pixels[i];
        return true;
    }
    // The wider block is filled before the old one is freed, so a throwing new leaves the image
    // unchanged. Pointers to the old pixels are invalid afterwards.
    unsigned char* merged = new unsigned char[count * 4];
    for (size_t i = 0; i < count; ++i)
    {
        std::memcpy(merged + 4 * i, pixels + 3 * i, 3);
        merged[4 * i + 3] = alpha.pixels[i];
    }
    delete[] pixels;
    pixels = merged;
    bitsPerPixel = 32;
    return true;
}

void CGraflib::FlipVertical()
{
    const size_t rowBytes = RowBytes();
    if (!pixels || rowBytes == 0 || height < 2)
        return;
    std::unique_ptr<unsigned char[]> temp(new unsigned char[rowBytes]);
    // Half the height, rounded down, is enough: with 5 rows, 0 swaps with 4 and 1 with 3, while
    // row 2 stays.
    for (int32_t k = 0; k < height / 2; ++k)
    {
        unsigned char* top = pixels + static_cast<size_t>(k) * rowBytes;
        unsigned char* bottom = pixels + static_cast<size_t>(height - 1 - k) * rowBytes;
        std::memcpy(temp.get(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, temp.get(), rowBytes);
    }
}

// Treats the buffer as width x height 3-byte pixels, whatever the depth says;
// the count is bounded by the buffer size the depth implies.
void CGraflib::SwapRedBlue()
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    // A 4 x 2 image at 8 bits has 8 bytes, so the count is min(8, 8 / 3) = 2 and the last two
    // bytes stay untouched.
    const size_t count = std::min(static_cast<size_t>(width) * static_cast<size_t>(height), ImageBytes() / 3);
    for (size_t i = 0; i < count; ++i)
        std::swap(pixels[3 * i], pixels[3 * i + 2]);
}

bool CGraflib::MeanColour(unsigned char rgb[3]) const
{
    const int bytes = bitsPerPixel / 8;
    if (pixels == nullptr || width <= 0 || height <= 0 || (bytes != 1 && bytes != 3 && bytes != 4))
        return false;
    const int columns = std::min(width, 64);
    const int rows = std::min(height, 32);
    unsigned long long sum[3] = {0, 0, 0};
    for (int row = 0; row < rows; ++row)
    {
        const size_t y = static_cast<size_t>(row) * static_cast<size_t>(height) / static_cast<size_t>(rows);
        for (int column = 0; column < columns; ++column)
        {
            const size_t x = static_cast<size_t>(column) * static_cast<size_t>(width) / static_cast<size_t>(columns);
            const unsigned char* p = pixels + bytes * (y * static_cast<size_t>(width) + x);
            for (int c = 0; c < 3; ++c)
                sum[c] += p[bytes == 1 ? 0 : c];
        }
    }
    const unsigned long long count = static_cast<unsigned long long>(columns) * static_cast<unsigned long long>(rows);
    for (int c = 0; c < 3; ++c)
        rgb[c] = static_cast<unsigned char>((sum[c] + count / 2) / count);
    return true;
}

void CGraflib::ToGrey()
{
    if (!pixels || bitsPerPixel != 24)
        return;
    const size_t count = ImageBytes() / 3;
    for (size_t i = 0; i < count; ++i)
    {
        unsigned char* p = pixels + 3 * i;
        // The sum is computed as int, so it cannot wrap at 255: bytes 10, 20 and 40 give 70 / 3 =
        // 23.
        const unsigned char grey = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3);
        p[0] = p[1] = p[2] = grey;
    }
}
