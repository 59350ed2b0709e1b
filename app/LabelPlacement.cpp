#include "app/LabelPlacement.h"

#include <algorithm>
#include <numeric>

namespace {

// Rectangles that share at least one pixel; touching edges share none.
bool Overlap(const CLabelBox& a, const CLabelBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

void LeaveOutCoveredLabels(std::vector<CLabelBox>& labels)
{
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a].depth < labels[b].depth; });
    std::vector<std::size_t> kept;
    for (std::size_t i : order)
    {
        CLabelBox& label = labels[i];
        label.shown = std::none_of(kept.begin(), kept.end(), [&](std::size_t k) { return Overlap(labels[k], label); });
        if (label.shown)
            kept.push_back(i);
    }
}
