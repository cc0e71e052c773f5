// Fuzz target: any bytes as the data file of the text caches, with the other two text files from the fixtures.
#include "fuzz/qim_texts/TextFilesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return qimfuzz::runTextFiles(qim::kDataFile, data, size);
}
