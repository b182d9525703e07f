#pragma once
// Whether text was rendered at the size it shows, or a smaller rendering stretched to it: from the
// pixels of its edges.
#include <gtest/gtest.h>

#include "Image.h"

namespace e2e {

// How soft the text's edges are: the pixels of neither the face's (the commonest) colour nor an
// ink colour (pure red, blue or green), per 100 pixels of ink. Text rendered at a larger size has
// relatively fewer of them; a smaller rendering stretched to that size has as many (nearest
// neighbour) or far more (smoothed).
int EdgeSoftness(const Image& image);

// The image stretched to a size: nearest neighbour, or smoothed (bilinear).
Image Stretched(const Image& from, int width, int height, bool smooth);

// The text was rendered at its size: its edges are harder, by a fifth at least, than those of the
// 96-DPI rendering stretched to the same size, nearest neighbour or smoothed.
testing::AssertionResult RenderedNotStretched(const Image& now, const Image& at96);

}  // namespace e2e
