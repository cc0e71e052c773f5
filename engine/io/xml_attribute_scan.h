// A linear pre-scan of raw XML text for the start tag with the most attributes, so an element that libxml2 would take quadratic time over is refused before it parses it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

struct CrowdedStartTag {
    std::size_t attributes = 0;  // attributes of the most crowded start tag found (0: none over the bound)
    int line = 0;                // its line, from 1
};

// The first start tag with more than `bound` attributes, counted as "=" signs outside quoted values
// between "<name" and its ">". Comments, CDATA sections, processing instructions, declarations and end
// tags are skipped. A malformed document may be miscounted; libxml2 refuses it anyway.
CrowdedStartTag findStartTagOverAttributeBound(std::string_view document, std::size_t bound);

}  // namespace engine
