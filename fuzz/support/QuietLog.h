// The start of the fuzz targets that read one buffer without a workspace: the engine's log, silenced.
#pragma once

#include <android/log.h>

#include "engine/base/log.h"

namespace fuzzsupport {

// Every rejected document logs a line; at fuzzing speed that is only noise. Returns 0, what
// LLVMFuzzerInitialize returns.
inline int startQuietLog() {
    engine::initLogging();
    __android_log_set_minimum_priority(ANDROID_LOG_SILENT);
    return 0;
}

}  // namespace fuzzsupport
