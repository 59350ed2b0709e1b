// JPEG codec: agreement with djpeg, damaged and unreadable files, writing.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "graflib/GraflibJpeg.h"
#include "graflib/ImageBuffers.h"
#include "tests/graflib/GraflibTestUtil.h"

namespace {

// A copy of one decoded picture that stays valid after the codec object that produced it is gone.
struct Decoded
{
    Bytes pixels;
    int width = 0, height = 0, bits = 0;
    std::string fault; // the codec's reason, empty when the picture is whole
};

Decoded ReadJpeg(const std::string& path)
{
    CGraflibJpeg jpeg;
    const CImageBuffers buffers(jpeg);
    jpeg.Read(path.c_str());
    // The result is built before the codec and its buffers are destroyed, so the pixels are copied
    // while they still exist.
    return Decoded{Bytes(jpeg.pixels, jpeg.pixels + jpeg.ImageBytes()), jpeg.width, jpeg.height, jpeg.bitsPerPixel,
                   jpeg.fault != nullptr ? jpeg.fault : ""};
}

// Decodes through the row interface and joins the rows, so the result can be compared byte for
// byte with that of ReadJpeg. It does not fill in the codec's fault.
Decoded ReadJpegLines(const std::string& path)
{
    CGraflibJpeg jpeg;
    jpeg.OpenRead(path.c_str());
    Decoded d{Bytes(), jpeg.width, jpeg.height, jpeg.bitsPerPixel, ""};
    // The row is sized after OpenRead, once the picture's width and depth are known.
    Bytes row(jpeg.RowBytes());
    while (jpeg.ReadLine(row.data()))
        d.pixels.insert(d.pixels.end(), row.begin(), row.end());
    jpeg.CloseRead();
    return d;
}

// djpeg writes CMYK as RGB: r = c x k / 255, rounded (likewise g from m, b from y).
Bytes AsDjpegWrites(const Decoded& d)
{
    if (d.bits != 32)
        return d.pixels;
    Bytes rgb;
    for (size_t i = 0; i < d.pixels.size(); i += 4)
    {
        const double k = d.pixels[i + 3];
        // Adding 0.5 before the cast rounds to the nearest value: c = 150 with k = 100 gives 58.8
        // and is stored as 59.
        for (int c = 0; c < 3; ++c)
            rgb.push_back(static_cast<unsigned char>(d.pixels[i + c] * k / 255.0 + 0.5));
    }
    return rgb;
}

// RGB picture of one tint (red 40 above green, blue 30 below) whose brightness
// changes only from one 8 x 8 block to the next: JPEG keeps it nearly exactly,
// and a red/blue exchange would show.
struct Blocks : CGraflibJpeg
{
    // Constructed after the base but before the constructor body sets the pixels, and destroyed
    // before the base.
    CImageBuffers buffers{*this};

    Blocks(int w, int h)
    {
        width = w;
        height = h;
        bitsPerPixel = 24;
        // The size and depth must be set first, because ImageBytes depends on them.
        pixels = new unsigned char[ImageBytes()];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                unsigned char* p = pixels + 3 * (static_cast<size_t>(y) * w + x);
                // The level runs from 50 to 170 in steps of 20, so the tint stays between 20 and
                // 210 and no byte wraps. The block at x = 8, y = 8 has (1 + 3) % 7 = 4, level 130
                // and colour 170, 130, 100. The factor 3 makes blocks differ downwards as well as
                // sideways.
                const int level = 50 + 20 * (((x / 8) + 3 * (y / 8)) % 7);
                p[0] = static_cast<unsigned char>(level + 40);
                p[1] = static_cast<unsigned char>(level);
                p[2] = static_cast<unsigned char>(level - 30);
            }
    }
};

