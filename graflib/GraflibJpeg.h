#pragma once

#include "graflib/Graflib.h"

// The libjpeg objects, error manager and files of one open codec; defined in
// GraflibJpeg.cpp so that users need not see jpeglib.h.
struct CJpegState;

// Drives libjpeg (6b API, version 62) for one image at a time. Images are decoded
// from bytes in memory; reading a file reads it whole and decodes its bytes. Reading
// errors are printed by libjpeg on standard error; the codec then destroys every
// libjpeg object, closes the file and reports failure. Writing errors do the
// same and report failure too, rather than ending the process.
class CJpegCodec
{
public:
    bool append = false; // open files for writing with "ab+" instead of "wb"
    // Warnings of the library during the last ReadImage: a file that ends early,
    // or damaged data the library could step over, gives a picture whose missing
    // part the library fills with grey.
    long readWarnings = 0;
    // Set before opening: a colour picture then decodes to four bytes per pixel,
    // red, green, blue and 255, ready to go up as an RGBA texture without a copy,
    // where the library offers it (libjpeg-turbo's extended colour spaces). Grey
    // and CMYK pictures decode as ever. `padded` tells whether the open did.
    bool padColour = false;
    bool padded = false;
    CJpegState* state; // one zero-filled heap block, owned

    CJpegCodec();
    ~CJpegCodec(); // releases whatever is still open
    CJpegCodec(const CJpegCodec&) = delete;
    CJpegCodec& operator=(const CJpegCodec&) = delete;

    // Starts decompressing size bytes at data with the library's defaults; reports
    // the output size and components (1 grey, 3 RGB, 4 CMYK). The bytes must stay in
    // place until CloseRead or the next open.
    bool OpenMemory(const unsigned char* data, size_t size, int& width, int& height, int& components);
    // OpenMemory on a copy of the whole file, held until CloseRead or the next open.
    bool OpenRead(const char* path, int& width, int& height, int& components);
    bool ReadLine(unsigned char* buffer); // false when no row is left or on an error
    void CloseRead();
    // The whole image as a new[] buffer of height x width x components bytes, or
    // null (nothing left open) when it cannot be decoded.
    unsigned char* DecodeImage(const unsigned char* data, size_t size, int& width, int& height, int& components);
    unsigned char* ReadImage(const char* path, int& width, int& height, int& components); // of a file

    // Starts a 3-component RGB compression; quality 0..100, baseline tables.
    bool OpenWrite(const char* path, int width, int height, int quality);
    bool WriteLine(const unsigned char* row); // width x 3 bytes
    bool CloseWrite();                        // false when finishing failed; true when nothing is open
    bool WriteImage(const char* path, const unsigned char* pixels, int width, int height, int quality);

private:
    unsigned char* DecodeOpened(); // every row of the image just opened, then released
};

// JPEG files. Pixels come as red, green, blue (24 bits), one grey byte (8) or
// the four CMYK bytes the library delivers (32). Writing takes RGB rows.
class CGraflibJpeg : public CGraflib
{
public:
    int32_t quality = 80;        // 0..100, for writing
    CJpegCodec* codec = nullptr; // state of the line-by-line operations, owned
    // For Read, as in CJpegCodec: set padColour before it; padded tells whether the
    // 32-bit pixels are red, green, blue and 255 rather than CMYK.
    bool padColour = false;
    bool padded = false;

    CGraflibJpeg() = default;
    ~CGraflibJpeg() override; // deletes the codec state, never the pixels
    CGraflibJpeg(const CGraflibJpeg&) = delete;
    CGraflibJpeg& operator=(const CGraflibJpeg&) = delete;

    // Throws CGraflibException code 1 (with the path) when nothing could be read.
    // A picture the library had to complete with grey sets `fault`.
    bool Read(const char* path, CGraflibSource* source = nullptr) override;
    // Throws code 2 when the file cannot be written; returns 1.
    int64_t Write(const char* path, bool compress = false, CGraflibFile* target = nullptr) override;
    bool OpenRead(const char* path) override; // throws code 1
    bool ReadLine(unsigned char* buffer) override;
    void CloseRead() override;
    bool OpenWrite(const char* path) override; // throws code 2
    bool WriteLine(const unsigned char* buffer) override;
    void CloseWrite() override; // throws code 2 when finishing fails

    void SetAppend(bool flag);

private:
    std::string writePath; // for the exception of CloseWrite
};
