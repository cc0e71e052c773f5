// The round controller: owns the shoe and the three hands, deals, makes the round's one offer, plays the dealer, settles and restarts.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Player.h"
#include "game/table/RoundVerdict.h"

class Card;
class GameWorldScene;

// Offer types passed to DisplayCondition, and the insurance message types of InsuranceDisplayText.
inline constexpr int kOfferInsurance = 0;
inline constexpr int kOfferSplit = 1;
inline constexpr int kOfferDouble = 2;
inline constexpr int kInsuranceLoseText = 3;
inline constexpr int kInsuranceCostText = 4;

// House rules: one deck reshuffled every round; the dealer draws to 17 and stands on every 17, soft
// 17 included; a blackjack pays even money like any win; a push returns the stake; insurance pays
// two to one; credits below 10 after a round are refilled to 1000.
inline constexpr int kDealerStandsOn = 17;
inline constexpr int kRefillBelow = 10;
inline constexpr int kRefillCredits = 1000;

// Timings of a round, in seconds.
inline constexpr float kOfferDelay = 0.5f;          // the offer's message after the first card is ready
inline constexpr float kInsuranceTakeDelay = 1.0f;  // the cost shown before insurance is taken
inline constexpr float kInsuranceLoseDelay = 4.0f;  // "insurancelose" after a dealer blackjack ...
inline constexpr float kInsuranceLoseShown = 1.0f;  // ... shown this long
inline constexpr float kRestartDelay = 5.0f;        // from the settlement to the next betting
inline constexpr float kRefillShown = 2.0f;         // the "refilled" message

// Tags and z-orders the controller gives its nodes on the table.
inline constexpr int kMessageBoxTag = 114;
inline constexpr int kMessageBoxZ = 4;
inline constexpr int kIndicatorZ = 4;
inline constexpr int kSplitHandZ = 2;

// The table scene creates the one controller (Rules::mRules) and hands itself over with init();
// the play buttons call deal, hit, stand, Split and the insurance steps, and the card flights pace
// the rest. The controller changes the table only through the scene's operations and its labels.
class Rules : public engine::Ref {
public:
    // The one controller, made by the first table and never destroyed.
    static Rules* mRules;

    Rules() = default;
    ~Rules() override;

    // --- round opening ---
    // Rebuilds shoe, hands, message box and indicator for a table that starts play.
    void init(GameWorldScene* scene);
    // Deal pressed with a stake: four cards out of the shoe, flying in.
    void deal();
    // The opening checks, once per round when the first dealt card is ready: blackjacks, then at
    // most one offer (insurance, split, double). True when it made an offer or settled a blackjack.
    bool CheckConditions();
    // Shows an offer's question (data: kOfferInsurance, kOfferSplit or kOfferDouble).
    void DisplayCondition(engine::Node* node, void* data);
    // Where card flights start: the shoe.
    engine::Point getAnimPosition();

    // --- player decisions ---
    // The player takes a card for the hand; it is judged when it lands.
    void hit(Player* hand);
    // The player stands (in a split round the main hand first passes the turn to the second).
    void stand();
    // Plays out an accepted split.
    void Split();
    // kInsuranceCostText: shows the cost and takes insurance a second later; kInsuranceLoseText:
    // shows "insurancelose"; anything else: nothing.
    void InsuranceDisplayText(int type);
    void InsuranceDisplay(engine::Node* node, void* data);
    // Takes the insurance and settles it.
    void Insurance();
    // Hides the message box and clears the message.
    void ResetDisplayNode();
    // No to insurance: a dealer blackjack is settled at once (the hole card turns up); otherwise
    // the player plays on.
    void DeclineInsurance();

    // --- dealer play and settlement ---
    // Judges the round as it stands: true when it settled it.
    bool CheckWin();
    // 5 s after the settlement (or from the pause menu): pays, clears the table, starts betting.
    void Restart();
    // Refills credits below 10 to 1000 and says so.
    void checkCredits();
    void RemoveDisplayText();

