#pragma once

#include <cstddef>
#include <vector>

// One moon label as it would be drawn: its rectangle in window pixels and the depth
// of its moon (window z, 0 near to 1 far).
struct CLabelBox
{
    float x = 0.0f, y = 0.0f; // one corner
    float width = 0.0f, height = 0.0f;
    double depth = 0.0;
    std::size_t moon = 0; // the labelled moon's place in its body's table
    bool shown = true;    // out: false for a label left out
};

// Leaves out every label that would share a pixel with the label of a moon nearer
// the camera, so no two labels are drawn over each other. The nearest moon's label
// always stays; of equal depths the earlier label wins. Each frame's choice depends
// only on that frame's boxes, so it changes only where two moons' labels begin or
// end to touch or the moons pass each other in depth: no flicker in between.
void LeaveOutCoveredLabels(std::vector<CLabelBox>& labels);
