// Finds the buttons of the body bar and the tool bar in a screenshot of the running
// viewer and compares their places with the checker's --dump of the same files.
//
//   dump_screen_match SHOT.ppm DUMP.txt RESOURCE.r3d
//
// A picture button is found by its picture (the opaque texels of its image rectangle,
// in any of its three states); a box button by the outline its box draws in one of
// its frame colours (on pixel centres, so w + 1 by h + 1 pixels for a w x h box). Each is searched within 6 pixels of its dumped place and must be
// found within 2. Prints one line per button; status 0 when all are found in place.

#include "g3d/G3DResourceList.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceButton.h"
#include "g3d/resources/G3DResourceImage.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "graflib/GraflibTga.h"
#include "tools/ResourceChecker.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kSearch = 6;    // pixels searched around the dumped place
const int kTolerance = 2; // pixels the found place may differ by

struct CScreen
{
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    bool Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int maxValue = 0;
        in >> magic >> width >> height >> maxValue;
        in.get(); // the one white-space byte before the pixels
        if (magic != "P6" || maxValue != 255 || width <= 0 || height <= 0)
            return false;
        rgb.resize(static_cast<std::size_t>(width) * height * 3);
        return static_cast<bool>(
            in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size())));
    }
    // Pixel (x, y) from the top-left; null outside.
    const unsigned char* At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return nullptr;
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

bool Near(const unsigned char* p, int r, int g, int b, int tolerance)
{
    return p != nullptr && std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
           std::abs(p[2] - b) <= tolerance;
}

// A tableau's pixels, red, green, blue plus alpha.
struct CPicture
{
    CGraflibTga colour, alpha;

    CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    bool Read(const std::string& colourFile, const std::string& alphaFile)
    {
        return colour.Read(colourFile.c_str()) && alpha.Read(alphaFile.c_str()) && colour.bitsPerPixel == 24 &&
               alpha.bitsPerPixel == 8 && colour.width == alpha.width && colour.height == alpha.height;
    }
    ~CPicture()
    {
        delete[] colour.pixels;
        delete[] alpha.pixels;
    }
};

// Share of the opaque texels of rect that the screen shows at (x, y).
double PictureMatch(const CScreen& screen, const CPicture& picture, const CG3DRect& rect, int x, int y)
{
    int opaque = 0, matching = 0;
    for (int j = 0; j < rect.Height(); ++j)
    {
        for (int i = 0; i < rect.Width(); ++i)
        {
            const std::size_t texel = static_cast<std::size_t>(rect.y1 + j) * picture.colour.width + rect.x1 + i;
            if (picture.alpha.pixels[texel] < 255)
                continue;
            ++opaque;
            const unsigned char* bgr = picture.colour.pixels + texel * 3; // TGA order: blue, green, red
            matching += Near(screen.At(x + i, y + j), bgr[2], bgr[1], bgr[0], 8) ? 1 : 0;
        }
    }
    return opaque > 0 ? double(matching) / opaque : 0.0;
}

// Share of the outline of a w x h rectangle at (x, y) that the screen shows in colour.
double OutlineMatch(const CScreen& screen, const float* colour, int x, int y, int w, int h)
{
    const int r = int(std::lround(colour[0] * 255)), g = int(std::lround(colour[1] * 255)),
              b = int(std::lround(colour[2] * 255));
    int total = 0, matching = 0;
    for (int i = 0; i < w; ++i)
    {
        for (const int row : {y, y + h - 1})
            matching += Near(screen.At(x + i, row), r, g, b, 6) ? 1 : 0;
        total += 2;
    }
    for (int j = 1; j + 1 < h; ++j)
    {
        for (const int column : {x, x + w - 1})
            matching += Near(screen.At(column, y + j), r, g, b, 6) ? 1 : 0;
        total += 2;
    }
    return total > 0 ? double(matching) / total : 0.0;
}

struct CFound
{
    double score = 0;
    int dx = 0, dy = 0;
};

// The two files of each TABL, from its FILES line, relative to the resource folder.
std::map<std::string, std::pair<std::string, std::string>> TableauFiles(const std::string& directory,
                                                                        const std::string& file)
{
    std::vector<CTokenLine> lines;
    ReadTokenFileChecked(lines, directory, file);
    std::map<std::string, std::pair<std::string, std::string>> files;
    std::string current;
    for (const CTokenLine& line : lines)
    {
        if (line.tokens[0] == "NAME" && line.tokens.size() == 3)
            current = line.tokens[2];
        else if (line.tokens[0] == "FILES" && line.tokens.size() == 3)
            files[current] = {directory + line.tokens[1], directory + line.tokens[2]};
    }
    return files;
}

