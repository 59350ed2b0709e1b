#pragma once

#include "tools/BakeImage.h"

// Repairs of the source maps before they are resampled. Some maps of the mosaics we
// bake from lack data near a pole (black where no spacecraft imaged the surface) or
// carry an edge column that does not continue the opposite edge. On the sphere a black
// band reads as damage and a bad edge column as a stripe along a meridian.

// Fills every run of black (no data) that reaches the top or bottom edge in a column
// with a smooth extension of the nearest valid rows: the colours just beyond the gap,
// averaged over a span of longitude that widens towards the pole, so that the filled
// band carries the colours of its rim. The cap around such a gap, three times as deep, is
// then blended towards one colour at the pole, so that neither the fill nor the smeared
// data beside it shows as rays meeting at the pole. Returns whether anything was filled.
bool FillPolarGaps(CBakeImage& map);

// Replaces up to three columns at either edge whose colours break the longitude wrap
// (they differ from the mean of their two neighbours, across the wrap, by more than any
// interior column differs from its neighbours) by that mean. Returns the number of
// columns replaced.
int MendLongitudeSeam(CBakeImage& map);

// Both repairs; the map as it should be resampled.
CBakeImage RepairMap(const CBakeImage& source);
