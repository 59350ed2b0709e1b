#include "tools/MapRepair.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A pixel with every channel below this carries no data.
const int kBlack = 16;
// Rows next to a gap that the JPEG compression of the mosaic has smeared.
const int kFringe = 2;
// Valid rows averaged for the colour at the rim of a gap.
const int kRimRows = 3;
// Half-width in columns of the longitude span averaged, per row of distance from the rim.
const int kSpreadPerRow = 2;
// Rows averaged on either side of a row at the pole when a polar cap is calmed.
const int kCapRowsPerSide = 6;

bool IsBlack(const CBakeImage& map, int x, int y)
{
    const unsigned char* p = map.Pixel(x, y);
    for (int c = 0; c < map.channels; ++c)
        if (p[c] >= kBlack)
            return false;
    return true;
}

// Length of the run of black that starts at row `edge` and goes in direction `step`.
int GapLength(const CBakeImage& map, int x, int edge, int step)
{
    int n = 0;
    while (n < map.height && IsBlack(map, x, edge + step * n))
        ++n;
    return n == 0 ? 0 : std::min(n + kFringe, map.height - kRimRows);
}

// Fills the gaps at one pole: `edge` is its row (0 or height - 1), `step` points inwards.
// Returns the depth in rows of the deepest gap filled, 0 when there was none.
int FillPole(CBakeImage& map, int edge, int step)
{
    const int w = map.width, channels = map.channels;
    std::vector<int> gap(w);
    bool any = false;
    for (int x = 0; x < w; ++x)
    {
        gap[x] = GapLength(map, x, edge, step);
        any = any || gap[x] > 0;
    }
    if (!any)
        return 0;

    // Colour at the rim of each column (the first valid rows), and running sums of it
    // over three turns of longitude so that any span around any column can be summed
    // across the wrap.
    std::vector<double> sums(static_cast<size_t>(3 * w + 1) * channels, 0.0);
    for (int i = 0; i < 3 * w; ++i)
    {
        const int x = i % w;
        for (int c = 0; c < channels; ++c)
        {
            double rim = 0;
            for (int r = 0; r < kRimRows; ++r)
                rim += map.Pixel(x, edge + step * (gap[x] + r))[c];
            sums[(i + 1) * channels + c] = sums[i * channels + c] + rim / kRimRows;
        }
    }
    for (int x = 0; x < w; ++x)
        for (int d = 1; d <= gap[x]; ++d)
        {
            const int half = std::min(kSpreadPerRow * d, (w - 1) / 2);
            const int first = x - half + w, last = x + half + w; // inside the middle turn's reach
            unsigned char* p = map.Pixel(x, edge + step * (gap[x] - d));
            for (int c = 0; c < channels; ++c)
            {
                const double total = sums[(last + 1) * channels + c] - sums[first * channels + c];
                p[c] = ToByte(static_cast<float>(total / (last - first + 1)));
            }
        }
    return *std::max_element(gap.begin(), gap.end());
}