TEST(JpegRead, DecodesAsDjpegDoes)
{
    struct Case
    {
        const char* jpeg;
        const char* reference;
        int bits;
    };
    const Case cases[] = {
        {"colour.jpg", "colour.ppm", 24},
        {"grey.jpg", "grey.pgm", 8},
        {"cmyk.jpg", "cmyk.ppm", 32},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.jpeg);
        int width = 0, height = 0;
        // The reference picture also supplies the width and height expected of the decoder.
        const Bytes reference = PnmPixels(DataPath(c.reference), width, height);
        const Decoded whole = ReadJpeg(DataPath(c.jpeg));
        EXPECT_EQ(whole.width, width);
        EXPECT_EQ(whole.height, height);
        EXPECT_EQ(whole.bits, c.bits);
        EXPECT_EQ(whole.pixels.size(), static_cast<size_t>(width * height * c.bits / 8));
        // The CMYK reference holds three bytes per pixel, so the decoded picture is converted
        // first; the other two are compared as they are.
        EXPECT_EQ(AsDjpegWrites(whole), reference);

        // Reading by rows must give the same bytes as reading the whole picture.
        const Decoded lines = ReadJpegLines(DataPath(c.jpeg));
        EXPECT_EQ(lines.bits, c.bits);
        EXPECT_EQ(lines.pixels, whole.pixels);
    }
}

// Padding asked for changes only colour pictures: their pixels gain a fourth byte
// of 255 and are otherwise those of the plain decode; grey and CMYK decode as ever.
TEST(JpegRead, PaddedColourIsThePlainDecodeWithAnOpaqueFourthByte)
{
    struct Case
    {
        const char* jpeg;
        bool padded;
    };
    for (const Case& c : {Case{"colour.jpg", true}, Case{"grey.jpg", false}, Case{"cmyk.jpg", false}})
    {
        SCOPED_TRACE(c.jpeg);
        const Decoded plain = ReadJpeg(DataPath(c.jpeg));
        CGraflibJpeg jpeg;
        const CImageBuffers buffers(jpeg);
        // The request is made before Read; padded then tells whether it was applied to this
        // picture.
        jpeg.padColour = true;
        jpeg.Read(DataPath(c.jpeg).c_str());
        EXPECT_EQ(jpeg.padded, c.padded);
        Bytes expected = plain.pixels;
        if (c.padded)
        {
            // Rebuilds the expected bytes from the plain decode: 10, 20, 30 becomes 10, 20, 30,
            // 255. The depth must then be 32 bits, which ImageBytes has to follow for the lengths
            // to agree.
            expected.clear();
            for (size_t i = 0; i < plain.pixels.size(); i += 3)
                expected.insert(expected.end(), {plain.pixels[i], plain.pixels[i + 1], plain.pixels[i + 2], 255});
        }
        EXPECT_EQ(jpeg.bitsPerPixel, c.padded ? 32 : plain.bits);
        EXPECT_EQ(Bytes(jpeg.pixels, jpeg.pixels + jpeg.ImageBytes()), expected);
    }
}

