// TGA codec.
//   Header fields      - the 18-byte header and the colour map's size
//   Pixel data         - uncompressed and run-length pixel blocks from memory
//   Whole-file decoding - Decode, and Read as its file wrapper
//   Whole-file writing - Write
//   Line by line       - OpenRead/ReadLine/CloseRead, OpenWrite/WriteLine/CloseWrite

#include "graflib/GraflibTga.h"

#include "base/ReportSink.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Header fields
// ---------------------------------------------------------------------------

const size_t kHeaderSize = 18;
const int kMaxSide = 32767;          // width and height are signed 16-bit fields
const size_t kWrittenMapBytes = 768; // 256 entries of 3 bytes

struct TgaHeader
{
    unsigned idLength;
    unsigned colorMapType;
    unsigned imageType;
    unsigned mapLength;
    unsigned entrySize;
    int width;
    int height;
    unsigned depth;
    unsigned descriptor;
};

unsigned Get16(const unsigned char* p)
{
    return p[0] | (p[1] << 8); // little-endian on every host
}

void Put16(unsigned char* p, int value)
{
    p[0] = static_cast<unsigned char>(value & 0xFF);
    p[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

TgaHeader ParseHeader(const unsigned char* h)
{
    TgaHeader t;
    t.idLength = h[0];                             // image-ID bytes after the header
    t.colorMapType = h[1];                         // 1: a colour map follows
    t.imageType = h[2];                            // 1, 2, 3, 9, 10, 11
    t.mapLength = Get16(h + 5);                    // colour-map entries
    t.entrySize = h[7];                            // bits per colour-map entry
    t.width = static_cast<int16_t>(Get16(h + 12)); // signed 16-bit
    t.height = static_cast<int16_t>(Get16(h + 14));
    t.depth = h[16];      // bits per pixel
    t.descriptor = h[17]; // bits 4, 5: origin
    return t;
}

// Bytes the colour map occupies in the file: entries of 15 bits take two bytes,
// so the size is rounded up to whole bytes. -1 for an entry size no file uses.
long ColorMapBytes(const TgaHeader& h)
{
    if (h.colorMapType != 1 || h.mapLength == 0)
        return 0;
    if (h.entrySize == 0 || h.entrySize > 32)
        return -1;
    return static_cast<long>(h.mapLength) * ((h.entrySize + 7) / 8);
}

// A colour-map block of at least 768 bytes, zero-filled past the file's map, so
// that writing it back (always 256 entries of 3 bytes) stays inside it.
unsigned char* CopyColorMap(const unsigned char* map, size_t bytes)
{
    const size_t size = std::max(bytes, kWrittenMapBytes);
    unsigned char* block = new (std::nothrow) unsigned char[size]();
    if (block)
        std::copy(map, map + bytes, block);
    return block;
}

void MakeHeader(unsigned char* h, unsigned type, bool mapped, int width, int height, int depth)
{
    std::fill(h, h + kHeaderSize, 0);
    h[1] = mapped ? 1 : 0; // colour-map type
    h[2] = static_cast<unsigned char>(type);
    if (mapped)
    {
        Put16(h + 5, 256); // colour-map length
        h[7] = 24;         // entry size
    }
    Put16(h + 12, width);
    Put16(h + 14, height);
    h[16] = static_cast<unsigned char>(depth);
    h[17] = 0x20; // origin top left
}

// ---------------------------------------------------------------------------
// Pixel data
// ---------------------------------------------------------------------------

enum class Coding
{
    None,
    Raw,
    RunLength
};

Coding CodingOf(unsigned depth, unsigned type)
{
    if (depth == 8 && (type == 1 || type == 3))
        return Coding::Raw;
    if (depth == 8 && (type == 9 || type == 11))
        return Coding::RunLength;
    if ((depth == 16 || depth == 24) && type == 2)
        return Coding::Raw;
    if ((depth == 16 || depth == 24) && type == 10)
        return Coding::RunLength;
    return Coding::None;
}

// Decodes run-length packets into count pixels of PS bytes. Packets may cross
// row ends; one that runs past the image is cut off there. Returns the pixels
// produced: fewer than count when the packets end early.
template<size_t PS> size_t UnpackRuns(const unsigned char* in, size_t inSize, unsigned char* out, size_t count)
{
    size_t pos = 0;
    size_t done = 0;
    while (done < count && pos < inSize)
    {
        const unsigned header = in[pos++];
        const size_t n = std::min<size_t>((header & 0x7F) + 1, count - done);
        unsigned char* dst = out + done * PS;
        if (header & 0x80)
        {
            if (inSize - pos < PS)
                break;
            for (size_t k = 0; k < n; ++k)
                std::memcpy(dst + k * PS, in + pos, PS);
            pos += PS;
        }
        else
        {
            if ((inSize - pos) / PS < n)
                break;
            std::memcpy(dst, in + pos, n * PS);
            pos += n * PS;
        }
        done += n;
    }
    return done;
}

size_t UnpackRuns(size_t pixelSize, const unsigned char* in, size_t inSize, unsigned char* out, size_t count)
{
    switch (pixelSize)
    {
    case 1: return UnpackRuns<1>(in, inSize, out, count);
    case 2: return UnpackRuns<2>(in, inSize, out, count);
    default: return UnpackRuns<3>(in, inSize, out, count);
    }
}

// Where decoded pixels go: the caller's buffer when it is large enough,
// otherwise a new one. Null when the allocation fails.
unsigned char* OutputBuffer(size_t bytes, unsigned char* output, size_t outputSize)
{
    if (output && outputSize >= bytes)
        return output;
    return new (std::nothrow) unsigned char[bytes];
}

// Pixel block of the given coding; null (nothing allocated) when the data
// cannot fill the image.
unsigned char* UnpackPixels(Coding coding, const unsigned char* in, size_t inSize, size_t count, size_t pixelSize,
                            unsigned char* output, size_t outputSize)
{
    const size_t bytes = count * pixelSize;
    if (coding == Coding::Raw)
    {
        if (inSize < bytes)
            return nullptr;
        unsigned char* out = OutputBuffer(bytes, output, outputSize);
        if (out)
            std::memcpy(out, in, bytes);
        return out;
    }
    // Even a data block of nothing but 128-pixel runs needs this many bytes:
    // a header claiming more than that is rejected before any allocation.
    const size_t minBytes = (count + 127) / 128 * (1 + pixelSize);
    if (inSize < minBytes)
        return nullptr;
    unsigned char* out = OutputBuffer(bytes, output, outputSize);
    if (out && UnpackRuns(pixelSize, in, inSize, out, count) < count)
    {
        if (out != output)
            delete[] out;
        return nullptr;
    }
    return out;
}

// Run-length packets of the whole image in a new[] block; n := their bytes.
// Null when the worst-case block (2 x the image) cannot be had.
unsigned char* Kompress(const CDataRect& image, size_t& n)
{
    const uint64_t worst = 2 * static_cast<uint64_t>(image.ImageBytes());
    if (worst > SIZE_MAX)
        return nullptr;
    unsigned char* work = new (std::nothrow) unsigned char[static_cast<size_t>(worst)];
    if (!work)
        return nullptr;
    if (image.bitsPerPixel == 8)
        n = CTgaKompressor<unsigned char>().Kompress(image.pixels, work, image.width, image.height, 0);
    else if (image.bitsPerPixel == 16)
        n = CTgaKompressor<unsigned short>().Kompress(image.pixels, work, image.width, image.height, 0);
    else
        n = CTgaKompressor<CPixel24>().Kompress(image.pixels, work, image.width, image.height, 0);
    return work;
}

bool SizeWritable(const CDataRect& image)
{
    return image.width >= 1 && image.width <= kMaxSide && image.height >= 1 && image.height <= kMaxSide;
}

} // namespace

// ---------------------------------------------------------------------------
// Whole-file decoding
// ---------------------------------------------------------------------------

bool CGraflibTga::Decode(const unsigned char* data, size_t size, unsigned char* output, size_t outputSize)
{
    fault = "file shorter than a TGA header";
    if (!data || size < kHeaderSize)
        return false;
    const TgaHeader h = ParseHeader(data);
    width = h.width;
    height = h.height;
    bitsPerPixel = static_cast<int32_t>(h.depth);
    const Coding coding = CodingOf(h.depth, h.imageType);
    if (h.depth == 24 && coding == Coding::None)
        ReportLine("***** CGraflibTga::Read - Unsupported Image Type:" +
                   std::string(1, static_cast<char>(h.imageType)));
    fault = "unsupported depth or image type";
    if (coding == Coding::None)
        return false;
    fault = "width or height is not positive";
    if (h.width <= 0 || h.height <= 0)
        return false;

    const long mapBytes = ColorMapBytes(h);
    fault = "colour map with an entry size no file uses";
    if (mapBytes < 0)
        return false;
    const size_t mapOffset = kHeaderSize + h.idLength;
    const size_t pixelOffset = mapOffset + static_cast<size_t>(mapBytes);
    fault = "truncated: the file ends before its pixel data";
    if (pixelOffset > size)
        return false;

    const size_t pixelSize = h.depth / 8;
    const size_t count = static_cast<size_t>(h.width) * static_cast<size_t>(h.height);
    unsigned char* out =
        UnpackPixels(coding, data + pixelOffset, size - pixelOffset, count, pixelSize, output, outputSize);
    fault = "truncated: the pixel data ends before the image is complete";
    if (!out)
        return false;
    fault = nullptr;
    if (h.depth == 8 && mapBytes > 0)
        colorMap = CopyColorMap(data + mapOffset, static_cast<size_t>(mapBytes));
    pixels = out;
    // Bits 4 and 5 both clear: origin bottom left, rows stored bottom first.
    if ((h.descriptor & 0x30) == 0)
        FlipVertical();
    return true;
}

bool CGraflibTga::Read(const char* path, CGraflibSource* source)
{
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
    if (source)
    {
        if (!source->file || source->size < 0 || !source->file->Seek(source->offset))
            return true;
        size = static_cast<size_t>(source->size);
        data.reset(source->file->ReadAlloc(size));
        if (data)
            Decode(data.get(), size, source->output, source->outputSize);
        return true;
    }
    const int32_t fileSize = CGraflibFile::FileSize(path);
    fault = "cannot open the file";
    if (!file.OpenRead(path))
        return false;
    if (fileSize >= 0)
    {
        size = static_cast<size_t>(fileSize);
        data.reset(file.ReadAlloc(size));
    }
    file.Close();
    fault = "cannot read the file";
    if (data)
        Decode(data.get(), size);
    return true;
}

// ---------------------------------------------------------------------------
// Whole-file writing
// ---------------------------------------------------------------------------

int64_t CGraflibTga::Write(const char* path, bool compress, CGraflibFile* target)
{
    ReportLine(std::string("CGraflibTga::Write ") + (path ? path : "(null)"));
    const bool depthOk = bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24;
    if (!pixels || !depthOk || !SizeWritable(*this))
        return 0;
    CGraflibFile own;
    CGraflibFile* out = target ? target : &own;
    if (!target && !own.OpenWrite(path))
        return 0;

    const bool mapped = bitsPerPixel == 8 && colorMap;
    unsigned type = bitsPerPixel == 8 ? (mapped ? 1 : 3) : 2;
    const unsigned char* data = pixels;
    size_t n = ImageBytes();
    std::unique_ptr<unsigned char[]> work;
    if (compress)
    {
        type += 8;
        work.reset(Kompress(*this, n));
        if (!work)
        {
            own.Close();
            return 0;
        }
        data = work.get();
    }

    unsigned char header[kHeaderSize];
    MakeHeader(header, type, mapped, width, height, bitsPerPixel);
    bool ok = out->Write(header, kHeaderSize);
    if (mapped)
        ok = ok && out->Write(colorMap, kWrittenMapBytes);
    ok = ok && out->Write(data, n) && out->Flush();
    if (!target)
        own.Close();
    return ok ? static_cast<int64_t>(n + kHeaderSize) : 0;
}

// ---------------------------------------------------------------------------
// Line by line
// ---------------------------------------------------------------------------

bool CGraflibTga::OpenRead(const char* path)
{
    if (!file.OpenRead(path))
        return false;
    unsigned char raw[kHeaderSize];
    if (!file.Read(raw, kHeaderSize))
    {
        file.Close();
        return false;
    }
    const TgaHeader h = ParseHeader(raw);
    width = h.width;
    height = h.height;
    bitsPerPixel = static_cast<int32_t>(h.depth);
    imageType = static_cast<unsigned char>(h.imageType);
    pixels = nullptr;
    pendingRun = 0;
    pendingLiteral = 0;
    const long mapBytes = ColorMapBytes(h);
    if (mapBytes < 0 || !file.Seek(static_cast<long>(kHeaderSize + h.idLength)))
    {
        file.Close();
        return false;
    }
    if (mapBytes > 0)
    {
        std::unique_ptr<unsigned char[]> map(file.ReadAlloc(static_cast<size_t>(mapBytes)));
        if (!map)
        {
            file.Close();
            return false;
        }
        colorMap = CopyColorMap(map.get(), static_cast<size_t>(mapBytes));
    }
    return true;
}

bool CGraflibTga::ReadLine(unsigned char* buffer)
{
    const int pixelSize = bitsPerPixel / 8;
    if (!file.readable || !buffer || width <= 0 || bitsPerPixel % 8 != 0 || pixelSize < 1 || pixelSize > 4)
        return false;
    switch (imageType)
    {
    case 1:
    case 2:
    case 3: return file.Read(buffer, RowBytes());
    case 9:
    case 10:
    case 11: return ReadPackedLine(buffer, pixelSize);
    default: return false;
    }
}

// A packet left unfinished at the end of a row continues in the next one.
bool CGraflibTga::ReadPackedLine(unsigned char* buffer, int pixelSize)
{
    int filled = 0;
    while (filled < width)
    {
        if (pendingRun > 0)
        {
            const int n = std::min(pendingRun, width - filled);
            for (int k = 0; k < n; ++k)
                std::memcpy(buffer + static_cast<size_t>(filled + k) * pixelSize, runPixel, pixelSize);
            filled += n;
            pendingRun -= n;
        }
        else if (pendingLiteral > 0)
        {
            const int n = std::min(pendingLiteral, width - filled);
            if (!file.Read(buffer + static_cast<size_t>(filled) * pixelSize, static_cast<size_t>(n) * pixelSize))
                return false;
            filled += n;
            pendingLiteral -= n;
        }
        else
        {
            const int header = file.GetByte();
            if (header < 0)
                return false;
            if (header & 0x80)
            {
                if (!file.Read(runPixel, pixelSize))
                    return false;
                pendingRun = (header & 0x7F) + 1;
            }
            else
            {
                pendingLiteral = header + 1;
            }
        }
    }
    return true;
}

void CGraflibTga::CloseRead()
{
    file.Close();
}

bool CGraflibTga::OpenWrite(const char* path)
{
    if (bitsPerPixel == 24 && !SizeWritable(*this))
        return false;
    if (!file.OpenWrite(path))
        return false;
    pixels = nullptr;
    if (bitsPerPixel != 24)
        return true;
    unsigned char header[kHeaderSize];
    MakeHeader(header, 10, false, width, height, 24);
    return file.Write(header, kHeaderSize);
}

bool CGraflibTga::WriteLine(const unsigned char* buffer)
{
    if (bitsPerPixel != 24 || !file.writable || !buffer || width <= 0)
        return false;
    std::vector<unsigned char> work(static_cast<size_t>(width) * 6);
    const size_t n = CTgaKompressor<CPixel24>().Kompress(buffer, work.data(), width, 1, 0);
    return file.Write(work.data(), n);
}

void CGraflibTga::CloseWrite()
{
    file.Close();
}
