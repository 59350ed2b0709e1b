// PNG writer: what it writes reads back through libpng pixel for pixel; a descriptor
// that cannot take the bytes gives the system's reason and no crash.

#include <cerrno>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <string>

#include "graflib/GraflibPng.h"
#include "tests/graflib/GraflibTestUtil.h"

namespace {

// The RGB pixels of a PNG file as libpng's simplified reader gives them; empty when unreadable.
Bytes ReadPngRgb(const std::string& path, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return Bytes();
    image.format = PNG_FORMAT_RGB;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return Bytes();
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

TEST(GraflibPng, WrittenPictureReadsBackExactly)
{
    // 3 x 2 pixels, top row first: every channel value differs, so a swapped channel,
    // a flipped row order or a lost column shows.
    const Bytes pixels = {
        255, 0, 0, 0,  255, 0,  0,   0,   255, // red, green, blue
        1,   2, 3, 40, 50,  60, 250, 128, 7,   // dark, grey-blue, orange
    };
    const ScratchDir dir;
    const std::string path = dir.File("three-by-two.png");
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WritePngRgb(fd, pixels.data(), 3, 2), "");
    ASSERT_EQ(close(fd), 0);
    int width = 0, height = 0;
    EXPECT_EQ(ReadPngRgb(path, width, height), pixels);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
}

TEST(GraflibPng, FailedWritesGiveTheSystemsReasonAndErrorNumber)
{
    // A picture large enough that libpng writes more than its first buffer.
    const Bytes pixels(64 * 64 * 3, 77);
    struct
    {
        const char* what;
        const char* path;
        int flags;
        std::string reason;
        int error;
    } const cases[] = {
        {"a full disk", "/dev/full", O_WRONLY, "No space left on device", ENOSPC},
        {"a descriptor open for reading only", "/dev/zero", O_RDONLY, "Bad file descriptor", EBADF},
    };
    for (const auto& c : cases)
    {
        const int fd = open(c.path, c.flags);
        ASSERT_GE(fd, 0) << c.path;
        int error = -1;
        EXPECT_EQ(WritePngRgb(fd, pixels.data(), 64, 64, &error), c.reason) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        close(fd);
    }
}

TEST(GraflibPng, EmptyPictureIsRefused)
{
    const unsigned char pixel[3] = {0, 0, 0};
    int error = -1;
    EXPECT_NE(WritePngRgb(-1, pixel, 0, 1, &error), "");
    EXPECT_EQ(error, 0); // no write failed
    EXPECT_NE(WritePngRgb(-1, nullptr, 1, 1), "");
}

} // namespace