    // --- card flights ---
    // Flies a card that is already in the hand from `from` to `to` (the hand's card-node space).
    void CardAnimation(Player* hand, Card* card, engine::Point from, engine::Point to);
    // The steps of a card's flight, built once per card (and face-up or not).
    Card::Flight makeFlight(bool flips);
    // The end of the flight proper: upright, full size.
    void cardTransAnimFinish(engine::Node* card, void* hand);
    // The middle of the flip: the face shows again.
    void unHideCard(engine::Node* card);
    // Centres the hand (and its score) on its home position.
    void firstcall(engine::Node* node, void* hand);
    // A card is ready: runs the opening checks once, judges a pending hit, gives the buttons back.
    void cardAnimationmFinish(engine::Node* card);

    // The message line shows the text of that id (the box's visibility is left as it is).
    void SetConditionText(const char* textId);
    // A reloaded table layout made a new "amountcondition" node: it takes the old one's place in the
    // message box and shows what the old one showed.
    void AdoptConditionText(qim::CCText* text);

    // The dealer holds blackjack: ten-valued hole card under an ace, or an ace under a ten.
    bool DealerHasBlackjack() const;
    // The round has been settled and its restart is pending.
    bool IsRoundSettled() const { return mRoundSettled; }
    // The table this controller plays on is going away.
    void DetachScene(GameWorldScene* scene);

    // Tests: forgets the controller, so that the next table makes a new one and reads the card
    // positions again.
    static void ResetForTesting();

    std::unique_ptr<Deck> mDeck;
    engine::RefPtr<Player> mPlayer;
    engine::RefPtr<Player> mDealer;
    engine::RefPtr<Player> mSplitHand;
    GameWorldScene* mScene = nullptr;  // not owned
    engine::RefPtr<qim::CCText> mConditionText;
    engine::RefPtr<engine::Node> mMessageBox;
    bool mCompareTotals = false;
    bool mDouble = false;
    bool mSplit = false;
    bool mConditionsChecked = false;
    bool mHitPending = false;
    bool mInsuranceOffered = false;
    bool mPlayerBlackjack = false;
    engine::Point mAnimStart;
    engine::Point mBigIconPos;
    engine::Point mSmallIconPos;
    engine::Point mNumberPos;
    engine::RefPtr<engine::Sprite> mIndicator;

private:
    // Where the dealer plays from: the sound and the re-centring differ.
    enum class DealerPlayVariant { Stand, StandSecondHand, SplitSettlement };
    void dealerPlays(DealerPlayVariant variant);
    // The closing of a settled round: win label, buttons away, the restart scheduled. Runs once
    // per round.
    void closeRound();
    // Stage 2 of CheckWin after a verdict on the hand being judged: the turn passes, or the split
    // round is settled, or the round closes.
    bool afterVerdict(Player* judged);
    // Both split hands done: the dealer plays, then the split round's verdict is shown.
    bool settleSplitRound();
    // A hand's total and card count, as the verdicts read them.
    static HandAtTable atTable(const Player& hand);
    // Shows each hand's part of a verdict (in the order its results were given) and sets what it is paid.
    void showVerdicts(std::vector<std::pair<Player*, const HandVerdict*>> hands);
    // Moves the turn indicator beside a hand (its visibility unchanged).
    void placeIndicator(Player* hand);
    // Pops a card for a hand, face up, and flies it in from the shoe (offset by the card count).
    Card* drawFaceUp(Player* hand);
    void flyFromShoe(Player* hand, Card* card);
    void setPlayButtonsEnabled(bool enabled);
    void tearDown();

    int credits() const;
    int bet() const;
    void setCredits(int amount);

    // The closing has run this round; Restart clears it. Keeps a settlement that runs inside
    // another (a hit to 21 that stands by itself) from closing the round twice.
    bool mRoundSettled = false;
    // The id the message line shows (a reloaded layout puts it on the new node).
    std::string mConditionTextId;
    engine::RefPtr<engine::Node> mSplitCardNode;
    engine::RefPtr<engine::Node> mSplitScoreNode;
};
