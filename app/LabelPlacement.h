#pragma once

#include <cstddef>
#include <vector>

// A rectangle in the overlay's logical pixels (window pixels / interface scale), GL
// orientation: (x, y) is its bottom-left corner, y upwards.
struct CLabelRect
{
    float x = 0.0f, y = 0.0f;
    float width = 0.0f, height = 0.0f;
};

// One moon label as it would be drawn: its rectangle, whose bottom edge is the text's
// bottom line, and the depth of its moon (window z, 0 near to 1 far).
struct CLabelBox : CLabelRect
{
    double depth = 0.0;
    std::size_t moon = 0; // the labelled moon's place in its body's table
    bool shown = true;    // out: false for a label left out
};

// Each moon's label text in one language, by the moon's place in its body's table;
// looked up again only when the body or the language changes.
struct CLabelNames
{
    int body = -1; // body index the names were looked up for; -1 before the first
    int language = -1;
    std::vector<const char*> names; // static texts, not owned
};

// The moon labels of the view shown. Its buffers are kept from frame to frame: once
// a view has had its most labels, a frame's placing allocates nothing.
class CLabelPlacement
{
public:
    std::vector<CLabelBox> boxes;  // this frame's labels, in table order; the caller fills it
    std::vector<CLabelRect> avoid; // the interface drawn over the scene this frame; the caller fills it
    CLabelNames names;

    // Leaves out every label that would share a pixel with a rectangle of avoid (text
    // would show through a half-transparent panel and cross its text) or with the
    // label of a nearer moon that stays, so no two labels are drawn over each other.
    // Of equal depths the earlier label wins. Each frame's choice depends only on that
    // frame's boxes, so it changes only where labels begin or end to touch each other
    // or the interface, or moons pass each other in depth: no flicker in between.
    void LeaveOutCovered();

private:
    std::vector<std::size_t> order; // boxes by depth, nearest first
    std::vector<std::size_t> kept;  // boxes that stay, so far
};
