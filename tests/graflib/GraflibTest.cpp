// The in-memory image's pixel operations and the raw-byte file stream.

#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"
#include "tests/graflib/GraflibTestUtil.h"

namespace {

// An image owning a copy of the given bytes.
struct Image : CGraflibTga
{
    CImageBuffers buffers{*this};

    // The buffer takes its length from the bytes given, not from the size and depth; it may be
    // longer than the image but must not be shorter, or Contents would read past its end.
    Image(int w, int h, int bits, const Bytes& bytes)
    {
        width = w;
        height = h;
        bitsPerPixel = bits;
        pixels = new unsigned char[bytes.size()];
        std::copy(bytes.begin(), bytes.end(), pixels);
    }

    // The length follows the current depth: a 2 x 1 image grows from 6 to 8 bytes once alpha is
    // added.
    Bytes Contents() const { return Bytes(pixels, pixels + ImageBytes()); }
};

TEST(InterleaveAlpha, AppendsAlphaToEachColourPixel)
{
    Image colour(2, 1, 24, {1, 2, 3, 4, 5, 6});
    Image alpha(2, 1, 8, {200, 201});
    ASSERT_TRUE(colour.InterleaveAlpha(alpha));
    EXPECT_EQ(colour.bitsPerPixel, 32);
    EXPECT_EQ(colour.Contents(), (Bytes{1, 2, 3, 200, 4, 5, 6, 201}));
}

TEST(InterleaveAlpha, RewritesOnlyByteThreeOf32BitPixels)
{
    Image colour(2, 1, 32, {1, 2, 3, 9, 4, 5, 6, 9});
    const unsigned char* before = colour.pixels;
    Image alpha(2, 1, 8, {7, 8});
    ASSERT_TRUE(colour.InterleaveAlpha(alpha));
    // The pixels already have room for alpha, so the same buffer must be kept and changed in
    // place.
    EXPECT_EQ(colour.pixels, before);
    EXPECT_EQ(colour.Contents(), (Bytes{1, 2, 3, 7, 4, 5, 6, 8}));
}

TEST(InterleaveAlpha, RejectsMismatchedImagesAndLeavesTheColourImage)
{
    struct Case
    {
        const char* what;
        int colourBits;
        int w, h, alphaBits;
    };
    const Case cases[] = {
        {"alpha one pixel wider", 24, 3, 1, 8}, {"alpha one row taller", 24, 2, 2, 8},
        {"alpha not 8 bits", 24, 2, 1, 24},     {"colour image 8 bits", 8, 2, 1, 8},
        {"colour image 16 bits", 16, 2, 1, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Six bytes are enough for each depth in the table: two pixels need 6 at 24 bits, 4 at 16
        // and 2 at 8.
        Image colour(2, 1, c.colourBits, Bytes(6, 1));
        const unsigned char* before = colour.pixels;
        Image alpha(c.w, c.h, c.alphaBits, Bytes(static_cast<size_t>(c.w * c.h * c.alphaBits / 8), 2));
        EXPECT_FALSE(colour.InterleaveAlpha(alpha));
        EXPECT_EQ(colour.bitsPerPixel, c.colourBits);
        // A refused call must not have replaced the buffer.
        EXPECT_EQ(colour.pixels, before);
    }
}

TEST(FlipVertical, ExchangesRowsAndKeepsTheMiddleRowOfAnOddHeight)
{
    Image odd(2, 3, 8, {1, 1, 2, 2, 3, 3});
    odd.FlipVertical();
    EXPECT_EQ(odd.Contents(), (Bytes{3, 3, 2, 2, 1, 1}));
    // One pixel of two bytes per row, so this also shows that rows move by bytes and not by pixel
    // count.
    Image even(1, 4, 16, {1, 1, 2, 2, 3, 3, 4, 4});
    even.FlipVertical();
    EXPECT_EQ(even.Contents(), (Bytes{4, 4, 3, 3, 2, 2, 1, 1}));
}

TEST(SwapRedBlue, ExchangesFirstAndThirdByteOfEachPixel)
{
    Image image(2, 1, 24, {1, 2, 3, 4, 5, 6});
    image.SwapRedBlue();
    EXPECT_EQ(image.Contents(), (Bytes{3, 2, 1, 6, 5, 4}));
}

// Width x height 3-byte pixels would run past an 8-bit buffer; only the whole
// 3-byte groups inside the buffer are swapped.
TEST(SwapRedBlue, StaysInsideAnImageOfFewerBytesPerPixel)
{
    // Four bytes hold one whole group: 1 and 3 change places and the fourth byte stays.
    Image image(4, 1, 8, {1, 2, 3, 4});
    image.SwapRedBlue();
    EXPECT_EQ(image.Contents(), (Bytes{3, 2, 1, 4}));
}

TEST(ToGrey, AveragesTheThreeBytesWithIntegerDivision)
{
    // 10 + 20 + 31 = 61 gives 20, and 255 + 255 + 254 = 764 gives 254; the sum has to be formed in
    // a type wider than a byte.
    Image image(2, 1, 24, {10, 20, 31, 255, 255, 254});
    image.ToGrey();
    EXPECT_EQ(image.Contents(), (Bytes{20, 20, 20, 254, 254, 254}));
}

TEST(ToGrey, LeavesOtherDepthsAlone)
{
    Image image(1, 1, 32, {10, 20, 31, 40});
    image.ToGrey();
    EXPECT_EQ(image.Contents(), (Bytes{10, 20, 31, 40}));
}

// The colour a body too small to show its map is drawn in: each channel rounded, the
// padding byte of 32-bit pixels left out, an 8-bit pixel grey.
TEST(MeanColour, AveragesEachChannelOverEveryPixel)
{
    const struct
    {
        int width;
        int bits;
        Bytes pixels;
        Bytes mean;
    } cases[] = {
        {2, 24, {10, 20, 31, 11, 255, 0}, {11, 138, 16}},
        {2, 32, {10, 20, 30, 255, 20, 40, 60, 0}, {15, 30, 45}},
        {3, 8, {0, 1, 255}, {85, 85, 85}},
    };
    for (const auto& c : cases)
    {
        Image image(c.width, 1, c.bits, c.pixels);
        unsigned char rgb[3] = {};
        ASSERT_TRUE(image.MeanColour(rgb)) << c.bits;
        EXPECT_EQ(Bytes(rgb, rgb + 3), c.mean) << c.bits;
    }
    Image odd(1, 1, 16, {1, 2});
    unsigned char untouched[3] = {7, 7, 7};
    EXPECT_FALSE(odd.MeanColour(untouched));
    EXPECT_EQ(Bytes(untouched, untouched + 3), (Bytes{7, 7, 7}));
}

TEST(PixelOperations, DoNothingWithoutPixels)
{
    // The size and depth describe a real picture but there is no buffer, so the operations must
    // check the pointer and not just the dimensions.
    CGraflibTga empty;
    empty.width = 4;
    empty.height = 4;
    empty.bitsPerPixel = 24;
    empty.FlipVertical();
    empty.SwapRedBlue();
    empty.ToGrey();
    EXPECT_EQ(empty.pixels, nullptr);
}

TEST(GraflibFile, WritesAndReadsBackBytesAndSeeks)
{
    ScratchDir dir;
    const std::string path = dir.File("bytes.bin");
    CGraflibFile file;
    ASSERT_TRUE(file.OpenWrite(path.c_str()));
    const unsigned char data[] = {10, 11, 12, 13, 14};
    EXPECT_TRUE(file.Write(data, sizeof data));
    // Closing comes before the size is measured, so that buffered bytes have reached the file.
    file.Close();
    EXPECT_FALSE(file.writable);
    EXPECT_EQ(CGraflibFile::FileSize(path.c_str()), 5);

    ASSERT_TRUE(file.OpenRead(path.c_str()));
    EXPECT_EQ(file.GetByte(), 10);
    // Positions count from the start of the file: one byte has been read, so a relative seek by 3
    // would give 14 instead of 13.
    EXPECT_TRUE(file.Seek(3));
    EXPECT_EQ(file.GetByte(), 13);
    EXPECT_TRUE(file.Seek(0));
    // ReadAlloc hands over a new array that the caller must release, here through the unique_ptr.
    std::unique_ptr<unsigned char[]> all(file.ReadAlloc(5));
    ASSERT_TRUE(all);
    EXPECT_EQ(Bytes(all.get(), all.get() + 5), Bytes(data, data + 5));
    // The five bytes have been read, and -1 cannot be mistaken for a byte, which is 0 to 255.
    EXPECT_EQ(file.GetByte(), -1);
}

TEST(GraflibFile, ReportsReadsThatEndEarly)
{
    ScratchDir dir;
    const std::string path = dir.File("short.bin");
    WriteBytes(path, {1, 2, 3});
    CGraflibFile file;
    ASSERT_TRUE(file.OpenRead(path.c_str()));
    unsigned char buffer[4];
    EXPECT_FALSE(file.Read(buffer, 4));
    // Returns to the start, so that ReadAlloc fails because 4 bytes are asked of a 3-byte file and
    // not because of the read before it.
    EXPECT_TRUE(file.Seek(0));
    EXPECT_EQ(file.ReadAlloc(4), nullptr);
}

TEST(GraflibFile, RefusesTheDirectionThatIsNotOpen)
{
    ScratchDir dir;
    const std::string path = dir.File("one.bin");
    WriteBytes(path, {1});
    CGraflibFile file;
    unsigned char byte = 0;
    // Nothing is open yet, so both directions must refuse.
    EXPECT_FALSE(file.Read(&byte, 1));
    EXPECT_EQ(file.ReadAlloc(1), nullptr);
    EXPECT_EQ(file.GetByte(), -1);
    EXPECT_FALSE(file.Write(&byte, 1));

    ASSERT_TRUE(file.OpenRead(path.c_str()));
    EXPECT_FALSE(file.Write(&byte, 1));
    // Opens for writing without a Close in between; the object must give up reading when it
    // changes direction.
    ASSERT_TRUE(file.OpenWrite(dir.File("two.bin").c_str()));
    EXPECT_FALSE(file.readable);
    EXPECT_FALSE(file.Read(&byte, 1));
    EXPECT_FALSE(file.Seek(0));
}

TEST(GraflibFile, CannotOpenMissingFilesOrMeasureFolders)
{
    ScratchDir dir;
    const std::string missing = dir.File("missing.bin");
    EXPECT_EQ(CGraflibFile::FileSize(missing.c_str()), -1);
    // A folder exists but has no file size to report, so it gives -1 like a missing file.
    EXPECT_EQ(CGraflibFile::FileSize(dir.Path().c_str()), -1);
    CGraflibFile file;
    EXPECT_FALSE(file.OpenRead(missing.c_str()));
    // Opening for writing does not create missing folders.
    EXPECT_FALSE(file.OpenWrite(dir.File("no/such/folder.bin").c_str()));
}

} // namespace
