// Reads one of the three text files for its cache: a missing file is logged once and gives nothing.
#pragma once

namespace engine {
class Dictionary;
}

namespace qim {

// The root dictionary of the text file at `relativePath` (resolved in the resource folder and the
// language folder), or null when the file is missing. A broken file gives what could be read.
// `logTag` names the cache in the log line.
engine::Dictionary* readTextFile(const char* relativePath, const char* logTag);

}  // namespace qim
