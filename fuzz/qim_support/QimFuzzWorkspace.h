// The framework fuzz targets' workspace: one quiet headless engine on the test fixtures and a scratch folder for the input file.
#pragma once

#include <android/log.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/cache/animation_cache.h"
#include "engine/base/message_box.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/scratch_folder.h"

namespace qimfuzz {

inline const std::string kFixtures = BJ_SOURCE_DIR "/tests/qim/fixtures";

class Workspace {
public:
    Workspace() {
        // Every rejected document logs a line and shows a message; at fuzzing speed that is noise,
        // and the engine's own capture would keep every line.
        __android_log_set_minimum_priority(ANDROID_LOG_SILENT);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The scratch folder, ending in "/"; removed at exit.
    const std::string& scratch() const { return folder().root(); }

    // Writes bytes to a file under the scratch folder (creating folders) and returns its full path.
    std::string write(const std::string& relative, const uint8_t* data, size_t size) const {
        return folder().write(relative, std::string_view(reinterpret_cast<const char*>(data), size));
    }
    std::string write(const std::string& relative, const std::string& text) const { return folder().write(relative, text); }

    // Makes a fixture folder visible under the scratch folder by the same name.
    void linkFixture(const std::string& folder) const {
        std::error_code ignored;
        std::filesystem::create_directory_symlink(kFixtures + "/" + folder, scratch() + folder, ignored);
    }

    // What one input leaves behind and the next must not see: pending objects, shown messages,
    // animations built under the input's names.
    void endInput() {
        engine::AutoreleasePool::current().drain();
        engine::clearShownMessageBoxes();
        engine::AnimationCache::shared().removeAll();
        engine_.log().clear();
    }

    engine::testing::HeadlessEngine& engine() { return engine_; }

private:
    // Its own static, unlike the workspace: it needs no engine, so it can be removed at exit.
    static const headless::ScratchFolder& folder() {
        static const headless::ScratchFolder scratch("qimfuzz");
        return scratch;
    }
    engine::testing::HeadlessEngine engine_{kFixtures};
};

// One workspace per fuzz program, made on first use, never destroyed (the engine's singletons
// outlive it at exit otherwise).
inline Workspace& workspace() {
    static Workspace* instance = new Workspace();
    return *instance;
}

}  // namespace qimfuzz
