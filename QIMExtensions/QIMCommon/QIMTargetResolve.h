// The host's list of candidate resource folders: asked for once, kept in the order the host gave it.
#pragma once

#include <string>
#include <vector>

class QIMTargetResolve {
public:
    // Created on first use. Creation stores the singleton first and then asks the host for its asset
    // folders (initQimUtilsJNI), because the host's answer arrives, before that call returns, through
    // this same accessor.
    static QIMTargetResolve* sharedTargetResolve();

    // A copy of the candidate folder names.
    std::vector<std::string> getDirListFromBundle() const { return folders_; }
    // What goes before a folder name when paths are built: nothing, folders sit at the top of the assets.
    const char* getBundlePath() const { return ""; }

    // The host's answer: every top-level asset folder name in the host's order. Names that begin with
    // "Resource" (case-sensitive) are kept; a later answer appends.
    void receiveAssetFolders(const std::vector<std::string>& folderNames);

    // Forgets the singleton, so the next use asks the host again; for tests.
    static void discardShared();

private:
    QIMTargetResolve() = default;

    std::vector<std::string> folders_;
};
