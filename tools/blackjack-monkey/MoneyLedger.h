// The monkey's money check: every change of the table's credits must be a stake moved, an insurance, a forfeited stake or a settled round's payout.
#pragma once

#include <string>
#include <vector>

class GameWorldScene;

namespace monkey {

class MoneyLedger {
public:
    // The game was launched again: a new table starts its own account.
    void newLaunch();
    // Compares the table's amounts with the last step's; one step is one event or one frame. An event
    // while the pause popup is on top may be its restart, which starts a new game with fresh credits.
    void afterStep(bool onPausePopup = false);

    // The table in the running stack (under any popup), or null.
    static GameWorldScene* tableInStack();

    // What the step was, for fault messages.
    void setStep(const std::string& step) {
        step_ = step;
        if (step != "a frame") {
            recent_.push_back(step);
            if (recent_.size() > 12) recent_.erase(recent_.begin());
        }
    }

    // For the final round: remembers how many rounds were settled so far.
    void markBetPlaced() { settledAtMark_ = settledRounds_; }
    bool roundEndedSinceMark() const { return settledRounds_ > settledAtMark_; }

    long stepsChecked() const { return stepsChecked_; }
    long settledRounds() const { return settledRounds_; }
    long long paidBySettledRounds() const { return paid_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Snapshot {
        const GameWorldScene* table = nullptr;
        bool controlled = false;  // the round controller plays on this table
        int credits = 0;
        int bet = 0;
        bool settled = false;
        bool split = false;
        int outcomes[2] = {0, 0};  // the main hand's and the split hand's
    };
    static Snapshot snapshotNow();
    // What the restart pays for a settled round, by the house rules: twice the hand's stake for a win,
    // the stake for a push, nothing for a loss.
    static int payoutOf(const Snapshot& settled);
    std::string recentSteps() const;
    void fault(const std::string& what, const Snapshot& before, const Snapshot& after);

    Snapshot last_;
    std::string step_;
    std::vector<std::string> recent_;  // the last events before the step
    long stepsChecked_ = 0;
    long settledRounds_ = 0;
    long settledAtMark_ = 0;
    long long paid_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace monkey
