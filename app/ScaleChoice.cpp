#include "app/ScaleChoice.h"

#include <algorithm>

namespace {

const int kLeastLogicalWidth = 960;
const int kLeastLogicalHeight = 540;
const int kAutomaticFromHeight = 1080;
const int kLayoutHeight = 768; // the window height the layout was made for

// Halves held to what the window allows.
CInterfaceScale Allowed(int halves, int width, int height)
{
    return CInterfaceScale::FromHalves(std::min(halves, CScaleChoice::Largest(width, height).Halves()));
}

} // namespace

CInterfaceScale CScaleChoice::Largest(int width, int height)
{
    CInterfaceScale largest;
    // The last scale that fits wins, which relies on All() going upwards; when none fits, the
    // default stays.
    for (const CInterfaceScale& scale : CInterfaceScale::All())
    {
        if (scale.LogicalSize(width) >= kLeastLogicalWidth && scale.LogicalSize(height) >= kLeastLogicalHeight)
            largest = scale;
    }
    return largest;
}

// At 1920 x 1080, (4 * 1080 + 768) / 1536 gives 3 halves, scale 1.5.
CInterfaceScale CScaleChoice::Automatic(int width, int height)
{
    if (height < kAutomaticFromHeight)
        return CInterfaceScale();
    // The number of halves nearest to 2 * height / 768, a tie going up.
    return Allowed((4 * height + kLayoutHeight) / (2 * kLayoutHeight), width, height);
}

CInterfaceScale CScaleChoice::Current(int width, int height) const
{
    // The cap leaves chosen untouched, so a pick cut down by a small window returns when the
    // window grows.
    return picked ? Allowed(chosen.Halves(), width, height) : Automatic(width, height);
}

bool CScaleChoice::Step(int direction, int width, int height)
{
    const CInterfaceScale now = Current(width, height);
    const CInterfaceScale next = Allowed(now.Halves() + (direction > 0 ? 1 : -1), width, height);
    if (next == now)
        return false;
    chosen = next;
    picked = true;
    automaticPicked = false;
    return true;
}
