// Generated files for the framework benchmarks: a screen of buttons, sprites and texts with its tab file, and text files of any size.
#pragma once

#include <android/log.h>

#include <string>

#include "platform/headless/headless_engine.h"
#include "platform/headless/scratch_folder.h"

namespace qimbench {

inline const std::string kFixtures = BJ_SOURCE_DIR "/tests/qim/fixtures";

// A scratch folder of the benchmark's own, removed when the benchmark ends.
class Scratch : public headless::ScratchFolder {
public:
    Scratch() : ScratchFolder("qimbench") {}
};

inline std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body + "</dict>\n</plist>\n";
}
inline std::string key(const std::string& k, const std::string& valueElement) {
    return "<key>" + k + "</key>" + valueElement + "\n";
}
inline std::string str(const std::string& s) { return "<string>" + s + "</string>"; }
inline std::string num(int n) { return "<integer>" + std::to_string(n) + "</integer>"; }

// `buttons` buttons in a row (each one's right neighbour the next, the last one's the first),
// then `sprites` sprites and `texts` text nodes. The texts show the fixture screens' "hello".
inline std::string layoutFile(int buttons, int sprites, int texts) {
    std::string nodes;
    int n = 0;
    for (int i = 1; i <= buttons; ++i)
        nodes += key(std::to_string(++n), "<dict>" + key("name", str("k2vok_n")) + key("type", str("CCControlButton")) +
                                              key("selector", str("btn" + std::to_string(i))) +
                                              key("btnSpriteName", str("k2vstar")) + key("x", num(40 * i)) +
                                              key("y", num(100)) + "</dict>");
    for (int i = 1; i <= sprites; ++i)
        nodes += key(std::to_string(++n), "<dict>" + key("name", str(i % 2 ? "k2vstar" : "k2vstar_fliph")) +
                                              key("type", str("CCSprite")) + key("x", num(10 * i)) +
                                              key("y", num(300)) + "</dict>");
    for (int i = 1; i <= texts; ++i)
        nodes += key(std::to_string(++n), "<dict>" + key("name", str("hello")) + key("type", str("CCText")) +
                                              key("x", num(50 * i)) + key("y", num(500)) + key("width", num(200)) +
                                              key("height", num(40)) + "</dict>");
    return plist(key("PlistFiles", "<dict>" + key("1", str("Sprites/tiny.plist")) + "</dict>") +
                 key("CCNodes", "<dict>\n" + nodes + "</dict>"));
}

inline std::string tabFile(int buttons) {
    std::string tabs;
    for (int i = 1; i <= buttons; ++i) {
        const int left = i == 1 ? buttons : i - 1, right = i == buttons ? 1 : i + 1;
        tabs += key("btn" + std::to_string(i),
                    "<dict>" + key("TabIndex", str(std::to_string(i) + ",0,0," + std::to_string(left) + "," +
                                                   std::to_string(right))) + "</dict>");
    }
    return plist(key("ButtonTabs", "<dict>\n" + tabs + "</dict>") + key("DefaultHover", str("btn1")));
}

// The engine every benchmark runs on: headless, on the test fixtures, with the log silenced (a
// benchmark that logged would measure the log).
inline engine::testing::HeadlessEngine& quietEngine() {
    static engine::testing::HeadlessEngine* engine = [] {
        auto* made = new engine::testing::HeadlessEngine(kFixtures);
        __android_log_set_minimum_priority(ANDROID_LOG_SILENT);
        return made;
    }();
    return *engine;
}

}  // namespace qimbench
