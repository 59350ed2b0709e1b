#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// Raw-byte file stream. The TGA codec reads whole files through it and writes
// its output through it. Operations asked of a direction that is not open
// return false (or null, or -1) and touch nothing.
class CGraflibFile
{
public:
    std::fstream* stream = nullptr; // owned; null while nothing is open
    bool readable = false;
    bool writable = false;

    CGraflibFile() = default;
    ~CGraflibFile();
    CGraflibFile(const CGraflibFile&) = delete;
    CGraflibFile& operator=(const CGraflibFile&) = delete;

    bool OpenRead(const char* path);  // binary input; returns readable
    bool OpenWrite(const char* path); // binary output, created or truncated; returns writable
    void Close();

    // True only when all n bytes were read (or written).
    bool Read(void* buffer, size_t n);
    bool Write(const void* buffer, size_t n);
    bool Flush(); // true when everything written so far reached the file
    // A new[] block of n bytes filled from the file, or null when the stream is
    // not readable or ends before n bytes; the caller owns the block.
    unsigned char* ReadAlloc(size_t n);
    int GetByte();                             // 0..255, or -1 at the end or when not readable
    bool Seek(long offset);                    // from the start; true when the input stands there
    static int32_t FileSize(const char* path); // bytes, -1 when it cannot be opened or measured
};

// Where an image embedded in another, already open file lies. With an output
// buffer of outputSize bytes the decoded pixels go there instead of into a new
// buffer (and stay owned by whoever supplied it).
struct CGraflibSource
{
    CGraflibFile* file = nullptr;
    long offset = 0;  // bytes from the start of the file
    int32_t size = 0; // bytes of the embedded image file
    unsigned char* output = nullptr;
    size_t outputSize = 0;
};

// Thrown by value by the JPEG codec.
class CGraflibException
{
public:
    enum
    {
        kReadFailed = 1,
        kWriteFailed = 2
    };

    int32_t code = 0;
    std::string path;

    CGraflibException(int32_t aCode, const char* aPath) : code(aCode), path(aPath ? aPath : "") {}
};

// One 3-byte pixel, in whatever colour order its file uses; equal when all
// three bytes are equal.
struct CPixel24
{
    unsigned char c[3];

    bool operator==(const CPixel24& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
    bool operator!=(const CPixel24& o) const { return !(*this == o); }
};
static_assert(sizeof(CPixel24) == 3, "CPixel24 must pack to three bytes");

// One image in memory. Rows follow each other without padding, row 0 is the
// top row of the picture, a row is width x bitsPerPixel/8 bytes. Bytes inside
// a pixel keep the file format's order (TGA: blue, green, red[, alpha];
// JPEG: red, green, blue, or one grey byte).
class CDataRect
{
public:
    unsigned char* pixels = nullptr; // new[] by the codec, owned by the holder of the object (CImageBuffers)
    // TGA colour map: the file's entries as stored, in a new[] block of at
    // least 768 bytes (zero past the file's map), owned like the pixels; or null.
    // A map set by hand for writing must hold 256 entries of 3 bytes.
    unsigned char* colorMap = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0; // 8, 16, 24 or 32

    // Sizes from width, height and depth in a wide type; 0 for negative sizes.
    size_t RowBytes() const;
    size_t ImageBytes() const;
};

// Codec interface: one concrete class per file format. The codec never frees
// the pixel buffer (except InterleaveAlpha, which replaces it): the user frees
// it with delete[] (through a CImageBuffers, graflib/ImageBuffers.h) and then
// deletes the codec object. Read on an object that
// already holds pixels does not free the old buffer.
class CGraflib : public CDataRect
{
public:
    // Slot 0: a whole image file into a new pixel buffer.
    virtual bool Read(const char* path, CGraflibSource* source = nullptr) = 0;
    // Slot 1: the whole image; a non-zero result means success.
    virtual int64_t Write(const char* path, bool compress = false, CGraflibFile* target = nullptr) = 0;
    // Slots 2 to 4: line by line, rows in the order the file stores them.
    virtual bool OpenRead(const char* path) = 0;
    virtual bool ReadLine(unsigned char* buffer) = 0; // buffer holds one row
    virtual void CloseRead() = 0;
    // Slots 5 to 7: line by line, with the width, height and depth already set.
    virtual bool OpenWrite(const char* path) = 0;
    virtual bool WriteLine(const unsigned char* buffer) = 0;
    virtual void CloseWrite() = 0;

    // Codecs are deleted through this interface (the texture loaders hold a
    // CGraflib*), so the destructor is virtual; it never frees the pixels.
    virtual ~CGraflib() = default;

    // Why the last Read gave no pixels, or pixels that are partly made up (a JPEG
    // that ends early comes out with a grey rest); null when the image is whole.
    // A static text, never freed.
    const char* fault = nullptr;

    // Merges an 8-bit image of exactly the same size into this 24- or 32-bit
    // image as alpha (byte 3 of each pixel). False, nothing changed, otherwise.
    bool InterleaveAlpha(const CDataRect& alpha);
    void FlipVertical(); // row k <-> row height-1-k
    void SwapRedBlue();  // bytes 0 and 2 of every 3-byte pixel
    void ToGrey();       // 24-bit only: each byte := (b0 + b1 + b2) / 3
    // The mean of the pixels' first three bytes (red, green, blue in the order the pixels
    // hold them; an 8-bit pixel's one byte for all three), rounded, over a grid of at most
    // 64 x 32 pixels spread evenly over the picture (every pixel of a smaller one): a body's
    // colour is read in a moment, not at the cost of a second decode. 8, 24 and 32 bits only;
    // false, rgb untouched, for any other depth or no pixels.
    bool MeanColour(unsigned char rgb[3]) const;
};
