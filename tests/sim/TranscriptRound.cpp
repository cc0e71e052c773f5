// Reads a transcript line into a round, strictly.
#include "tests/sim/TranscriptRound.h"

#include "tests/sim/JsonLite.h"

namespace simtest {
namespace {

const char* const kKeys[] = {"round",  "credits_start", "bet",    "offer",  "answer",
                             "double_add", "player",    "second", "dealer", "moves",
                             "shown",  "totals",        "win",    "credits_end", "refilled"};

bool Integer(const Json& v, int& out) {
    if (!v.isInteger()) return false;
    out = static_cast<int>(v.number);
    return true;
}

bool Cards(const Json& v, std::vector<CardRead>& out) {
    if (v.kind != Json::Kind::Array) return false;
    for (const Json& item : v.items) {
        if (item.kind != Json::Kind::String) return false;
        auto card = ReadCard(item.text);
        if (!card) return false;
        out.push_back(*card);
    }
    return true;
}

bool ShownName(const Json& v, std::string& out) {
    if (v.kind == Json::Kind::Null) return true;
    if (v.kind != Json::Kind::String) return false;
    if (v.text != "BLACKJACK" && v.text != "PUSH" && v.text != "BUST" && v.text != "WINNER") return false;
    out = v.text;
    return true;
}

// An object with exactly the keys player, second, dealer in that order.
bool ThreeHands(const Json& v) {
    return v.kind == Json::Kind::Object && v.members.size() == 3 && v.members[0].first == "player" &&
           v.members[1].first == "second" && v.members[2].first == "dealer";
}

}  // namespace

std::optional<CardRead> ReadCard(const std::string& name) {
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const std::string kSuits = "CDSH";
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const std::string rank = name.substr(0, name.size() - 1);
    const size_t suit = kSuits.find(name.back());
    if (suit == std::string::npos) return std::nullopt;
    for (int r = 0; r < 13; ++r) {
        if (rank == kRanks[r]) return CardRead{r + 1, static_cast<int>(suit)};
    }
    return std::nullopt;
}

bool ReadTranscriptLine(const std::string& line, TranscriptRound& r, std::string& error) {
    Json v;
    if (!ParseJson(line, v, error)) return false;
    if (v.kind != Json::Kind::Object) return error = "not an object", false;
    if (v.members.size() != std::size(kKeys)) return error = "expected exactly 15 keys", false;
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        if (v.members[i].first != kKeys[i]) return error = std::string("expected key '") + kKeys[i] + "' at place " + std::to_string(i + 1), false;
    }
    auto bad = [&](const char* key) { error = std::string("bad value for '") + key + "'"; return false; };
    int number = 0;
    if (!Integer(*v.find("round"), number) || number < 1) return bad("round");
    r.round = number;
    if (!Integer(*v.find("credits_start"), r.creditsStart)) return bad("credits_start");
    if (!Integer(*v.find("bet"), r.bet)) return bad("bet");
    const Json& offer = *v.find("offer");
    if (offer.kind != Json::Kind::String ||
        (offer.text != "none" && offer.text != "insurance" && offer.text != "split" && offer.text != "double"))
        return bad("offer");
    r.offer = offer.text;
    const Json& answer = *v.find("answer");
    if (answer.kind == Json::Kind::String && (answer.text == "yes" || answer.text == "no")) {
        r.answer = answer.text;
    } else if (answer.kind != Json::Kind::Null) {
        return bad("answer");
    }
    if ((r.offer == "none") != r.answer.empty()) return bad("answer");
    if (!Integer(*v.find("double_add"), r.doubleAdd)) return bad("double_add");
    if (!Cards(*v.find("player"), r.player)) return bad("player");
    if (!Cards(*v.find("second"), r.second)) return bad("second");
    if (!Cards(*v.find("dealer"), r.dealer)) return bad("dealer");
    const Json& moves = *v.find("moves");
    if (moves.kind != Json::Kind::Array) return bad("moves");
    for (const Json& m : moves.items) {
        if (m.kind != Json::Kind::String || (m.text != "hit" && m.text != "stand")) return bad("moves");
        r.moves.push_back(m.text);
    }
    const Json& shown = *v.find("shown");
    if (!ThreeHands(shown) || !ShownName(shown.members[0].second, r.shownPlayer) ||
        !ShownName(shown.members[1].second, r.shownSecond) || !ShownName(shown.members[2].second, r.shownDealer))
        return bad("shown");
    const Json& totals = *v.find("totals");
    if (!ThreeHands(totals) || !Integer(totals.members[0].second, r.totalPlayer) ||
        !Integer(totals.members[1].second, r.totalSecond) || !Integer(totals.members[2].second, r.totalDealer))
        return bad("totals");
    if (!Integer(*v.find("win"), r.win)) return bad("win");
    if (!Integer(*v.find("credits_end"), r.creditsEnd)) return bad("credits_end");
    const Json& refilled = *v.find("refilled");
    if (refilled.kind != Json::Kind::Bool) return bad("refilled");
    r.refilled = refilled.boolean;
    return true;
}

}  // namespace simtest
