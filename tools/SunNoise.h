#pragma once

#include "tools/BakeImage.h"

// One frame of the Sun's surface animation: an 8-bit grey image of size x size showing
// granulation: many small bright granules parted by narrow, soft, slightly darker lanes,
// over a faint larger mottling. The pattern tiles seamlessly in both
// directions, since every patch of the Sun repeats it and the texture wraps, and it is
// periodic in time: frame frameCount would equal frame 0, so the animation loops from
// the last frame back to the first as smoothly as between any two frames.
CBakeImage SunNoiseFrame(int frame, int frameCount, int size);
