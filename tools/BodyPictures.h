#pragma once

#include "tools/BakeImage.h"

#include <vector>

// Small round pictures of the bodies for the interface's body bar, and the sheet that
// holds them all (one texture, cut into rectangles by the resource file).

// A picture with coverage: colour (3 channels) and alpha (1 channel) of one size.
struct CPicture
{
    CBakeImage colour;
    CBakeImage alpha;

    CPicture() = default;
    CPicture(int width, int height);
};

// The sphere of an equirectangular map (longitude across, north up) seen from the
// equator at longitude 0, filling a disc of the given radius in pixels around the
// picture's centre (taken to 1/1024 pixel), edge antialiased by 4 x 4 samples per
// pixel. lit: shaded by a light from the upper left and the viewer (a planet); otherwise
// self-luminous with a darker limb (the Sun). Where each sample reads the map is found
// in integer arithmetic, so the picture is the same in every build.
CPicture RenderBodyDisc(const CBakeImage& map, int size, float radius, bool lit);

// Lays a ring of the given colour between two radii around the picture's centre over
// the picture (alpha-blended, antialiased like the disc).
void DrawRing(CPicture& picture, float inner, float outer, const unsigned char rgb[3]);

// Cells of the body-bar sheet: square, kSheetColumns to a row, body b in the cells
// 3b (normal), 3b + 1 (under the mouse: brighter, with a thin ring) and 3b + 2
// (selected: with a wide yellow ring); the cell after the last body holds the wide
// ring alone, drawn over a normal picture to mark the body shown.
const int kSheetCell = 64;
const int kSheetColumns = 8;

// The sheet for the given maps in bar order; lit[i] as for RenderBodyDisc. The sheet
// is kSheetColumns cells wide and as many rows high as needed, rounded up to a power
// of two; unused cells are transparent black. For an interface drawn twiceScale / 2
// times larger, cells, discs and rings are that many times larger and rendered at that
// size, so that a rectangle given in pixels of the scale-1 sheet covers the same
// picture at the same texture coordinates.
CPicture BodyBarSheet(const std::vector<CBakeImage>& maps, const std::vector<bool>& lit, int twiceScale = 2);
