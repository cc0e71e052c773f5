// Reading the candidates' res.cfg files and fitting the best one to the window.
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"

#include <cmath>
#include <string>
#include <utility>

#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "engine/base/log.h"
#include "engine/base/values.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"

namespace {

// Picks the resource folder whose layout best matches the window and switches the engine to it.
// The first getSelectedResourceData call starts the work: folder names come from QIMTargetResolve,
// each res.cfg becomes a ResourceData, chooseBestFit returns an index into that list, and the
// winner sets the resource directory and design resolution. The getter then keeps the outcome,
// null included, so the window should have its size before that first call.
constexpr const char* kLogTag = "qim.TargetResourceUtil";

TargetResourceUtil* gShared = nullptr;

}  // namespace

TargetResourceUtil* TargetResourceUtil::sharedTargetResUtil() {
    if (gShared == nullptr) {
        gShared = new TargetResourceUtil();
    }
    return gShared;
}

// Pointers handed out earlier dangle after this. Clearing gShared makes the next accessor call
// build a fresh object, which resolves again.
void TargetResourceUtil::discardShared() {
    delete gShared;
    gShared = nullptr;
}

ResourceData* TargetResourceUtil::getSelectedResourceData() {
    // Resolved once: without any usable folder, asking again would only repeat the same failure.
    if (!selected_ && !resolved_) {
        resolveBestResource();
    }
    return selected_.get();
}

engine::Array* TargetResourceUtil::getListOfAvailableResources() {
    engine::logDebug(kLogTag, "Inside GetListAvailable");
    QIMTargetResolve* resolve = QIMTargetResolve::sharedTargetResolve();
    const std::vector<std::string> folders = resolve->getDirListFromBundle();
    // Null stands for an empty list here; resolveBestResource treats it as having no candidates.
    if (folders.empty()) {
        return nullptr;
    }
    engine::Array* list = engine::Array::createWithCapacity(folders.size());
    for (const std::string& folder : folders) {
        engine::logDebug(kLogTag, "%s", folder.c_str());
        const std::string path = std::string(resolve->getBundlePath()) + folder + "/res.cfg";
        engine::logDebug(kLogTag, "Path : %s", path.c_str());
        // A record comes back even for a null dictionary, with all sizes 0, so the lines below
        // need no null check and chooseBestFit does the filtering.
        ResourceData* data = ResourceData::createFromResCfg(engine::PlistReader::dictionaryFromFile(path), folder.c_str());
        engine::logDebug(kLogTag, "%f, %f, %f, %f", data->getLayoutWidth(), data->getLayoutHeight(),
                         data->getGameWidth(), data->getGameHeight());
        list->addObject(data);
    }
    engine::logDebug(kLogTag, "Finished getList");
    return list;
}

// Returns an index into candidates, or candidates.size() when none qualifies. On a 1280 x 720
// window, 960 x 640 gives ratios 0.75 and 0.889, distance 0.111; 1024 x 768 gives 0.8 and 1.067,
// distance 0.067, and wins.
std::size_t TargetResourceUtil::chooseBestFit(const std::vector<const ResourceData*>& candidates, float longSide,
                                              float shortSide) {
    std::size_t chosen = candidates.size();
    // Single precision throughout, as the folders were tuned with it: near-ties fall the same way.
    float bestDistance = 10.0f;
    const bool screenHasSize = std::isfinite(longSide) && std::isfinite(shortSide) && longSide > 0 && shortSide > 0;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const ResourceData* candidate = candidates[index];
        // A zero (or missing) layout size would become a 0 x 0 design resolution and scale the game to nothing.
        if (candidate == nullptr || !candidate->hasUsableLayoutSize()) {
            engine::logDebug(kLogTag, "Resource folder %s passed over: its res.cfg gives no layout size",
                             candidate != nullptr ? candidate->getFolderName() : "(none)");
            continue;
        }
        // Checked ahead of the divisions, which a zero side would turn into infinity or NaN.
        if (!screenHasSize) {
            engine::logDebug(kLogTag, "The window has no size yet (%f x %f); the first usable folder is taken",
                             longSide, shortSide);
            return index;
        }
        const float rw = candidate->getLayoutWidth() / longSide;
        const float rh = candidate->getLayoutHeight() / shortSide;
        // The larger ratio belongs to the side that meets the window's edge first when the layout
        // is scaled to fit inside it.
        const float larger = rw > rh ? rw : rh;
        const float distance = std::fabs(larger - 1.0f);
        // Taken at once: the examination stops before this candidate's ratio line.
        if (rw == rh) {
            // Equal ratios mean the same shape at any scale: 1920 x 1080 on 1280 x 720 gives 1.5
            // twice and beats an earlier, smaller distance, so list order matters.
            return index;
        }
        // Strictly less, so of two equal distances the earlier folder stays.
        if (distance < bestDistance) {
            chosen = index;
            bestDistance = distance;
        }
        engine::logDebug(kLogTag, "%f; %f; %f; %f", rw, rh, distance, bestDistance);
    }
    return chosen;
}

void TargetResourceUtil::resolveBestResource() {
    engine::logDebug(kLogTag, "Enter resolve Best Resource");
    // Cleared first, so a run that finds nothing leaves null and not the previous choice.
    selected_ = nullptr;
    resolved_ = true;

    engine::ViewMetrics& view = engine::ViewMetrics::shared();
    const engine::Size frame = view.getFrameSize();
    // Folders are described in landscape; a portrait window is compared turned on its side.
    const float longSide = frame.width >= frame.height ? frame.width : frame.height;
    const float shortSide = frame.width >= frame.height ? frame.height : frame.width;

    candidates_ = getListOfAvailableResources();
    engine::logDebug(kLogTag, "After get List Available");
    std::vector<const ResourceData*> candidates;
    if (candidates_) {
        for (const auto& object : *candidates_) {
            // Same order as candidates_, which keeps the chosen index valid for objectAtIndex
            // below.
            candidates.push_back(static_cast<const ResourceData*>(object.get()));
        }
    }
    const std::size_t chosen = chooseBestFit(candidates, longSide, shortSide);
    // Also true without candidates, where both are 0. Returning here leaves the resource directory
    // and design resolution untouched.
    if (chosen >= candidates.size()) {
        engine::logDebug(kLogTag, "No usable resource folder among %d candidate(s): files are read from the top of "
                         "the assets at the window's own resolution", static_cast<int>(candidates.size()));
        return;
    }
    selected_ = static_cast<ResourceData*>(candidates_->objectAtIndex(chosen));
    engine::logDebug(kLogTag, "Setting Resource Path   = %s", selected_->getFolderName());

    // The file utilities add the "/" when the name lacks one.
    engine::FileUtils::shared().setResourceDirectory(selected_->getFolderName());
    view.setDesignResolutionSize(selected_->getLayoutWidth(), selected_->getLayoutHeight(),
                                 engine::ResolutionPolicy::ShowAll);
}