// Blends the rows of a polar cap, `depth` rows from the pole row `edge` inwards, towards
// their mean over a span of longitude that covers the whole turn at the pole and
// narrows to nothing at the cap's rim, with a weight that falls the same way. Each
// column filled on its own leaves the cap as rays meeting at the pole, and the data of
// a mosaic near a gap is often smeared the same way; on the sphere the span is a small
// circle around the pole, so the cap reads as calm ground converging on one colour.
void CalmPolarCap(CBakeImage& map, int edge, int step, int depth)
{
    const int w = map.width, channels = map.channels;
    const CBakeImage source = map; // every row's mean is taken from the rows as they were
    std::vector<double> columns(static_cast<size_t>(w) * channels);
    std::vector<double> sums(static_cast<size_t>(3 * w + 1) * channels);
    for (int r = 0; r < depth; ++r)
    {
        const int y = edge + step * r;
        const double t = 1.0 - static_cast<double>(r) / depth; // 1 at the pole, towards 0 at the rim
        const double weight = t * t * (3.0 - 2.0 * t);
        const int half = static_cast<int>(t * t * (w / 2)); // the whole turn at the pole
        // The mean also spans a few rows, more towards the pole, so that the means of
        // neighbouring rows do not draw rings around it.
        const int reach = static_cast<int>(kCapRowsPerSide * t + 0.5);
        const int top = std::max(0, y - reach), bottom = std::min(map.height - 1, y + reach);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
            {
                double column = 0;
                for (int v = top; v <= bottom; ++v)
                    column += source.Pixel(x, v)[c];
                columns[x * channels + c] = column / (bottom - top + 1);
            }
        for (int i = 0; i < 3 * w; ++i)
            for (int c = 0; c < channels; ++c)
                sums[(i + 1) * channels + c] = sums[i * channels + c] + columns[(i % w) * channels + c];
        for (int x = 0; x < w; ++x)
        {
            const bool wholeTurn = 2 * half + 1 >= w;
            const int first = wholeTurn ? w : x - half + w, last = wholeTurn ? 2 * w - 1 : x + half + w;
            const unsigned char* p = source.Pixel(x, y);
            for (int c = 0; c < channels; ++c)
            {
                const double mean = (sums[(last + 1) * channels + c] - sums[first * channels + c]) / (last - first + 1);
                map.Pixel(x, y)[c] = ToByte(static_cast<float>(p[c] + weight * (mean - p[c])));
            }
        }
    }
}

// Fills the gaps at one pole and calms the cap they leave, with a margin twice as deep.
bool RepairPole(CBakeImage& map, int edge, int step)
{
    const int depth = FillPole(map, edge, step);
    if (depth == 0)
        return false;
    CalmPolarCap(map, edge, step, std::min(3 * depth, map.height / 2));
    return true;
}

// Mean absolute difference between column x and the mean of its two neighbours.
double OutOfLine(const CBakeImage& map, int x)
{
    const int w = map.width;
    double sum = 0;
    for (int y = 0; y < map.height; ++y)
    {
        const unsigned char* a = map.Pixel(x, y);
        const unsigned char* l = map.Pixel((x + w - 1) % w, y);
        const unsigned char* r = map.Pixel((x + 1) % w, y);
        for (int c = 0; c < map.channels; ++c)
            sum += std::fabs(a[c] - 0.5 * (l[c] + r[c]));
    }
    return sum / (static_cast<double>(map.height) * map.channels);
}

void ReplaceByNeighbours(CBakeImage& map, int x)
{
    const int w = map.width;
    for (int y = 0; y < map.height; ++y)
    {
        unsigned char* a = map.Pixel(x, y);
        const unsigned char* l = map.Pixel((x + w - 1) % w, y);
        const unsigned char* r = map.Pixel((x + 1) % w, y);
        for (int c = 0; c < map.channels; ++c)
            a[c] = ToByte(0.5f * (l[c] + r[c]));
    }
}

} // namespace

bool FillPolarGaps(CBakeImage& map)
{
    if (map.height < 2 * (kRimRows + kFringe) || map.width < 3)
        return false;
    const bool north = RepairPole(map, 0, 1);
    const bool south = RepairPole(map, map.height - 1, -1);
    return north || south;
}

int MendLongitudeSeam(CBakeImage& map)
{
    const int kEdgeColumns = 3;
    const int w = map.width;
    if (w < 4 * kEdgeColumns)
        return 0;
    double interior = 0;
    for (int x = kEdgeColumns + 1; x < w - kEdgeColumns - 1; ++x)
        interior = std::max(interior, OutOfLine(map, x));
    int mended = 0;
    for (int k = 0; k < kEdgeColumns; ++k)
        for (const int x : {w - 1 - k, k})
            if (OutOfLine(map, x) > interior)
            {
                ReplaceByNeighbours(map, x);
                ++mended;
            }
    return mended;
}

CBakeImage RepairMap(const CBakeImage& source)
{
    CBakeImage map = source;
    FillPolarGaps(map);
    MendLongitudeSeam(map);
    return map;
}
