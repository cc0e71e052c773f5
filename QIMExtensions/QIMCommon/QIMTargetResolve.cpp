// Asking the host for its asset folders and keeping the ones that hold resources.
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "engine/base/log.h"

namespace {

constexpr const char* kLogTag = "qim.QIMTargetResolve";

// Never freed: the list is needed for the whole run. A plain pointer rather than a function-local
// static, because the host re-enters the accessor while the object is being set up.
QIMTargetResolve* gShared = nullptr;

}  // namespace

QIMTargetResolve* QIMTargetResolve::sharedTargetResolve() {
    if (gShared == nullptr) {
        gShared = new QIMTargetResolve();
        initQimUtilsJNI();
    }
    return gShared;
}

void QIMTargetResolve::receiveAssetFolders(const std::vector<std::string>& folderNames) {
    engine::logDebug(kLogTag, "Eneter here string count = %d", static_cast<int>(folderNames.size()));
    for (std::size_t index = 0; index < folderNames.size(); ++index) {
        const std::string& name = folderNames[index];
        if (name.compare(0, 8, "Resource") == 0) {
            engine::logDebug(kLogTag, "Asset Folders %d =  %s", static_cast<int>(index), name.c_str());
            folders_.push_back(name);
        }
    }
}

void QIMTargetResolve::discardShared() {
    delete gShared;
    gShared = nullptr;
}
