// Stacking report bands (a title, detail rows, a summary) down pages.
#pragma once

#include <vector>

struct Band {
    int kind = 0;   // what the band is; the report's own numbering
    int index = 0;  // which one of its kind (a detail row's number)
    double heightMm = 0;
};

struct PlacedBand {
    int kind = 0;
    int index = 0;
    double topMm = 0;  // from the top of the page's printable area
};

using BandPage = std::vector<PlacedBand>;

// Puts the bands one below the other, in order, on pages whose printable
// area is `pageHeightMm` high. A band that does not fit whole in what is left
// of a page starts the next page; a page takes at least one band however tall
// it is, so the layout always ends.
std::vector<BandPage> stackBands(const std::vector<Band> &bands, double pageHeightMm);
