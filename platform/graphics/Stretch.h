#pragma once
// Stretching of pictures onto a page: every device pixel takes one source pixel, no smoothing, so
// no colour appears that the picture does not hold. Where the picture shrinks, the darkest of the
// source pixels that meet in one device pixel wins, so that thin dark lines on a light ground
// survive. Internal to the canvas.

#include <QImage>

// The picture at Width x Height pixels; a negative size mirrors it along that axis. Transparency
// is kept.
QImage StretchImage(const QImage& Source, int Width, int Height);
