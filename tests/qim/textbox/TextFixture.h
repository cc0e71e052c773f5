// The text tests' fixture: a fresh headless engine on the fixture folders, with the text caches emptied before and after.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"

class TextFixture : public ::testing::Test {
protected:
    TextFixture() {
        qim::resetTextCachesForTesting();
        useTexts("texts");
    }
    ~TextFixture() override { qim::resetTextCachesForTesting(); }

    // The resource folder the text files are read from, inside tests/qim/fixtures.
    static void useTexts(const std::string& folder) { engine::FileUtils::shared().setResourceDirectory(folder); }

    engine::testing::HeadlessEngine engine_{BJ_SOURCE_DIR "/tests/qim/fixtures"};
};