// Best place of a button around (x, y), its dumped place; w x h its dumped size.
CFound Search(const CScreen& screen, const CG3DResourceButton& button, const CPicture* picture, int x, int y, int w,
              int h)
{
    CFound best;
    for (int dy = -kSearch; dy <= kSearch; ++dy)
    {
        for (int dx = -kSearch; dx <= kSearch; ++dx)
        {
            for (int state = 0; state < 3; ++state)
            {
                double score = 0;
                if (picture != nullptr && button.image->irect[state].Width() > 0)
                    score = PictureMatch(screen, *picture, button.image->irect[state], x + dx, y + dy);
                else if (button.box != nullptr && button.box->frameColor[state] != nullptr)
                    score = OutlineMatch(screen, button.box->frameColor[state], x + dx, y + dy, w + 1, h + 1);
                if (score > best.score)
                    best = CFound{score, dx, dy};
            }
        }
    }
    return best;
}

struct CDumpLine
{
    int depth = 0;
    std::string name, type;
    float x = 0, y = 0, w = 0, h = 0;
};

std::vector<CDumpLine> ReadDump(const std::string& path)
{
    std::vector<CDumpLine> dump;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text))
    {
        std::istringstream fields(text);
        CDumpLine line;
        std::string depth, x, y, w, h;
        if (std::getline(fields, depth, '\t') && std::getline(fields, line.name, '\t') &&
            std::getline(fields, line.type, '\t') && std::getline(fields, x, '\t') && std::getline(fields, y, '\t') &&
            std::getline(fields, w, '\t') && std::getline(fields, h, '\t'))
        {
            line.depth = std::stoi(depth);
            line.x = std::stof(x);
            line.y = std::stof(y);
            line.w = std::stof(w);
            line.h = std::stof(h);
            dump.push_back(line);
        }
    }
    return dump;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cout << "usage: dump_screen_match SHOT.ppm DUMP.txt RESOURCE.r3d\n";
        return 2;
    }
    CScreen screen;
    if (!screen.Read(argv[1]))
    {
        std::cout << "FAIL: cannot read " << argv[1] << "\n";
        return 1;
    }
    CWindowFreeLoad load(argv[3], screen.width, screen.height);
    const auto files = TableauFiles(load.List().directory, load.List().fileName);
    std::map<std::string, std::unique_ptr<CPicture>> pictures;
    int buttons = 0, misplaced = 0;
    for (const CDumpLine& line : ReadDump(argv[2]))
    {
        if (line.type != "BUTTON")
            continue;
        const CG3DResChild* link = load.List().SearchChild(line.name);
        if (link == nullptr)
            continue;
        const CG3DResourceButton& button = *static_cast<const CG3DResourceButton*>(link->child);
        const CPicture* picture = nullptr;
        if (button.image != nullptr && button.image->tableau != nullptr)
        {
            std::unique_ptr<CPicture>& p = pictures[button.image->tableau->name];
            if (!p)
            {
                p.reset(new CPicture);
                const auto f = files.find(button.image->tableau->name);
                if (f == files.end() || !p->Read(f->second.first, f->second.second))
                    p.reset(new CPicture);
            }
            picture = p->colour.pixels != nullptr ? p.get() : nullptr;
        }
        const int x = int(std::lround(line.x)), y = int(std::lround(line.y));
        const CFound found = Search(screen, button, picture, x, y, int(std::lround(line.w)), int(std::lround(line.h)));
        const bool ok = found.score >= 0.6 && std::abs(found.dx) <= kTolerance && std::abs(found.dy) <= kTolerance;
        std::cout << (ok ? "ok   " : "FAIL ") << line.name << ": dumped at (" << x << ", " << y << "), shown at ("
                  << x + found.dx << ", " << y + found.dy << "), " << int(found.score * 100) << "% of its "
                  << (picture != nullptr ? "picture" : "outline") << " found\n";
        ++buttons;
        misplaced += ok ? 0 : 1;
    }
    std::cout << buttons << " buttons, " << misplaced << " not where the dump puts them\n";
    return buttons > 0 && misplaced == 0 ? 0 : 1;
}
