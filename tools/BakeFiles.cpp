/*
 * Moves images and raw bytes between memory and disk. Reading copies the decoded pixels out of the
 * codec into a CBakeImage; writing lends the codec a private copy of the image through
 * CBorrowedPixels. The JPEG codec signals failure with an exception and the TGA codec with a
 * written count of 0, and both end as a printed line and a false result.
 */
#include "tools/BakeFiles.h"

#include "graflib/GraflibJpeg.h"
#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"
#include "base/ReportSink.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Drops the codecs' reports while it lives: the TGA writer announces every file it
// writes, and the bake tool reports per group of files instead.
class CQuietReports : public CReportRelay
{
public:
    void Line(const std::string&) override {}
    void Flush() override {}
};

// Points a codec at an image's bytes for writing; the codec never frees pixels, and
// the pointer is taken back before the codec goes.
class CBorrowedPixels
{
public:
    CBorrowedPixels(CDataRect& rect, CBakeImage& image) : rect(rect)
    {
        rect.pixels = image.pixels.data();
        rect.width = image.width;
        rect.height = image.height;
        rect.bitsPerPixel = 8 * image.channels;
    }
    ~CBorrowedPixels() { rect.pixels = nullptr; }
    CBorrowedPixels(const CBorrowedPixels&) = delete;
    CBorrowedPixels& operator=(const CBorrowedPixels&) = delete;

private:
    CDataRect& rect;
};

} // namespace

bool ReadJpegImage(const std::string& path, CBakeImage& image)
{
    CGraflibJpeg jpeg;
    const CImageBuffers buffers(jpeg);
    try
    {
        jpeg.Read(path.c_str());
    }
    catch (const CGraflibException& e)
    {
        std::printf("***** cannot read %s\n", e.path.c_str());
        return false;
    }
    const int channels = jpeg.bitsPerPixel / 8;
    // 8 bits per pixel give 1 channel and 24 give 3; 32 would give 4 and is refused, which leaves
    // image untouched.
    const bool usable = jpeg.pixels && (channels == 1 || channels == 3);
    if (usable)
    {
        image = CBakeImage(jpeg.width, jpeg.height, channels);
        // The length comes from the new image, width * height * channels, so this relies on
        // decoded rows that follow each other without padding.
        std::copy(jpeg.pixels, jpeg.pixels + image.pixels.size(), image.pixels.begin());
    }
    else
        std::printf("***** %s is neither greyscale nor RGB\n", path.c_str());
    return usable;
}

bool WriteJpegImage(const std::string& path, const CBakeImage& image, int quality)
{
    CBakeImage rgb = image.ToRgb();
    CGraflibJpeg jpeg;
    jpeg.quality = quality;
    // Declared last so that it is destroyed first, on both returns, while jpeg and rgb still
    // exist.
    CBorrowedPixels borrowed(jpeg, rgb);
    try
    {
        jpeg.Write(path.c_str());
    }
    catch (const CGraflibException& e)
    {
        std::printf("***** cannot write %s\n", e.path.c_str());
        return false;
    }
    return true;
}

bool WriteTgaImage(const std::string& path, const CBakeImage& image, bool runLength)
{
    // The swap below works in place, so it needs a copy; the caller's image keeps its red, green,
    // blue order.
    CBakeImage stored = image;
    if (stored.channels == 3)
        for (size_t i = 0; i < stored.pixels.size(); i += 3)
            std::swap(stored.pixels[i], stored.pixels[i + 2]); // red, green, blue -> blue, green, red
    CGraflibTga tga;
    CBorrowedPixels borrowed(tga, stored);
    int64_t written = 0;
    {
        const CQuietReports quiet;
        written = tga.Write(path.c_str(), runLength);
    }
    if (written == 0)
        std::printf("***** cannot write %s\n", path.c_str());
    return written != 0;
}

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a failure that shows only then, such as a full disk,
    // still reaches the test below.
    out.close();
    if (!out)
        std::printf("***** cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

bool MakeParentFolder(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name such as "a.tga" has no parent, so there is nothing to create.
    if (folder.empty())
        return true;
    // With the error argument a file system failure is returned, not thrown; a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        std::printf("***** cannot create folder %s\n", folder.string().c_str());
    return !error;
}
