#include "app/LabelPlacement.h"

#include <algorithm>
#include <numeric>

namespace {

// Rectangles that share at least one pixel; touching edges share none.
bool Overlap(const CLabelRect& a, const CLabelRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

void CLabelPlacement::LeaveOutCovered()
{
    order.resize(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties go by table order, as a stable sort would give them, without the buffer
    // std::stable_sort allocates on every call. Depths are numbers: a moon whose
    // depth is not one has no label.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].depth < boxes[b].depth || (boxes[a].depth == boxes[b].depth && a < b);
    });
    kept.clear();
    for (std::size_t i : order)
    {
        CLabelBox& label = boxes[i];
        const auto overlaps = [&](const CLabelRect& r) { return Overlap(r, label); };
        const auto overlapsKept = [&](std::size_t k) { return Overlap(boxes[k], label); };
        label.shown =
            std::none_of(avoid.begin(), avoid.end(), overlaps) && std::none_of(kept.begin(), kept.end(), overlapsKept);
        if (label.shown)
            kept.push_back(i);
    }
}
