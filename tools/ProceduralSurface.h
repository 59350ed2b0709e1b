#pragma once

#include "tools/BakeImage.h"

// Surface maps for bodies without imagery of their own, as equirectangular colour
// images like the source maps: north up, longitude -180..180 degrees east from the left
// edge to the right edge, latitude +90..-90 from the top row to the bottom row. Every
// map is drawn from noise on the sphere itself, so it has no seam at the left and
// right edges and no stretched features at the poles.

// Iapetus: the dark, reddish-brown leading hemisphere (Cassini Regio, centred on the
// equator at 90 degrees west) against the bright icy trailing hemisphere and poles,
// both cratered.
CBakeImage MakeIapetusMap(int width, int height);

// A generic moon: a grey, densely cratered surface lit from the west.
CBakeImage MakeCrateredMap(int width, int height);

// The Sun: a yellow-orange mottled photosphere with a few sunspots.
CBakeImage MakeSunMap(int width, int height);
