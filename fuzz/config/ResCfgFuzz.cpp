// Fuzz target: any bytes as a folder's res.cfg, read into a candidate and fitted to a few screens.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine/base/autorelease_pool.h"
#include "fuzz/support/QuietLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ResourceData* candidate =
        ResourceData::createFromResCfgBuffer(reinterpret_cast<const char*>(data), size, "ResourceFuzz");
    // Beside a known good folder, so both "taken at once" and "nearest ratio" paths are reached.
    ResourceData* reference = new ResourceData(1280, 720, 1280, 720, "Resource1280x720");
    const std::vector<const ResourceData*> candidates = {candidate, reference};
    const float screens[][2] = {{1280, 720}, {1024, 768}, {2960, 1440}, {0, 0}, {1, 1}};
    for (const auto& screen : screens) {
        const std::size_t chosen = TargetResourceUtil::chooseBestFit(candidates, screen[0], screen[1]);
        if (chosen > candidates.size()) __builtin_trap();
        if (chosen == 0 && !candidate->hasUsableLayoutSize()) __builtin_trap();
    }
    reference->release();
    engine::AutoreleasePool::current().drain();
    return 0;
}
