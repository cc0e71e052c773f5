// The choice of resource folder: the candidate whose layout resolution best fits the screen becomes the resource directory and the design resolution.
#pragma once

#include <cstddef>
#include <vector>

#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "engine/base/ref_ptr.h"

namespace engine {
class Array;
}

class TargetResourceUtil {
public:
    // Created empty on first use and never destroyed.
    static TargetResourceUtil* sharedTargetResUtil();

    // The chosen folder; the first call makes the choice. Null when no folder could be chosen.
    ResourceData* getSelectedResourceData();

    // One record per candidate folder (its res.cfg read from the top of the assets), in the host's order;
    // null when there is no candidate. Autoreleased.
    engine::Array* getListOfAvailableResources();

    // Chooses among the candidates for the current window, then makes the chosen folder the engine's
    // resource directory and its layout resolution the design resolution (show-all policy).
    void resolveBestResource();

    // The choice itself, for a screen whose larger side is `longSide` and smaller side `shortSide`: a
    // folder of exactly the screen's aspect ratio is taken the moment it is reached; otherwise the one whose
    // larger scale ratio is nearest to 1 wins, the earlier on a tie. Folders without a usable layout size
    // are passed over. The index into `candidates`, or `candidates.size()` when none is usable.
    static std::size_t chooseBestFit(const std::vector<const ResourceData*>& candidates, float longSide,
                                     float shortSide);

    // Forgets the singleton and its choice; for tests.
    static void discardShared();

private:
    TargetResourceUtil() = default;

    engine::RefPtr<ResourceData> selected_;
    // The candidates live on with the choice, as the chosen record is referred to for the whole run.
    engine::RefPtr<engine::Array> candidates_;
    bool resolved_ = false;
};
