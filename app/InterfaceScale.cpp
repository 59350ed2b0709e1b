#include "app/InterfaceScale.h"

#include <algorithm>

namespace {

const int kLeastLogicalWidth = 960;
const int kLeastLogicalHeight = 540;
const int kAutomaticFromHeight = 1080;
const int kLayoutHeight = 768; // the window height the layout was made for

} // namespace

int CInterfaceScale::Largest(int width, int height)
{
    int halves = kLeast;
    // A logical size of width / s is at least the least width when 2 * width >= halves * least.
    while (halves < kMost && 2 * width >= (halves + 1) * kLeastLogicalWidth &&
           2 * height >= (halves + 1) * kLeastLogicalHeight)
        ++halves;
    return halves;
}

int CInterfaceScale::Automatic(int width, int height)
{
    if (height < kAutomaticFromHeight)
        return kLeast;
    // The number of halves nearest to 2 * height / 768, a tie going up.
    const int nearest = (4 * height + kLayoutHeight) / (2 * kLayoutHeight);
    return std::clamp(nearest, kLeast, Largest(width, height));
}

int CInterfaceScale::Current(int width, int height) const
{
    if (chosen == 0)
        return Automatic(width, height);
    return std::clamp(chosen, kLeast, Largest(width, height));
}

bool CInterfaceScale::Step(int direction, int width, int height)
{
    const int now = Current(width, height);
    const int next = std::clamp(now + (direction > 0 ? 1 : -1), kLeast, Largest(width, height));
    if (next == now)
        return false;
    chosen = next;
    return true;
}