// Every way a file can fail to be a JPEG ends in code 1 with the path, the
// library's objects destroyed and the file closed; the process goes on.
TEST(JpegRead, UnreadableFilesThrowCodeOneAndCloseTheFile)
{
    ScratchDir dir;
    const Bytes colour = ReadBytes(DataPath("colour.jpg"));
    Bytes huge = colour;
    const Bytes startOfFrame = {0xFF, 0xC0};
    const auto sof = std::search(huge.begin(), huge.end(), startOfFrame.begin(), startOfFrame.end());
    ASSERT_NE(sof, huge.end());
    // The marker takes two bytes, the segment length two and the precision one, so the height
    // starts at offset 5 and the width at 7, high byte first. 0x4E20 is 20000, above the 16384
    // limit named in the expected message.
    sof[5] = 0x4E;
    sof[6] = 0x20; // height 20000
    sof[7] = 0x4E;
    sof[8] = 0x20; // width 20000
    WriteBytes(dir.File("empty.jpg"), {});
    WriteBytes(dir.File("text.jpg"), Bytes{'n', 'o', ' ', 'j', 'p', 'e', 'g'});
    WriteBytes(dir.File("image.jpg"), ReadBytes(DataPath("im_type2_top.tga")));
    // The cut has to fall before the first scan, or libjpeg would find an image and report
    // something else.
    WriteBytes(dir.File("headers_cut.jpg"), Bytes(colour.begin(), colour.begin() + 150));
    WriteBytes(dir.File("huge.jpg"), huge);
    std::filesystem::create_directory(dir.File("folder.jpg"));

    struct Case
    {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"missing.jpg", ""},
        {"empty.jpg", "Empty input file"},
        {"text.jpg", "Not a JPEG file"},
        {"image.jpg", "Not a JPEG file"},
        {"folder.jpg", "Empty input file"},
        {"headers_cut.jpg", "JPEG datastream contains no image"},
        {"huge.jpg", "Maximum supported image dimension is 16384 pixels"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = dir.File(c.file);
        // Counting opens a descriptor of its own, but both counts include it, so the comparison
        // still shows a file left open.
        const int descriptors = OpenDescriptors();
        // The first pass reads the whole picture, the second opens it for reading by rows; each
        // uses a fresh codec.
        for (int lineByLine = 0; lineByLine < 2; ++lineByLine)
        {
            CGraflibJpeg jpeg;
            testing::internal::CaptureStderr();
            try
            {
                lineByLine ? jpeg.OpenRead(path.c_str()) : jpeg.Read(path.c_str());
                ADD_FAILURE() << "no exception";
            }
            catch (const CGraflibException& e)
            {
                EXPECT_EQ(e.code, 1);
                EXPECT_EQ(e.path, path);
            }
            // Ends the capture begun in this pass; gtest allows one capture of stderr at a time,
            // so it must end before the next pass.
            const std::string message = testing::internal::GetCapturedStderr();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(jpeg.pixels, nullptr);
            // After the failure there is no row to give, so ReadLine must refuse without touching
            // the null buffer.
            EXPECT_FALSE(jpeg.ReadLine(nullptr));
        }
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

// libjpeg fills a scan that ends early with grey and warns, as djpeg does: the
// image decodes, its top rows intact.
TEST(JpegRead, TruncatedScanDecodesWithGreyFill)
{
    ScratchDir dir;
    Blocks image(64, 64);
    image.Write(dir.File("whole.jpg").c_str());
    const Bytes whole = ReadBytes(dir.File("whole.jpg"));
    const Bytes startOfScan = {0xFF, 0xDA};
    const auto scan = std::search(whole.begin(), whole.end(), startOfScan.begin(), startOfScan.end());
    ASSERT_NE(scan, whole.end());
    // Keeps half of what follows the scan marker: with the marker at 600 in a file of 1000 bytes,
    // the first 800 remain. The segments before the scan stay whole, so the size can still be
    // read.
    WriteBytes(dir.File("cut.jpg"), Bytes(whole.begin(), scan + (whole.end() - scan) / 2));
    testing::internal::CaptureStderr();
    const Decoded cut = ReadJpeg(dir.File("cut.jpg"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Premature end of JPEG file"), std::string::npos);
    EXPECT_EQ(cut.fault, "damaged or truncated JPEG data; the missing part is grey");
    const Decoded full = ReadJpeg(dir.File("whole.jpg"));
    EXPECT_EQ(full.fault, "");
    // The size checks are assertions because the iterator arithmetic below needs the bytes to be
    // there.
    ASSERT_EQ(cut.pixels.size(), 64u * 64u * 3u);
    ASSERT_EQ(full.pixels.size(), cut.pixels.size());
    // Compares the top row, 64 * 3 = 192 bytes, with the decode of the uncut file, since JPEG is
    // lossy and the source pixels may differ slightly.
    EXPECT_EQ(Bytes(cut.pixels.begin(), cut.pixels.begin() + 64 * 3),
              Bytes(full.pixels.begin(), full.pixels.begin() + 64 * 3));
    // The bottom right pixel lies in the missing part; blocks without data decode to the middle
    // level, 128.
    EXPECT_EQ(Bytes(cut.pixels.end() - 3, cut.pixels.end()), (Bytes{128, 128, 128}));
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

int LargestDifference(const Bytes& a, const unsigned char* b)
{
    // b must hold at least as many bytes as a. The subtraction is done in int, so 3 and 10 differ
    // by 7 instead of wrapping.
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

TEST(JpegWrite, RoundTripsAnRgbImage)
{
    ScratchDir dir;
    Blocks image(48, 32);
    image.quality = 95;
    EXPECT_EQ(image.Write(dir.File("blocks.jpg").c_str()), 1);
    const Decoded back = ReadJpeg(dir.File("blocks.jpg"));
    EXPECT_EQ(back.width, 48);
    EXPECT_EQ(back.height, 32);
    EXPECT_EQ(back.bits, 24);
    // Guards the comparison below, which reads as many source bytes as were decoded.
    ASSERT_EQ(back.pixels.size(), image.ImageBytes());
    EXPECT_LE(LargestDifference(back.pixels, image.pixels), 4);
}

TEST(JpegWrite, LineByLineWritesTheSameFileAsWholeImage)
{
    ScratchDir dir;
    Blocks image(40, 24);
    image.Write(dir.File("whole.jpg").c_str());
    CGraflibJpeg writer;
    // The writer gets just the size; quality is left at its default on both sides, because any
    // difference in settings would change the bytes.
    writer.width = image.width;
    writer.height = image.height;
    ASSERT_TRUE(writer.OpenWrite(dir.File("lines.jpg").c_str()));
    for (int row = 0; row < image.height; ++row)
        EXPECT_TRUE(writer.WriteLine(image.pixels + row * image.RowBytes()));
    // The file must be finished before it is read back for the comparison.
    writer.CloseWrite();
    EXPECT_EQ(ReadBytes(dir.File("lines.jpg")), ReadBytes(dir.File("whole.jpg")));
}

TEST(JpegWrite, AppendsWhenAsked)
{
    ScratchDir dir;
    const std::string path = dir.File("appended.bin");
    WriteBytes(path, Bytes{'a', 'b'});
    Blocks image(16, 16);
    // Append mode is chosen before the file is opened, so the two bytes already there survive.
    image.SetAppend(true);
    ASSERT_TRUE(image.OpenWrite(path.c_str()));
    for (int row = 0; row < image.height; ++row)
        image.WriteLine(image.pixels + row * image.RowBytes());
    image.CloseWrite();
    const Bytes file = ReadBytes(path);
    ASSERT_GT(file.size(), 4u);
    // FF D8 is the marker that starts a JPEG stream; it must follow directly after the old bytes.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{'a', 'b', 0xFF, 0xD8}));
}

// Failures to write are code-2 exceptions; none of them ends the process.
TEST(JpegWrite, FailuresThrowCodeTwo)
{
    ScratchDir dir;
    struct Case
    {
        const char* what;
        std::string path;
        int width;
        bool lineByLine;
    };
    const Case cases[] = {
        {"no folder", dir.File("no/such/folder.jpg"), 16, false},
        {"no folder, line by line", dir.File("no/such/folder.jpg"), 16, true},
        {"width 0", dir.File("empty.jpg"), 0, false},
        {"width 0, line by line", dir.File("empty.jpg"), 0, true},
        {"width beyond 16 bits", dir.File("wide.jpg"), 40000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Blocks image(16, 16);
        // Changes the width but not the 16 x 16 buffer, so the call has to fail before it reads
        // rows of the new width.
        image.width = c.width;
        try
        {
            c.lineByLine ? image.OpenWrite(c.path.c_str()) : image.Write(c.path.c_str());
            ADD_FAILURE() << "no exception";
        }
        catch (const CGraflibException& e)
        {
            EXPECT_EQ(e.code, 2);
            EXPECT_EQ(e.path, c.path);
        }
        // A failed write must leave no file behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
}

TEST(JpegRead, LargeColourImageFillsWidthTimesHeightTimesThreeBytes)
{
    ScratchDir dir;
    Blocks image(2048, 1024);
    // Paints the top left 16 x 16 pixels pure red. That fills whole 8 x 8 blocks even when colour
    // is stored at half resolution, so the corner pixel comes back nearly pure.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            unsigned char* p = image.pixels + 3 * (static_cast<size_t>(y) * 2048 + x);
            p[0] = 255, p[1] = 0, p[2] = 0;
        }
    image.Write(dir.File("large.jpg").c_str());
    const Decoded back = ReadJpeg(dir.File("large.jpg"));
    // 2048 * 1024 * 3 = 6291456.
    EXPECT_EQ(back.pixels.size(), 6291456u);
    ASSERT_FALSE(back.pixels.empty());
    // The margin of 5 allows for JPEG loss while still showing an exchange of red and blue.
    EXPECT_GE(back.pixels[0], 250);
    EXPECT_LE(back.pixels[1], 5);
}

} // namespace
