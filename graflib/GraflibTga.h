#pragma once

#include <cstring>

#include "graflib/Graflib.h"

// Run-length encoder of TGA pixel rows. A packet header h with bit 7 set is a
// run of (h & 0x7F) + 1 copies of the one pixel that follows; otherwise h + 1
// literal pixels follow. The encoders write packets of at most 127 pixels that
// never cross a row end, so the output is at most 2 x width x height x pixel
// size bytes (one header byte per pixel at worst).
class CTgaKompbase
{
public:
    // Encodes height rows of width pixels; after each row the source moves on
    // by skip further pixels. Returns the bytes written to destination.
    virtual size_t Kompress(const unsigned char* source, unsigned char* destination, int width, int height,
                            int skip) = 0;

protected:
    ~CTgaKompbase() = default;
};

// T is the pixel: unsigned char (8 bits), unsigned short (16) or CPixel24 (24).
// Pixels are copied byte-wise, so the source needs no alignment.
template<class T> class CTgaKompressor : public CTgaKompbase
{
public:
    size_t Kompress(const unsigned char* source, unsigned char* destination, int width, int height, int skip) override
    {
        unsigned char* out = destination;
        for (int row = 0; row < height; ++row)
        {
            out = KompressRow(source, out, width);
            source += (static_cast<size_t>(width) + skip) * sizeof(T);
        }
        return static_cast<size_t>(out - destination);
    }

private:
    static const int kMaxPacket = 127;

    static bool Same(const unsigned char* row, int a, int b)
    {
        return std::memcmp(row + a * sizeof(T), row + b * sizeof(T), sizeof(T)) == 0;
    }

    // Length of the run of equal pixels starting at d, at most 127.
    static int RunLength(const unsigned char* row, int d, int width)
    {
        int n = 1;
        while (d + n < width && n < kMaxPacket && Same(row, d, d + n))
            ++n;
        return n;
    }

    // Pixels from d up to the first one that equals its successor, at most 127.
    static int LiteralLength(const unsigned char* row, int d, int width)
    {
        int n = 1;
        while (d + n < width && n < kMaxPacket && !(d + n + 1 < width && Same(row, d + n, d + n + 1)))
            ++n;
        return n;
    }

    static unsigned char* KompressRow(const unsigned char* row, unsigned char* out, int width)
    {
        int d = 0;
        while (d < width)
        {
            if (d + 1 < width && Same(row, d, d + 1))
            {
                const int n = RunLength(row, d, width);
                *out++ = static_cast<unsigned char>(0x80 | (n - 1));
                std::memcpy(out, row + d * sizeof(T), sizeof(T));
                out += sizeof(T);
                d += n;
            }
            else
            {
                const int n = LiteralLength(row, d, width);
                *out++ = static_cast<unsigned char>(n - 1);
                std::memcpy(out, row + d * sizeof(T), n * sizeof(T));
                out += n * sizeof(T);
                d += n;
            }
        }
        return out;
    }
};

// Truevision TGA files: types 1, 3, 9, 11 with 8-bit pixels, 2 and 10 with 16-
// and 24-bit pixels. Pixels keep the file's byte order (blue, green, red); rows
// come out top first whatever the file's origin.
class CGraflibTga : public CGraflib
{
public:
    CGraflibFile file;           // used by Read and the line-by-line operations
    unsigned char imageType = 0; // image-type byte of the file opened by OpenRead

    // False only when the file cannot be opened; callers test pixels.
    bool Read(const char* path, CGraflibSource* source = nullptr) override;
    // 18 + the pixel-data bytes written (colour map not counted); 0 when the
    // file cannot be created or the depth has no encoding (8, 16, 24 only).
    int64_t Write(const char* path, bool compress = false, CGraflibFile* target = nullptr) override;
    bool OpenRead(const char* path) override;
    bool ReadLine(unsigned char* buffer) override;
    void CloseRead() override;
    // Line-by-line writing makes 24-bit run-length files (type 10) only.
    bool OpenWrite(const char* path) override;
    bool WriteLine(const unsigned char* buffer) override;
    void CloseWrite() override;

    // Decodes a whole TGA file held in memory; Read is a wrapper around it.
    // With output (outputSize bytes) the pixels go there when they fit. Sets
    // width, height, bits per pixel and, for 8-bit colour-mapped files, the
    // colour map. Returns true when pixels were produced; on any fault in the
    // data (short, inconsistent or absurd fields) no pixels are produced and
    // nothing is read or written outside the given buffers.
    bool Decode(const unsigned char* data, size_t size, unsigned char* output = nullptr, size_t outputSize = 0);

private:
    bool ReadPackedLine(unsigned char* buffer, int pixelSize);

    // Run-length state carried from one ReadLine to the next, since packets
    // may cross row ends.
    int pendingRun = 0;     // copies of runPixel still to deliver
    int pendingLiteral = 0; // literal pixels still to read from the file
    unsigned char runPixel[4] = {0, 0, 0, 0};
};
