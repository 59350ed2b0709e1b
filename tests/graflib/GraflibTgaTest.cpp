// TGA codec: run-length encoder, decoding from memory (good and bad data),
// ImageMagick's files, writing, and the line-by-line operations.

#include <algorithm>
#include <string>
#include <atomic>
#include <cstdlib>
#include <new>

#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"
#include "tests/graflib/GraflibTestUtil.h"

// Array allocations of this program are recorded, so that a test can show that a
// header is rejected before its pixel buffer is allocated.
namespace {
// A high-water mark, not a total: a test sets it to 0, runs the code in question and reads the
// largest single request made since. Atomic because array allocations may come from several
// threads.
std::atomic<size_t> gLargestArray{0};

// Records the size first, then allocates, so a request that fails still counts. Shared by both
// forms of new[] below, which differ in how they report failure.
void* AllocateArray(std::size_t n)
{
    size_t seen = gLargestArray.load();
    // A failed exchange reloads seen with the current mark. The loop therefore ends either with n
    // stored or with another thread's mark of at least n in place, and the mark cannot go down
    // here.
    while (n > seen && !gLargestArray.compare_exchange_weak(seen, n))
    {
    }
    // malloc(0) may return null, which the throwing new[] would take for lack of memory, so an
    // empty array asks for one byte.
    return std::malloc(n ? n : 1);
}
} // namespace

// Replaces the array form for the whole program, the codec linked into it included. Containers
// using std::allocator go through plain operator new, so the bytes of a test's own vectors do not
// move the mark.
void* operator new[](std::size_t n)
{
    if (void* p = AllocateArray(n))
        return p;
    throw std::bad_alloc();
}
// The non-throwing form hands null on to the caller. It is replaced too, so that arrays requested
// this way are recorded as well.
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return AllocateArray(n);
}
// Memory from the new[] forms above comes from malloc and has to go back through free. Each
// delete[] form here must keep to that pairing; otherwise malloc's memory could reach a different
// deallocator.
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
// The language calls this form when a constructor throws during new (std::nothrow) T[n].
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

// ---------------------------------------------------------------------------
// Tiny files built inline
// ---------------------------------------------------------------------------

struct Header
{
    // The defaults describe a valid file of one uncompressed 24-bit pixel without image ID or
    // colour map, so a test sets just the fields it is about.
    unsigned char idLength = 0;
    unsigned char mapType = 0;
    unsigned char type = 2;
    uint16_t mapLength = 0;
    unsigned char entrySize = 0;
    // Signed, so that a test can ask for a negative size: -1 is written as the bytes FF FF.
    int16_t width = 1;
    int16_t height = 1;
    unsigned char depth = 24;
    unsigned char descriptor = 0x20;
};

// Lo and Hi split a 16-bit value for the header's little-endian fields: 300 becomes 0x2C and 0x01.
unsigned char Lo(int v)
{
    return static_cast<unsigned char>(v & 0xFF);
}
unsigned char Hi(int v)
{
    return static_cast<unsigned char>((v >> 8) & 0xFF);
}

