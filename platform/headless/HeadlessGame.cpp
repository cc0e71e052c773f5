// The whole game headless from the front door: the resets between launches, frames, and presses and keys as a host sends them.
#include "platform/headless/HeadlessGame.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/ResourceFolderOrder.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/control_button.h"
#include "engine/scene/scene.h"
#include "game/app/GameAppTesting.h"
#include "game/app/GameFrontDoor.h"
#include "game/app/ScreenFlowHandler.h"

namespace {
// The Resource… folders directly under the assets, in the order our hosts list them for the surface (the
// choice takes the first of the surface's exact shape, so the order picks full HD on a 1920x1080 surface).
std::vector<std::string> resourceFolders(const std::string& root, int width, int height) {
    std::vector<qim::FolderLayout> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (entry->is_directory(typeError) && name.rfind("Resource", 0) == 0) folders.push_back(qim::readFolderLayout(root, name));
    }
    return qim::orderForScreen(std::move(folders), static_cast<float>(width), static_cast<float>(height));
}
}  // namespace

void HeadlessGame::resetGameState() {
    game_app::testing::resetGame();
    recording_host::reset();
}

HeadlessGame::HeadlessGame() : HeadlessGame(Options()) {}

HeadlessGame::HeadlessGame(const Options& options) : options_(options) {
    resetGameState();
    engine_.emplace(options.assetsRoot);
    if (!options.draw) engine::Director::shared().setCanvas(nullptr);
    engine::Director::shared().clock().useVirtualClock(options.clockStart);
    // The surface's size comes with surfaceCreated; until then no frame and no design size.
    engine::ViewMetrics::shared().reset();
    host().assetFolders = resourceFolders(options.assetsRoot, options.width, options.height);
    if (options.beforeLaunch) options.beforeLaunch();
    if (options.launch) launch();
}

HeadlessGame::~HeadlessGame() {
    // The scenes go first (their nodes stop calling into the game), then the game's own state.
    engine_.reset();
    resetGameState();
}

void HeadlessGame::launch() {
    game_app::setDeviceLanguage(options_.deviceLanguage);
    game_app::screenOnAndUnlocked(options_.screenOnAndUnlocked);
    game_app::surfaceCreated(options_.width, options_.height);
}

// Frames as a host draws them: the director's main loop, which on the virtual clock steps by the
// frame interval (1/60 s after the launch) and stands still while the game is in the background.
void HeadlessGame::tick() { game_app::drawFrame(); }

void HeadlessGame::runFor(double seconds) {
    const long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames; ++i) tick();
}

std::vector<engine::Scene*> HeadlessGame::scenes() const {
    std::vector<engine::Scene*> stack;
    for (const auto& scene : engine::Director::shared().getSceneStack()) stack.push_back(scene.get());
    return stack;
}

BaseScene* HeadlessGame::topScreen() const {
    const auto& stack = engine::Director::shared().getSceneStack();
    return stack.empty() ? nullptr : qim::ScreenFlowHandler::screenLayerOf(stack.back().get());
}

engine::ControlButton* HeadlessGame::button(const std::string& selector) const {
    BaseScene* screen = topScreen();
    if (screen == nullptr || !screen->mUIDictionary) return nullptr;
    return dynamic_cast<engine::ControlButton*>(screen->mUIDictionary->objectForKey(selector));
}

bool HeadlessGame::canPress(const std::string& selector) const {
    engine::ControlButton* target = button(selector);
    return target && target->isRunning() && target->isEnabled() && target->isVisible() && target->hasVisibleParents();
}

void HeadlessGame::buttonCentrePixels(const std::string& selector, float* x, float* y) const {
    *x = *y = 0;
    engine::ControlButton* target = button(selector);
    if (target == nullptr) return;
    const engine::Size size = target->getContentSize();
    const engine::Point centre = target->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    const engine::ViewMetrics& view = engine::ViewMetrics::shared();
    const engine::Rect& port = view.getViewPortRect();
    *x = centre.x * view.getScaleX() + port.origin.x;
    *y = view.getFrameSize().height - (centre.y * view.getScaleY() + port.origin.y);
}

bool HeadlessGame::press(const std::string& selector) {
    if (!canPress(selector)) return false;
    float x = 0, y = 0;
    buttonCentrePixels(selector, &x, &y);
    touchDownPixels(x, y);
    touchUpPixels(x, y);
    return true;
}

void HeadlessGame::touchDownPixels(float x, float y, int id) { game_app::touchesBegin(1, &id, &x, &y); }

void HeadlessGame::touchUpPixels(float x, float y, int id) { game_app::touchesEnd(1, &id, &x, &y); }

void HeadlessGame::key(int platformCode) {
    game_app::keyDown(platformCode);
    game_app::keyUp(platformCode);
}
