// Fuzz target: any bytes as the desktop's stored-integers file; what it reads must be what a store would write again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/support/QuietLog.h"
#include "platform/desktop/StoredIntegerFile.h"
#include "platform/headless/scratch_folder.h"

namespace {

headless::ScratchFolder& folder() {
    static headless::ScratchFolder scratch("fuzz-stored-integers");
    return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path =
        folder().write("stored-integers.txt", std::string_view(reinterpret_cast<const char*>(data), size));
    if (path.empty()) std::abort();
    const auto values = desktop_host::StoredIntegerFile(path).readAll();
    // Every key read back is one the format can hold, so storing it again cannot fail on the key.
    for (const auto& [key, value] : values) {
        if (!desktop_host::StoredIntegerFile::isStorableKey(key)) std::abort();
        (void)value;
    }
    return 0;
}
