#pragma once

// Where the image lands on the printed page, in printer device pixels; Right
// and Bottom are exclusive.
struct PrintRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const PrintRect&) const = default;
};

// Scales the image by one factor for both directions to the printable page
// less one pixel each way. Portrait pages get it centred at the top; landscape
// pages get it at the fixed offset 400,50, which lets it run past the right or
// bottom edge of the page by up to that offset, as printed pages always have.
// The scaled size is rounded to single precision before truncation, which
// decides the last pixel (2999 and not 2998 for a height-limited page).
// A page or image without area gives an empty rectangle.
PrintRect LayoutPrintPage(int pageWidth, int pageHeight, bool landscape, int imageWidth, int imageHeight);
