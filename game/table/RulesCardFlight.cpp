// Card flights: a dealt card jumps off the shoe, slides and straightens into its hand, flips face up, and its landing paces the round.
#include "game/table/Rules.h"

#include <memory>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"

namespace {
// The flight: a jump off the shoe, then a slide that straightens the card.
constexpr float kJumpTime = 0.05f;
const engine::Point kJumpBy(-14, -30);
constexpr float kJumpScaleBy = 1.1f;
constexpr float kSlideTime = 0.1f;
constexpr float kSlideRotateBy = 60;
constexpr float kStartScale = 0.85f;
constexpr float kStartRotation = -60.5f;
// The flip: the card narrows to an edge, turns, widens, and rests a moment before it is ready.
constexpr float kFlipHalfTime = 0.2f;
constexpr float kRestAfterFlip = 0.3f;
}  // namespace

void Rules::CardAnimation(Player* hand, Card* card, engine::Point from, engine::Point to) {
    if (!hand || !card) return;
    setPlayButtonsEnabled(false);
    // The hole card, or a card that was one in an earlier round, keeps its face as it is.
    const bool flips = card->mTurnsFaceUpOnLanding;
    if (flips) card->Front();
    card->setPosition(from);
    card->setScale(kStartScale);
    card->setRotation(kStartRotation);

    // One sequence from the shoe to "ready", so the timings are exact to the frame: a face-down
    // card is ready 0.15 s after the start, a flipping one 0.85 s after it. Every deal of the card
    // runs the same sequence again (a run starts every step afresh from where the card stands);
    // building ten actions and their callbacks for each card dealt cost more than the flight.
    Card::Flight& flight = card->mFlights[flips ? 1 : 0];
    // Still flying (never, as the table deals: a card leaves the shoe once a round): a new one.
    if (!flight.steps || flight.rules != this || flight.steps->getTarget()) flight = makeFlight(flips);
    *flight.hand = hand;
    flight.slide->setEndPosition(to);
    card->runAction(flight.steps.get());
}

Card::Flight Rules::makeFlight(bool flips) {
    Card::Flight flight;
    flight.rules = this;
    flight.slide = engine::MoveTo::create(kSlideTime, engine::Point());
    flight.hand = std::make_shared<Player*>(nullptr);
    auto hand = [cell = flight.hand] { return static_cast<void*>(*cell); };
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::Spawn::create({engine::MoveBy::create(kJumpTime, kJumpBy),
                               engine::ScaleBy::create(kJumpTime, kJumpScaleBy)}),
        engine::Spawn::create({flight.slide.get(), engine::RotateBy::create(kSlideTime, kSlideRotateBy)}),
        engine::CallFuncN::create([this, hand](engine::Node* node) { cardTransAnimFinish(node, hand()); }),
        engine::CallFuncN::create([this, hand](engine::Node* node) { firstcall(node, hand()); }),
    };
    if (flips) {
        steps.push_back(engine::ScaleTo::create(kFlipHalfTime, 0, 1));
        steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { unHideCard(node); }));
        steps.push_back(engine::ScaleTo::create(kFlipHalfTime, 1, 1));
        steps.push_back(engine::DelayTime::create(kRestAfterFlip));
    }
    steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { cardAnimationmFinish(node); }));
    flight.steps = engine::Sequence::create(steps);
    return flight;
}

void Rules::cardTransAnimFinish(engine::Node* card, void* hand) {
    (void)hand;
    if (!card) return;
    card->setRotation(0);
    card->setScale(1.0f);
}

void Rules::unHideCard(engine::Node* card) {
    if (auto* face = dynamic_cast<Card*>(card)) face->Back();
}

void Rules::firstcall(engine::Node* node, void* data) {
    (void)node;
    auto* hand = static_cast<Player*>(data);
    if (!hand || !hand->mCardNode || !hand->mScoreNode) return;
    const int w = Deck::mCardWidth;
    const int n = hand->CardCount();
    const int x = hand->mCardX - ((w / 2) * (n - 1) + w) / 2 + w / 2;
    hand->mCardNode->setPosition(static_cast<float>(x), hand->mCardNode->getPositionY());
    hand->mScoreNode->setPosition(static_cast<float>(hand->mScoreX + (x - hand->mCardX)),
                                  hand->mScoreNode->getPositionY());
}

void Rules::cardAnimationmFinish(engine::Node* card) {
    (void)card;
    if (!mScene) return;
    if (!mConditionsChecked) CheckConditions();
    if (mHitPending) {
        mHitPending = false;
        const bool settled = CheckWin();
        // A doubled hand gets exactly one card.
        if (mDouble && !settled) stand();
    }
    setPlayButtonsEnabled(true);
}
