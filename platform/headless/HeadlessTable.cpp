// The real table, headless, for tests and the simulator: engine set-up, presses by touch, shoe stacking and readings of what the table shows.
#include "platform/headless/HeadlessTable.h"

#include <cstdio>

#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "QIMExtensions/QIMCommon/Textbox/Data.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/scene/control_button.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Player.h"
#include "game/table/Rules.h"
#include "game/table/TableAmounts.h"

namespace {
// The index is the rank itself, 1 for the ace up to 13 for the king, and slot 0 is only a filler.
// ParseCardName and CardName both read this table, so a name made by one is understood by the
// other.
const char* const kRankNames[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// The index is the suit number used in Card::mSuit: C is 0, D is 1, S is 2, H is 3. Changing the
// order here would rename cards without any error.
const char kSuitNames[4] = {'C', 'D', 'S', 'H'};
}  // namespace

// The last character is the suit and whatever stands before it is the rank, so "10S" splits into
// "10" and 'S' and gives (10, 2). The match is exact: "as" and "1S" both give null.
std::optional<std::pair<int, int>> ParseCardName(const std::string& name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const std::string rank = name.substr(0, name.size() - 1);
    const char suit = name.back();
    int rankValue = 0;
    for (int r = 1; r <= 13; ++r) {
        if (rank == kRankNames[r]) rankValue = r;
    }
    int suitValue = -1;
    for (int s = 0; s < 4; ++s) {
        if (suit == kSuitNames[s]) suitValue = s;
    }
    // Rank 0 and suit -1 mean that nothing matched. The suit cannot use 0 for this, because 0 is
    // clubs.
    if (rankValue == 0 || suitValue < 0) return std::nullopt;
    return std::make_pair(rankValue, suitValue);
}

std::string CardName(int rank, int suit) {
    // "?" is too short for ParseCardName, so a bad rank or suit can never be read back as a card.
    if (rank < 1 || rank > 13 || suit < 0 || suit > 3) return "?";
    return std::string(kRankNames[rank]) + kSuitNames[suit];
}

std::string CardName(const Card& card) { return CardName(card.mRank, card.mSuit); }

HeadlessTable::HeadlessTable() : HeadlessTable(Options()) {}

// The engine's constructor resets the shared engine state and sets its own canvas, clock and
// 1280x720 size, so whatever the options change has to come after emplace. The scene is built
// last, when the folder, the sizes and the texts are in place.
HeadlessTable::HeadlessTable(const Options& options) {
    // A fresh controller and fresh texts for every table, so no state leaks from one to the next.
    Rules::ResetForTesting();
    qim::resetTextCachesForTesting();
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    mEngine.emplace(options.assetsRoot);
    if (!options.draw) engine::Director::shared().setCanvas(nullptr);
    engine::Director::shared().clock().useVirtualClock(options.clockStart);
    engine::FileUtils::shared().setResourceDirectory(options.resourceFolder);
    int width = 0, height = 0;
    // "Resource1024x768" gives 1024 and 768, used for both the frame and the design size, so
    // design points and window pixels match one to one. A name of another form keeps the 1280x720
    // the engine has already set.
    if (std::sscanf(options.resourceFolder.c_str(), "Resource%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
        engine::ViewMetrics::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
        engine::ViewMetrics::shared().setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                                              engine::ResolutionPolicy::ShowAll);
    }
    HandSet::mEnabled = options.handset;
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    if (options.beforeTable) options.beforeTable();

    engine::Scene* scene = GameWorldScene::scene();
    // Building the scene sets this static; the table keeps a plain pointer from it and does not
    // own the object.
    mTable = GameWorldScene::mGameWorldScene;
    mEngine->runScene(scene);
}

HeadlessTable::~HeadlessTable() {
    // The scene goes first (its nodes stop calling into the controller), then the controller.
    mEngine.reset();
    mTable = nullptr;
    // The pause popup may have been opened over the table.
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    Rules::ResetForTesting();
    qim::resetTextCachesForTesting();
    HandSet::mEnabled = false;
}

Rules& HeadlessTable::rules() const { return *Rules::mRules; }

// Gives null for a missing dictionary, an unknown selector or an entry that is not a
// ControlButton. canPress takes null as not pressable, so press with a mistyped selector returns
// false instead of crashing.
engine::ControlButton* HeadlessTable::button(const std::string& selector) const {
    if (!mTable || !mTable->mUIDictionary) return nullptr;
    return dynamic_cast<engine::ControlButton*>(mTable->mUIDictionary->objectForKey(selector));
}

bool HeadlessTable::canPress(const std::string& selector) const { return canPress(button(selector)); }

bool HeadlessTable::canPress(const engine::ControlButton* target) const {
    return target && target->isRunning() && target->isEnabled() && target->isVisible() && target->hasVisibleParents();
}

bool HeadlessTable::press(const std::string& selector) { return press(button(selector)); }

// The centre is worked out in the button's own coordinates, (100, 40) for a button of 200 by 80,
// and then converted to world points, which touchDown and touchUp expect. True means that the
// touch was sent, not that the game acted on it.
bool HeadlessTable::press(engine::ControlButton* target) {
    if (!canPress(target)) return false;
    const engine::Size size = target->getContentSize();
    const engine::Point centre = target->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    mEngine->touchDown(centre.x, centre.y);
    mEngine->touchUp(centre.x, centre.y);
    return true;
}

// The bet is read back from its label after each press. An amount of 180 presses 100, 50, 20 and
// 10. With 185 the same four chips go down, the last 5 fits no chip, and the result is false with
// the 180 still on the table. Zero presses nothing and returns true.
bool HeadlessTable::betAmount(int amount) {
    static constexpr int kChips[] = {100, 50, 20, 10};
    const int target = bet() + amount;
    for (int chip : kChips) {
        while (target - bet() >= chip) {
            const int before = bet();
            // A press can go through and still leave the bet as it was; without the comparison the
            // while loop would then never end.
            if (!pressChip(chip) || bet() == before) return false;
        }
    }
    return bet() == target;
}

// All names are parsed before the deck is touched, so one bad name leaves the shoe as it was. The
// pairs go to the deck as rank, then suit.
bool HeadlessTable::stackShoe(const std::vector<std::string>& cards) {
    std::vector<std::pair<int, int>> parsed;
    for (const std::string& name : cards) {
        auto card = ParseCardName(name);
        if (!card) return false;
        parsed.push_back(*card);
    }
    return Rules::mRules && Rules::mRules->mDeck && Rules::mRules->mDeck->StackNextCards(parsed);
}

// These four read the amounts back from the labels, so they report what the player sees and not
// the controller's own figures. They need a live mTable and do not check for it.
int HeadlessTable::credits() const { return ReadAmount(mTable->mCreditLabel); }
int HeadlessTable::bet() const { return ReadAmount(mTable->mBetLabel); }
int HeadlessTable::win() const { return ReadAmount(mTable->mWinLabel); }
int HeadlessTable::stackAmount() const { return ReadAmount(mTable->mStackLabel); }

namespace {
// A hand that does not exist counts as 0, so the totals can be asked for at any point in a round.
int labelTotal(const Player* hand) { return hand ? ReadAmount(hand->mScoreLabel) : 0; }
}  // namespace

int HeadlessTable::playerTotal() const { return labelTotal(rules().mPlayer.get()); }
int HeadlessTable::dealerTotal() const { return labelTotal(rules().mDealer.get()); }
int HeadlessTable::splitTotal() const { return labelTotal(rules().mSplitHand.get()); }

std::vector<std::string> HeadlessTable::cardsOf(const Player& hand) const {
    std::vector<std::string> names;
    for (const Card* card : hand.mHand) names.push_back(CardName(*card));
    return names;
}

// A text node may be drawn with either kind of label. The bitmap font label is tried first, and a
// node with neither gives an empty string.
std::string HeadlessTable::ShownText(const qim::CCText* text) {
    if (!text) return "";
    if (const engine::LabelBMFont* label = text->getBMFontLabel()) return label->getString();
    if (const engine::LabelTTF* label = text->getTTFLabel()) return label->getString();
    return "";
}

// The entry, its data and its value can each be null, so every link is checked before the next is
// followed.
std::string HeadlessTable::TextOf(const std::string& textId) {
    const qim::Text* entry = qim::TextCache::sharedTextCache()->searchTextForID(textId);
    if (!entry || !entry->getData() || !entry->getData()->getValue()) return "";
    return entry->getData()->getValue()->str();
}

// Only the strings are compared, so two ids with the same wording cannot be told apart.
bool HeadlessTable::Shows(const qim::CCText* text, const std::string& textId) {
    return ShownText(text) == TextOf(textId);
}

std::string HeadlessTable::sliderMessage() const { return ShownText(mTable->mSliderText); }

// The box decides: while it is hidden the result is empty, whatever the text node holds.
std::string HeadlessTable::message() const {
    const Rules& controller = rules();
    if (!controller.mMessageBox || !controller.mMessageBox->isVisible()) return "";
    return ShownText(controller.mConditionText.get());
}

int HeadlessTable::buttonState() const { return mTable->mBtnTxtState; }
