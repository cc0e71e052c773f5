// The host's list of candidate resource folders: asked for once, kept in the order the host gave it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class QIMTargetResolve {
public:
    // One name from the host's array, with its place in that array (log lines quote the host's index).
    struct HostFolder {
        int index = 0;
        std::string name;
    };

    // Created on first use. Creation stores the singleton first and then asks the host for its asset
    // folders (initQimUtilsJNI), because the host's answer arrives, before that call returns, through
    // this same accessor. A second thread asking while the first one creates it waits for it.
    static QIMTargetResolve* sharedTargetResolve();

    // A copy of the candidate folder names.
    std::vector<std::string> getDirListFromBundle() const;
    // What goes before a folder name when paths are built: nothing, folders sit at the top of the assets.
    const char* getBundlePath() const { return ""; }

    // The host's answer: every top-level asset folder name in the host's order. Names that begin with
    // "Resource" (case-sensitive) are kept. Each answer replaces the list, so an unasked second answer
    // cannot double it.
    void receiveAssetFolders(const std::vector<std::string>& folderNames);
    // The same from a host array of `hostCount` elements of which only `readable` could be read (the
    // others were null or not text); the index of each is its place in the host's array.
    void receiveAssetFolders(int hostCount, const std::vector<HostFolder>& readable);

    // Forgets the singleton, so the next use asks the host again; for tests.
    static void discardShared();

private:
    QIMTargetResolve() = default;

    // The host's answer may come from another thread than the one reading the list: both sides hold this.
    mutable std::mutex foldersMutex_;
    std::vector<std::string> folders_;
};