// Puts the body behind the header unchecked. The caller lays out image ID, colour map and pixel
// data in that order, and may make them disagree with the header on purpose to get a damaged file.
Bytes TgaFile(const Header& h, const Bytes& body)
{
    Bytes file = {
        h.idLength, // image-ID length
        h.mapType,  // colour-map type
        h.type,     // image type
        0,
        0, // first colour-map entry
        Lo(h.mapLength),
        Hi(h.mapLength), // colour-map length, entries
        h.entrySize,     // colour-map entry size, bits
        0,
        0,
        0,
        0, // x and y origin
        Lo(h.width),
        Hi(h.width), // width, little-endian
        Lo(h.height),
        Hi(h.height), // height
        h.depth,      // bits per pixel
        h.descriptor, // 0x20: top left, 0x00: bottom left
    };
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes Repeat(const Bytes& pixel, int n)
{
    Bytes out;
    for (int i = 0; i < n; ++i)
        out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

// Taking a list of Bytes lets a call mix named pixels with braced control bytes, as in
// Concat({{0x81}, a}).
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A copy of what a decode left in the object.
struct Decoded
{
    bool ok = false;
    bool hasPixels = false;
    Bytes pixels;
    Bytes colorMap;
    int width = 0, height = 0, bits = 0;
    std::string fault; // the codec's reason, empty when the image is whole
};

// Copies the arrays out of the codec object, so the result stays valid after the object and its
// buffers are gone. The flag ok is passed in because it is the return value of the call that
// filled the object.
Decoded Collect(const CGraflibTga& tga, bool ok)
{
    Decoded d;
    d.ok = ok;
    // A std::string must not be built from a null pointer, so a missing reason becomes the empty
    // string.
    d.fault = tga.fault != nullptr ? tga.fault : "";
    d.hasPixels = tga.pixels != nullptr;
    d.width = tga.width;
    d.height = tga.height;
    d.bits = tga.bitsPerPixel;
    if (tga.pixels)
        d.pixels.assign(tga.pixels, tga.pixels + tga.ImageBytes());
    // The map is taken as 256 entries of 3 bytes, however few entries the file had. A shorter
    // array in the codec would be read past its end here.
    if (tga.colorMap)
        d.colorMap.assign(tga.colorMap, tga.colorMap + 768);
    return d;
}

Decoded DecodeBytes(const Bytes& file)
{
    CGraflibTga tga;
    // Declared after tga, so it is destroyed before it. Collect has made its copies by then, as
    // the return value is built before the locals end.
    const CImageBuffers buffers(tga);
    const bool ok = tga.Decode(file.data(), file.size());
    return Collect(tga, ok);
}

// The same as DecodeBytes, but through Read and a path. The two report differently: Read can
// return true without leaving pixels, so tests on files check hasPixels.
Decoded ReadFile(const std::string& path)
{
    CGraflibTga tga;
    const CImageBuffers buffers(tga);
    const bool ok = tga.Read(path.c_str());
    return Collect(tga, ok);
}

// ---------------------------------------------------------------------------
// Run-length encoder
// ---------------------------------------------------------------------------

size_t Kompress(int pixelSize, const Bytes& source, Bytes& out, int width, int height, int skip)
{
    // The worst case is a control byte for each one-byte pixel, which doubles the data; the 16
    // bytes are spare. The filler makes output the encoder did not write stand out from zeros.
    out.assign(2 * source.size() + 16, 0xEE);
    switch (pixelSize)
    {
    case 1: return CTgaKompressor<unsigned char>().Kompress(source.data(), out.data(), width, height, skip);
    case 2: return CTgaKompressor<unsigned short>().Kompress(source.data(), out.data(), width, height, skip);
    // Any size other than 1 or 2 is encoded as three-byte pixels.
    default: return CTgaKompressor<CPixel24>().Kompress(source.data(), out.data(), width, height, skip);
    }
}

TEST(TgaKompressor, WritesTheExpectedPackets)
{
    const Bytes a = {1, 2, 3}, b = {4, 5, 6}, c = {7, 8, 9};
    Bytes distinct130;
    for (int i = 0; i < 130; ++i)
        distinct130.push_back(static_cast<unsigned char>(i));
    // The fields width, height and skip count pixels, not bytes; source also holds the skipped
    // pixels.
    struct Case
    {
        const char* what;
        int pixelSize, width, height, skip;
        Bytes source, expected;
    };
    // In a control byte the high bit marks a run and the low seven bits hold the pixel count minus
    // one. So 0xFE is a run of 127 (126 + 1), 0xC8 a run of 73 (72 + 1), and 0x7E a literal of
    // 127. In the 16-bit case the pixels 1,2 and 1,3 share their first byte, so comparing that
    // byte alone would give one run of three.
    const Case cases[] = {
        {"200 equal pixels: runs of 127 and 73", 3, 200, 1, 0, Repeat(a, 200), Concat({{0xFE}, a, {0xC8}, a})},
        {"A B B: literal A, run of two B", 3, 3, 1, 0, Concat({a, b, b}), Concat({{0x00}, a, {0x81}, b})},
        {"A A B: run of two A, literal B", 3, 3, 1, 0, Concat({a, a, b}), Concat({{0x81}, a, {0x00}, b})},
        {"A B C C: the literal stops before a pixel equal to its successor", 3, 4, 1, 0, Concat({a, b, c, c}),
         Concat({{0x01}, a, b, {0x81}, c})},
        {"130 distinct bytes: literals of 127 and 3", 1, 130, 1, 0, distinct130,
         Concat({{0x7E},
                 Bytes(distinct130.begin(), distinct130.begin() + 127),
                 {0x02},
                 Bytes(distinct130.begin() + 127, distinct130.end())})},
        {"16-bit pixels compare both bytes", 2, 3, 1, 0, {1, 2, 1, 3, 1, 3}, {0x00, 1, 2, 0x81, 1, 3}},
        {"no packet crosses a row end", 1, 2, 2, 0, {5, 5, 5, 5}, {0x81, 5, 0x81, 5}},
        {"skip jumps over pixels after each row", 1, 2, 2, 1, {5, 5, 9, 6, 7}, {0x81, 5, 0x01, 6, 7}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        Bytes out;
        const size_t n = Kompress(k.pixelSize, k.source, out, k.width, k.height, k.skip);
        // Compares the first n bytes, n being the length the encoder returned, so both a wrong
        // length and a wrong byte fail.
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(n)), k.expected);
    }
}

// ---------------------------------------------------------------------------
// Decoding from memory
// ---------------------------------------------------------------------------

TEST(TgaDecode, RunPacketFFStandsFor128Pixels)
{
    // 0xFF holds 127 in its low bits, hence 128 pixels. The encoder splits at 127, so its own
    // output does not exercise this largest packet; files from other programs may contain it.
    Header h;
    h.type = 10;
    h.width = 128;
    const Decoded d = DecodeBytes(TgaFile(h, {0xFF, 1, 2, 3}));
    ASSERT_TRUE(d.hasPixels);
    EXPECT_EQ(d.pixels, Repeat({1, 2, 3}, 128));
}

TEST(TgaDecode, BottomLeftOriginComesOutTopRowFirst)
{
    // The four pixels all differ, so swapped rows can be told from mirrored columns.
    const Bytes top = {1, 1, 1, 2, 2, 2}, bottom = {3, 3, 3, 4, 4, 4};
    Header h;
    h.width = 2;
    h.height = 2;
    h.descriptor = 0x20; // rows stored top first
    const Decoded topLeft = DecodeBytes(TgaFile(h, Concat({top, bottom})));
    h.descriptor = 0x00; // rows stored bottom first
    const Decoded bottomLeft = DecodeBytes(TgaFile(h, Concat({bottom, top})));
    ASSERT_TRUE(topLeft.hasPixels);
    EXPECT_EQ(topLeft.pixels, Concat({top, bottom}));
    EXPECT_EQ(bottomLeft.pixels, topLeft.pixels);
}

TEST(TgaDecode, PacketsMayCrossRowEnds)
{
    Header h;
    // The six pixels of a 3 x 2 image are covered by packets of four and two, so the first packet
    // also supplies the first pixel of row 1.
    h.type = 10;
    h.width = 3;
    h.height = 2;
    // A run of four across the end of row 0, then a literal of two.
    const Decoded d = DecodeBytes(TgaFile(h, {0x83, 9, 9, 9, 0x01, 1, 1, 1, 2, 2, 2}));
    ASSERT_TRUE(d.hasPixels);
    EXPECT_EQ(d.pixels, Concat({Repeat({9, 9, 9}, 4), {1, 1, 1, 2, 2, 2}}));
}

TEST(TgaDecode, ReadsEveryDecodedTypeAndDepth)
{
    // Two entries of three bytes: the first six bytes of a body used with this header are the map,
    // and pixel data starts at the seventh.
    Header mapped;
    mapped.mapType = 1;
    mapped.mapLength = 2;
    mapped.entrySize = 24;
    struct Case
    {
        const char* what;
        Header h;
        Bytes body;
        int bits;
        Bytes pixels;
    };
    // Takes the header by value, so the shared mapped header stays as it is from one case to the
    // next.
    auto with = [](Header h, unsigned char type, unsigned char depth, int16_t width) {
        h.type = type;
        h.depth = depth;
        h.width = width;
        return h;
    };
    // The pixels are expected as stored: colour-mapped files yield indexes, not colours, and
    // 16-bit pixels keep their two bytes. The map of a type 2 file has to be stepped over, or its
    // first bytes 10, 20, 30 would come out as the pixel.
    const Case cases[] = {
        {"type 3, grey", with({}, 3, 8, 3), {7, 8, 9}, 8, {7, 8, 9}},
        {"type 11, grey runs", with({}, 11, 8, 3), {0x82, 4}, 8, {4, 4, 4}},
        {"type 1, colour-mapped", with(mapped, 1, 8, 2), {10, 20, 30, 40, 50, 60, 1, 0}, 8, {1, 0}},
        {"type 9, colour-mapped runs", with(mapped, 9, 8, 2), {10, 20, 30, 40, 50, 60, 0x81, 1}, 8, {1, 1}},
        {"type 2, 16 bits", with({}, 2, 16, 2), {1, 2, 3, 4}, 16, {1, 2, 3, 4}},
        {"type 10, 16 bits", with({}, 10, 16, 3), {0x00, 1, 2, 0x81, 3, 4}, 16, {1, 2, 3, 4, 3, 4}},
        {"type 2 with an image ID",
         [] {
             // The two ID bytes 0xAA and 0xBB come before the pixel and must not show up in it.
             Header h;
             h.idLength = 2;
             return h;
         }(),
         {0xAA, 0xBB, 1, 2, 3},
         24,
         {1, 2, 3}},
        {"type 2 skipping a colour map", with(mapped, 2, 24, 1), {10, 20, 30, 40, 50, 60, 1, 2, 3}, 24, {1, 2, 3}},
        {"trailing bytes are not pixels", with({}, 2, 24, 1), {1, 2, 3, 0, 0, 0, 0}, 24, {1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Decoded d = DecodeBytes(TgaFile(c.h, c.body));
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.bits, c.bits);
        EXPECT_EQ(d.pixels, c.pixels);
    }
}

TEST(TgaDecode, KeepsTheColourMapOf8BitFiles)
{
    Header h;
    h.type = 1;
    h.depth = 8;
    h.mapType = 1;
    h.mapLength = 2;
    h.entrySize = 24;
    const Decoded d = DecodeBytes(TgaFile(h, {10, 20, 30, 40, 50, 60, 1}));
    ASSERT_EQ(d.colorMap.size(), 768u);
    // The seventh byte is the first one behind the two entries of the file. Expecting 0 there
    // shows that the rest of the map does not start with leftover memory or with the pixel byte 1.
    EXPECT_EQ(Bytes(d.colorMap.begin(), d.colorMap.begin() + 7), (Bytes{10, 20, 30, 40, 50, 60, 0}));
}

TEST(TgaDecode, UnsupportedDepthsAndTypesGiveNoPixels)
{
    // The field message is what the decoder prints to standard output, empty where it refuses
    // silently. The image type is printed as a raw character, hence \x03 rather than the digit 3.
    struct Case
    {
        const char* what;
        unsigned char type, depth;
        const char* message;
    };
    const Case cases[] = {
        {"32 bits", 2, 32, ""},
        {"24 bits, type 3", 3, 24, "***** CGraflibTga::Read - Unsupported Image Type:\x03\n"},
        {"24 bits, type 1", 1, 24, "***** CGraflibTga::Read - Unsupported Image Type:\x01\n"},
        {"16 bits, type 3", 3, 16, ""},
        {"8 bits, type 2", 2, 8, ""},
        {"15 bits", 2, 15, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Header h;
        h.type = c.type;
        h.depth = c.depth;
        testing::internal::CaptureStdout();
        // Eight bytes are more than one pixel of any depth listed needs, so a refusal cannot be
        // put down to missing data.
        const Decoded d = DecodeBytes(TgaFile(h, Bytes(8, 1)));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_FALSE(d.hasPixels);
        // The depth from the header is still reported when no pixels are, so a caller can tell
        // what was refused.
        EXPECT_EQ(d.bits, c.depth);
    }
}

TEST(TgaDecode, DamagedFilesGiveNoPixelsAndStayInsideTheirBuffers)
{
    // Applies one change to a header that is otherwise valid, so each case has a single cause of
    // failure.
    auto header = [](auto change) {
        Header h;
        change(h);
        return h;
    };
    // A valid file of 18 + 3 bytes. Cases below cut it short, and the checks at the end use it
    // whole.
    const Bytes full = TgaFile(Header(), {1, 2, 3});
    struct Case
    {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"17 of the 18 header bytes", Bytes(full.begin(), full.begin() + 17)},
        {"image ID past the end", TgaFile(header([](Header& h) { h.idLength = 200; }), {1, 2, 3})},
        {"colour map past the end", TgaFile(header([](Header& h) {
                                                h.mapType = 1;
                                                // 300 entries of 3 bytes claim 900 bytes, while
                                                // three follow the header.
                                                h.mapLength = 300;
                                                h.entrySize = 24;
                                            }),
                                            {1, 2, 3})},
        {"colour-map entry size 0", TgaFile(header([](Header& h) {
                                                h.mapType = 1;
                                                h.mapLength = 1;
                                                h.entrySize = 0;
                                            }),
                                            {1, 2, 3})},
        {"colour-map entry size 200", TgaFile(header([](Header& h) {
                                                  h.mapType = 1;
                                                  h.mapLength = 1;
                                                  h.entrySize = 200;
                                              }),
                                              {1, 2, 3})},
        {"width 0", TgaFile(header([](Header& h) { h.width = 0; }), {1, 2, 3})},
        {"height 0", TgaFile(header([](Header& h) { h.height = 0; }), {1, 2, 3})},
        {"negative width", TgaFile(header([](Header& h) { h.width = -1; }), {1, 2, 3})},
        {"uncompressed data one byte short", TgaFile(header([](Header& h) { h.width = 2; }), {1, 2, 3, 4, 5})},
        {"run packet without its pixel", TgaFile(header([](Header& h) {
                                                     h.type = 10;
                                                     // The run packet 0x81 needs three bytes for its
                                                     // pixel and finds two.
                                                     h.width = 2;
                                                 }),
                                                 {0x81, 1, 2})},
        {"literal packet cut short", TgaFile(header([](Header& h) {
                                                 h.type = 10;
                                                 // The literal packet 0x01 announces two pixels, six
                                                 // bytes, and five follow.
                                                 h.width = 2;
                                             }),
                                             {0x01, 1, 2, 3, 4, 5})},
        {"packets end before the image is full", TgaFile(header([](Header& h) {
                                                             h.type = 10;
                                                             // 200 pixels fit into two run packets at best, which
                                                             // take 8 bytes, and the body has 8. Its length alone
                                                             // does not rule the file out; the shortage shows
                                                             // when the packets turn out to give 2 + 2 pixels.
                                                             h.width = 200;
                                                         }),
                                                         {0x81, 1, 2, 3, 0x81, 1, 2, 3})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Decoded d = DecodeBytes(c.file);
        EXPECT_FALSE(d.ok);
        EXPECT_FALSE(d.hasPixels);
        // Each refusal must also say why, so a failure is not reduced to a bare false.
        EXPECT_NE(d.fault, "") << "no reason given";
    }
    // The counterpart: an intact file leaves no reason, and the same file without its last byte
    // gives exactly this text. Changing the wording in the codec means changing it here.
    EXPECT_EQ(DecodeBytes(full).fault, "");
    EXPECT_EQ(DecodeBytes(Bytes(full.begin(), full.end() - 1)).fault,
              "truncated: the pixel data ends before the image is complete");
}

// 32767 x 32767 run-length pixels need at least 8 million bytes of packets;
// a 40-byte file claiming them is refused without allocating the image.
TEST(TgaDecode, RejectsImpossibleRunLengthSizesBeforeAllocating)
{
    Header h;
    h.type = 10;
    // The largest size a signed 16-bit field can hold. At three bytes a pixel the image would take
    // over 3 billion bytes.
    h.width = 32767;
    h.height = 32767;
    const Bytes file = TgaFile(h, Repeat({0xFF, 1, 2, 3}, 5) /* 22 bytes of packets */);
    // Reset after the file is built and right before decoding, so that the mark covers the decode
    // alone.
    gLargestArray = 0;
    const Decoded d = DecodeBytes(file);
    EXPECT_FALSE(d.hasPixels);
    // The limit leaves room for a small array such as a 768-byte colour map, yet is far below the
    // image size.
    EXPECT_LT(gLargestArray.load(), 1000u);
}

// The buffer holds exactly the image: the last packet claims more pixels
// than are left and is cut off (ASan would see a write past the buffer).
TEST(TgaDecode, CutsOffPacketsThatRunPastTheImage)
{
    Header h;
    h.type = 10;
    h.width = 2;
    h.height = 1;
    // A literal fills the first pixel; the run then claims 128 pixels where one is left.
    const Decoded run = DecodeBytes(TgaFile(h, {0x00, 1, 1, 1, 0xFF, 2, 2, 2}));
    ASSERT_TRUE(run.hasPixels);
    EXPECT_EQ(run.pixels, (Bytes{1, 1, 1, 2, 2, 2}));
    // The literal claims 128 pixels, the file holds three and the image takes two. Data missing
    // beyond the end of the image does not make the file a damaged one.
    const Decoded literal = DecodeBytes(TgaFile(h, {0x7F, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
    ASSERT_TRUE(literal.hasPixels);
    EXPECT_EQ(literal.pixels, (Bytes{1, 1, 1, 2, 2, 2}));
}

// ---------------------------------------------------------------------------
// ImageMagick's files, whole and line by line
// ---------------------------------------------------------------------------

enum class Kind
{
    Colour,
    Mapped,
    Grey
};

// The decoded picture in ImageMagick's terms: RGB bytes, or grey bytes.
Bytes AsImageMagickDecodes(const Decoded& d, Kind kind)
{
    Bytes out;
    // The step is left to the branches, since a pixel takes one byte when grey or mapped and three
    // in colour. The colour branch relies on whole three-byte pixels.
    for (size_t i = 0; i < d.pixels.size();)
    {
        if (kind == Kind::Grey)
        {
            out.push_back(d.pixels[i++]);
        }
        else if (kind == Kind::Mapped)
        {
            // An index is at most 255, so the entry starts at byte 765 at the latest and stays
            // within the 768 bytes of the map. The map must have been decoded, as an empty one
            // cannot be indexed.
            const unsigned char* entry = &d.colorMap[3 * d.pixels[i++]]; // blue, green, red
            out.insert(out.end(), {entry[2], entry[1], entry[0]});
        }
        else
        {
            out.insert(out.end(), {d.pixels[i + 2], d.pixels[i + 1], d.pixels[i]});
            i += 3;
        }
    }
    return out;
}

// One file with the raw bytes expected from it. The flag bottomUp matters when reading line by
// line; the whole-image decode already puts the top row first.
struct ImageMagickCase
{
    const char* file;
    const char* reference;
    Kind kind;
    bool bottomUp;
};
// Covers uncompressed and run-length files of each kind, with both row orders among them. A file
// added here is checked by both tests below, which also expects it to be 7 x 5.
const ImageMagickCase kImageMagickFiles[] = {
    {"im_type2_top.tga", "im_type2_top.rgb", Kind::Colour, false},
    {"im_type2_bottom.tga", "im_type2_bottom.rgb", Kind::Colour, true},
    {"im_type10_top.tga", "im_type10_top.rgb", Kind::Colour, false},
    {"im_type10_bottom.tga", "im_type10_bottom.rgb", Kind::Colour, true},
    {"im_type1.tga", "im_type1.rgb", Kind::Mapped, false},
    {"im_type9.tga", "im_type9.rgb", Kind::Mapped, true},
    {"im_type3.tga", "im_type3.gray", Kind::Grey, true},
    {"im_type11.tga", "im_type11.gray", Kind::Grey, false},
};

TEST(TgaRead, DecodesImageMagickFilesAsImageMagickDoes)
{
    for (const ImageMagickCase& c : kImageMagickFiles)
    {
        SCOPED_TRACE(c.file);
        const Decoded d = ReadFile(DataPath(c.file));
        ASSERT_TRUE(d.hasPixels);
        // Width and height differ, so exchanging the two would be noticed.
        EXPECT_EQ(d.width, 7);
        EXPECT_EQ(d.height, 5);
        EXPECT_EQ(AsImageMagickDecodes(d, c.kind), ReadBytes(DataPath(c.reference)));
    }
}

// Rows come in file order; for files stored bottom first that is the reverse
// of the whole-image buffer.
TEST(TgaLines, ReadImageMagickFilesRowByRow)
{
    for (const ImageMagickCase& c : kImageMagickFiles)
    {
        SCOPED_TRACE(c.file);
        const Decoded whole = ReadFile(DataPath(c.file));
        CGraflibTga tga;
        const CImageBuffers buffers(tga); // the header's colour map
        ASSERT_TRUE(tga.OpenRead(DataPath(c.file).c_str()));
        // Valid once OpenRead has taken width and depth from the header; the row buffers are sized
        // from it.
        const size_t rowBytes = tga.RowBytes();
        std::vector<Bytes> rows(static_cast<size_t>(tga.height), Bytes(rowBytes));
        for (Bytes& row : rows)
            EXPECT_TRUE(tga.ReadLine(row.data()));
        tga.CloseRead();
        if (c.bottomUp)
            std::reverse(rows.begin(), rows.end());
        Bytes joined;
        for (const Bytes& row : rows)
            joined.insert(joined.end(), row.begin(), row.end());
        EXPECT_EQ(joined, whole.pixels);
    }
}

TEST(TgaLines, CarryPacketsAcrossRowEnds)
{
    ScratchDir dir;
    const std::string path = dir.File("crossing.tga");
    Header h;
    h.type = 11;
    h.depth = 8;
    // Nine pixels, given by packets of 4, 4 and 1. ReadLine has to remember the unfinished packet
    // between calls: after row 0 one pixel of the run is still owed to row 1.
    h.width = 3;
    h.height = 3;
    // Run of four over the end of row 0, literal of four over the end of row 1, run of one.
    WriteBytes(path, TgaFile(h, {0x83, 9, 0x03, 1, 2, 3, 4, 0x80, 5}));
    CGraflibTga tga;
    ASSERT_TRUE(tga.OpenRead(path.c_str()));
    Bytes rows(9);
    for (int r = 0; r < 3; ++r)
        ASSERT_TRUE(tga.ReadLine(rows.data() + 3 * r));
    // A fourth call has no row left and must fail. It is given the buffer of row 0, so the
    // comparison below also shows that the failed call wrote nothing there.
    EXPECT_FALSE(tga.ReadLine(rows.data()));
    tga.CloseRead();
    EXPECT_EQ(rows, (Bytes{9, 9, 9, 9, 1, 2, 3, 4, 5}));
}

TEST(TgaLines, OpenReadFailsOnMissingOrHeaderlessFiles)
{
    ScratchDir dir;
    const std::string stub = dir.File("stub.tga");
    // Ten bytes, fewer than the 18 of a header.
    WriteBytes(stub, Bytes(10, 0));
    CGraflibTga tga;
    EXPECT_FALSE(tga.OpenRead(dir.File("missing.tga").c_str()));
    EXPECT_FALSE(tga.OpenRead(stub.c_str()));
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

// An image of the given depth whose rows mix long runs, short runs and
// literals; 300 pixels wide, so packets are split at 127.
struct Picture : CGraflibTga
{
    // Set up before the constructor body allocates anything, so it is bound to the object rather
    // than to arrays that do not exist yet.
    CImageBuffers buffers{*this};

    Picture(int bits, bool mapped)
    {
        // Size and depth must be set before ImageBytes is called, as the allocation depends on
        // them.
        width = 300;
        height = 3;
        bitsPerPixel = bits;
        pixels = new unsigned char[ImageBytes()];
        // The first 400 bytes are equal: at 8 bits that is all of row 0 and 100 pixels of row 1,
        // at 24 bits 133 whole pixels. After that neighbours differ, for example 133, 5, 6 at
        // bytes 400 to 402.
        for (size_t i = 0; i < ImageBytes(); ++i)
            pixels[i] = static_cast<unsigned char>(i < 400 ? 7 : (i % 5 == 0 ? i / 3 : i % 11));
        if (mapped)
        {
            // 256 entries of three bytes, the size that writing and Collect work with. The values
            // fall from 255 to 0 and start again, so a shifted map would not match.
            colorMap = new unsigned char[768];
            for (int i = 0; i < 768; ++i)
                colorMap[i] = static_cast<unsigned char>(255 - i % 256);
        }
    }
};

TEST(TgaWrite, RoundTripsEveryWrittenKind)
{
    struct Case
    {
        int bits;
        bool mapped;
        bool compress;
        unsigned char type;
    };
    // The expected type follows from the other three fields: 1 for mapped, 3 for grey and 2 for 16
    // or 24 bits, plus 8 when compressed.
    const Case cases[] = {
        {8, true, false, 1},   {8, true, true, 9},    {8, false, false, 3},  {8, false, true, 11},
        {16, false, false, 2}, {16, false, true, 10}, {24, false, false, 2}, {24, false, true, 10},
    };
    ScratchDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("bits " + std::to_string(c.bits) + (c.mapped ? " mapped" : "") +
                     (c.compress ? " compressed" : ""));
        const std::string path = dir.File("round.tga");
        Picture picture(c.bits, c.mapped);
        testing::internal::CaptureStdout();
        const int64_t n = picture.Write(path.c_str(), c.compress);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGraflibTga::Write " + path + "\n");
        const Bytes file = ReadBytes(path);
        // The returned count includes the 18 header bytes but leaves out the 768 bytes of the
        // colour map, so it is not the file size for mapped images.
        EXPECT_EQ(n, static_cast<int64_t>(file.size()) - (c.mapped ? 768 : 0));
        // Stops here if the file is too short, since bytes 2 and 17 of the header are read next.
        ASSERT_GT(file.size(), 18u);
        EXPECT_EQ(file[2], c.type);
        EXPECT_EQ(file[17], 0x20);
        if (c.compress)
        {
            // Without the header, the packets must take less room than the raw pixels.
            EXPECT_LT(n - 18, static_cast<int64_t>(picture.ImageBytes()));
        }

        const Decoded back = ReadFile(path);
        EXPECT_EQ(back.bits, c.bits);
        EXPECT_EQ(back.pixels, Bytes(picture.pixels, picture.pixels + picture.ImageBytes()));
        if (c.mapped)
        {
            EXPECT_EQ(back.colorMap, Bytes(picture.colorMap, picture.colorMap + 768));
        }
    }
}

// An ImageMagick file has an 8-entry colour map; writing it back must still
// produce 256 entries without reading past the decoded map.
TEST(TgaWrite, WritesBackAShortColourMapAs256Entries)
{
    ScratchDir dir;
    CGraflibTga tga;
    const CImageBuffers buffers(tga);
    ASSERT_TRUE(tga.Read(DataPath("im_type1.tga").c_str()));
    ASSERT_TRUE(tga.colorMap);
    testing::internal::CaptureStdout();
    const int64_t n = tga.Write(dir.File("copy.tga").c_str());
    testing::internal::GetCapturedStdout();
    // The header plus 7 x 5 one-byte indexes, uncompressed as no compression was asked for. The
    // colour map is again not counted.
    EXPECT_EQ(n, 18 + 35);
    const Decoded original = Collect(tga, true);
    const Decoded copy = ReadFile(dir.File("copy.tga"));
    EXPECT_EQ(copy.pixels, original.pixels);
    EXPECT_EQ(copy.colorMap, original.colorMap);
}

TEST(TgaWrite, ReturnsZeroWhenNothingCanBeWritten)
{
    ScratchDir dir;
    Picture picture(24, false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(picture.Write(dir.File("no/such/folder.tga").c_str()), 0);
    picture.bitsPerPixel = 32;
    // 225 x 4 bytes equal 300 x 3, so a row keeps its 900 bytes and the image still matches the
    // buffer. What is tested is the refusal of the depth.
    picture.width = 225; // same buffer, taken as 32-bit pixels
    EXPECT_EQ(picture.Write(dir.File("deep.tga").c_str()), 0);
    testing::internal::GetCapturedStdout();
    // The depth has to be refused before the file is created, or an empty file would be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("deep.tga")));
}

TEST(TgaWrite, LineByLineWritesA24BitRunLengthFile)
{
    ScratchDir dir;
    const std::string path = dir.File("lines.tga");
    Picture picture(24, false);
    // Gets no pixels of its own: size and depth are enough for OpenWrite, and each row is passed
    // in by the caller.
    CGraflibTga writer;
    writer.width = picture.width;
    writer.height = picture.height;
    writer.bitsPerPixel = 24;
    ASSERT_TRUE(writer.OpenWrite(path.c_str()));
    for (int row = 0; row < picture.height; ++row)
        EXPECT_TRUE(writer.WriteLine(picture.pixels + row * picture.RowBytes()));
    // The file has to be closed before it is read back, so that its last bytes have arrived.
    writer.CloseWrite();
    const Bytes file = ReadBytes(path);
    ASSERT_GT(file.size(), 18u);
    EXPECT_EQ(file[2], 10);
    const Decoded back = ReadFile(path);
    EXPECT_EQ(back.pixels, Bytes(picture.pixels, picture.pixels + picture.ImageBytes()));
    EXPECT_FALSE(writer.OpenWrite(dir.File("no/such/folder.tga").c_str()));
}

// An image written into an open file after other bytes is read back through
// a source naming that file, its offset and its size.
TEST(TgaRead, ReadsAnImageEmbeddedInAnotherFile)
{
    ScratchDir dir;
    const std::string path = dir.File("container.bin");
    Picture picture(16, false);
    CGraflibFile container;
    ASSERT_TRUE(container.OpenWrite(path.c_str()));
    // Five bytes in front of the image, which is why the source below starts at offset 5.
    const unsigned char prefix[5] = {'h', 'e', 'l', 'l', 'o'};
    container.Write(prefix, sizeof prefix);
    testing::internal::CaptureStdout();
    // With a container given, the image goes to its current position and the name is not used as a
    // path. The result is the length of the embedded image and becomes the size of the source.
    const int64_t n = picture.Write("embedded", true, &container);
    testing::internal::GetCapturedStdout();
    ASSERT_GT(n, 18);
    // Closed after writing and opened again for reading, through the same object.
    container.Close();

    ASSERT_TRUE(container.OpenRead(path.c_str()));
    CGraflibSource source;
    source.file = &container;
    source.offset = 5;
    source.size = static_cast<int32_t>(n);
    CGraflibTga tga;
    const CImageBuffers buffers(tga);
    EXPECT_TRUE(tga.Read("embedded", &source));
    const Decoded d = Collect(tga, true);
    EXPECT_EQ(d.pixels, Bytes(picture.pixels, picture.pixels + picture.ImageBytes()));

    // Decoded into the caller's buffer, which stays the caller's: no holder here.
    Bytes output(picture.ImageBytes());
    source.output = output.data();
    source.outputSize = output.size();
    CGraflibTga into;
    EXPECT_TRUE(into.Read("embedded", &source));
    // Read must use the given buffer itself, not a copy. A holder on this object would release
    // memory that belongs to the vector.
    EXPECT_EQ(into.pixels, output.data());
    EXPECT_EQ(output, d.pixels);
}

// A true result from Read does not promise an image; callers have to look at pixels as well, as
// the folder case shows.
TEST(TgaRead, ReturnsFalseOnlyWhenTheFileCannotBeOpened)
{
    ScratchDir dir;
    CGraflibTga tga;
    EXPECT_FALSE(tga.Read(dir.File("missing.tga").c_str()));
    EXPECT_TRUE(tga.Read(dir.Path().c_str())); // a folder opens but holds no image
    EXPECT_EQ(tga.pixels, nullptr);
}

} // namespace
