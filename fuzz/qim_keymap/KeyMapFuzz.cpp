// Fuzz target: any bytes as the key-map file, then the codes it names looked up again.
#include <cstddef>
#include <cstdint>

#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"
#include "fuzz/qim_support/QimFuzzWorkspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qimfuzz::Workspace& work = qimfuzz::workspace();
    auto& files = engine::FileUtils::shared();
    files.setAssetsRoot(work.scratch());
    files.setResourceDirectory("");
    work.write(kKeypadValuesAndroidFile, data, size);
    QIMKeyPadHelper::resetForTesting();
    QIMKeyPadHelper::ReadHandSetValues();
    for (const auto& [key, code] : QIMKeyPadHelper::keyValues) {
        const int mapped = QIMKeyPadHelper::MapCorrespondingHandSetValues(code);
        // The lowest key with that code wins, so the answer is never above the key itself.
        if (mapped < kFirstKeyType || mapped > key) __builtin_trap();
    }
    QIMKeyPadHelper::MapCorrespondingHandSetValues(size ? data[0] : 0);
    work.endInput();
    return 0;
}
