#pragma once

#include "tools/BakeImage.h"

// Resamples an equirectangular surface map (longitude across, latitude down, north up)
// to a new size with a Catmull-Rom cubic filter, widened by the scale factor when
// shrinking so that every source pixel contributes. The map wraps around in longitude,
// so the left and right edges are filtered as neighbours; rows beyond the poles are
// clamped to the first and last row. Orientation is kept: no mirroring, no flip.
CBakeImage ResampleMap(const CBakeImage& source, int width, int height);
