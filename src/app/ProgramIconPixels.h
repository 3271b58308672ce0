#pragma once

#include <cstdint>

// The program's icon at each size that window managers show, smallest
// first: its pixels, ARGB32 premultiplied as QImage keeps them, row by row.
// The build draws them from resources/pravento.svg (tools/makeicon.cpp).
struct IconPicture {
    int size;                 // width and height
    const uint32_t *pixels;   // size x size
};
extern const IconPicture kIconPictures[];
extern const int kIconPictureCount;
