// The body of the three text-file fuzz targets: one file from the input, the other two from the fixtures, then every text id shown in a node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "QIMExtensions/QIMCommon/Textbox/DataCache.h"
#include "QIMExtensions/QIMCommon/Textbox/FormattingCache.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "engine/io/plist_reader.h"
#include "fuzz/qim_support/QimFuzzWorkspace.h"

namespace qimfuzz {

inline std::string fixtureText(const char* relative) {
    std::ifstream in(kFixtures + "/texts/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text ids worth showing: the fixture string file's, and the fuzzed string file's own.
inline std::vector<std::string> idsOf(const std::string& text) {
    std::vector<std::string> ids;
    engine::Dictionary* root = engine::PlistReader::dictionaryFromBuffer(text.data(), text.size(), "ids");
    for (const auto& entry : *root) {
        if (ids.size() == 32) break;
        ids.push_back(entry.key);
    }
    return ids;
}

// `fuzzed` is the relative path of the file the input stands for.
inline int runTextFiles(const char* fuzzed, const uint8_t* data, size_t size) {
    Workspace& work = workspace();
    static const bool prepared = [&work] {
        // Fonts and pictures the fixture formattings name.
        work.linkFixture("Fonts");
        work.linkFixture("Sprites");
        for (const char* file : {qim::kDataFile, qim::kFormattingFile, qim::kStringFile})
            work.write(file, fixtureText(file));
        return true;
    }();
    (void)prepared;
    static const std::vector<std::string> fixtureIds = idsOf(fixtureText(qim::kStringFile));

    auto& files = engine::FileUtils::shared();
    files.setAssetsRoot(work.scratch());
    files.setResourceDirectory("");
    work.write(fuzzed, data, size);

    qim::resetTextCachesForTesting();
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    std::vector<std::string> ids = fixtureIds;
    if (std::string(fuzzed) == qim::kStringFile) ids = idsOf(std::string(reinterpret_cast<const char*>(data), size));
    {
        engine::RefPtr<qim::CCText> node = qim::CCText::create();
        node->setPosition(400, 300);
        node->setContentSize(engine::Size(200, 50));
        for (const std::string& id : ids) node->SetTextWithString(id);
    }
    // Put the fixture file back for the next input.
    work.write(fuzzed, fixtureText(fuzzed));
    work.endInput();
    return 0;
}

}  // namespace qimfuzz
