// png_compare A.png B.png [LEVELS]: succeeds when both pictures have the same size and
// every channel of every pixel differs by at most LEVELS (default 1); prints both sizes,
// the largest difference and how many pixels differ by more. Status 2: a file unreadable.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct CPicture
{
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

bool Read(const char* path, CPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return false;
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    picture.width = image.width;
    picture.height = image.height;
    return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: png_compare A.png B.png [LEVELS]\n");
        return 2;
    }
    const int levels = argc > 3 ? std::atoi(argv[3]) : 1;
    CPicture a, b;
    for (const auto& [path, picture] : {std::make_pair(argv[1], &a), std::make_pair(argv[2], &b)})
    {
        if (!Read(path, *picture))
        {
            std::printf("%s: not a readable PNG\n", path);
            return 2;
        }
    }
    std::printf("sizes %ux%u and %ux%u", a.width, a.height, b.width, b.height);
    if (a.width != b.width || a.height != b.height)
    {
        std::printf("\n");
        return 1;
    }
    int largest = 0;
    long beyond = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
    {
        int most = 0;
        for (std::size_t c = 0; c < 3; ++c)
            most = std::max(most, std::abs(a.rgb[i + c] - b.rgb[i + c]));
        largest = std::max(largest, most);
        beyond += most > levels ? 1 : 0;
    }
    std::printf(", largest difference %d, %ld pixels beyond %d\n", largest, beyond, levels);
    return beyond == 0 ? 0 : 1;
}
