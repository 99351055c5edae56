#include "reports/layer/BandLayout.h"

std::vector<BandPage> stackBands(const std::vector<Band> &bands, double pageHeightMm)
{
    // Heights such as 5.3 mm do not add up exactly in binary; a band that
    // ends within a micrometre of the page's end still fits.
    constexpr double kTolerance = 1e-6;
    std::vector<BandPage> pages;
    double top = 0;
    for (const Band &band : bands) {
        if (pages.empty() || (!pages.back().empty() && top + band.heightMm > pageHeightMm + kTolerance)) {
            pages.emplace_back();
            top = 0;
        }
        pages.back().push_back(PlacedBand{band.kind, band.index, top});
        top += band.heightMm;
    }
    return pages;
}
