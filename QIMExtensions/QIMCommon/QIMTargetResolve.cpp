// Asking the host for its asset folders and keeping the ones that hold resources.
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"

#include <atomic>

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "engine/base/log.h"

namespace {

constexpr const char* kLogTag = "qim.QIMTargetResolve";

// Never freed: the list is needed for the whole run. A plain pointer rather than a function-local
// static, because the host re-enters the accessor while the object is being set up.
std::atomic<QIMTargetResolve*> gShared{nullptr};

// Held while the singleton is created. Recursive, because the host's answer re-enters the accessor on
// the creating thread; another thread waits here instead of creating a second list.
std::recursive_mutex& creationMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace

QIMTargetResolve* QIMTargetResolve::sharedTargetResolve() {
    if (QIMTargetResolve* shared = gShared.load(std::memory_order_acquire)) {
        return shared;
    }
    std::lock_guard<std::recursive_mutex> lock(creationMutex());
    if (QIMTargetResolve* shared = gShared.load(std::memory_order_acquire)) {
        return shared;
    }
    auto* created = new QIMTargetResolve();
    gShared.store(created, std::memory_order_release);
    initQimUtilsJNI();
    return created;
}

std::vector<std::string> QIMTargetResolve::getDirListFromBundle() const {
    std::lock_guard<std::mutex> lock(foldersMutex_);
    return folders_;
}

void QIMTargetResolve::receiveAssetFolders(const std::vector<std::string>& folderNames) {
    std::vector<HostFolder> indexed;
    indexed.reserve(folderNames.size());
    for (std::size_t index = 0; index < folderNames.size(); ++index) {
        indexed.push_back({static_cast<int>(index), folderNames[index]});
    }
    receiveAssetFolders(static_cast<int>(folderNames.size()), indexed);
}

void QIMTargetResolve::receiveAssetFolders(int hostCount, const std::vector<HostFolder>& readable) {
    std::vector<std::string> kept;
    for (const HostFolder& folder : readable) {
        if (folder.name.compare(0, 8, "Resource") == 0) {
            kept.push_back(folder.name);
        }
    }
    // One answer at a time, so two racing answers leave one of them whole, never a mix of both.
    std::lock_guard<std::mutex> lock(foldersMutex_);
    engine::logDebug(kLogTag, "Eneter here string count = %d", hostCount);
    for (const HostFolder& folder : readable) {
        if (folder.name.compare(0, 8, "Resource") == 0) {
            engine::logDebug(kLogTag, "Asset Folders %d =  %s", folder.index, folder.name.c_str());
        }
    }
    folders_ = std::move(kept);
}

void QIMTargetResolve::discardShared() {
    std::lock_guard<std::recursive_mutex> lock(creationMutex());
    delete gShared.exchange(nullptr);
}
