// Reads a transcript line into a round, strictly, through the JSON library.
#include "tests/sim/TranscriptRound.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace simtest {
namespace {

// Objects keep the order their keys were written in: the key order is checked too.
using Json = nlohmann::ordered_json;

// The order here is the order a line must have, since ReadTranscriptLine compares the keys place
// by place. The number of keys is also spelled out in that function's message, so a new key needs
// both changed.
const char* const kKeys[] = {"round",  "credits_start", "bet",    "offer",  "answer",
                             "double_add", "player",    "second", "dealer", "moves",
                             "shown",  "totals",        "win",    "credits_end", "refilled"};

// A whole number that fits an int (the writer never writes "18.0" or a fraction).
bool Integer(const Json& v, int& out) {
    // A number written as 18.0 is held as a floating-point value and stops here, even though it is
    // whole.
    if (!v.is_number_integer()) return false;
    // The library holds non-negative numbers as unsigned, and they must be compared that way. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        const auto value = v.get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    // What gets this far is negative when it comes from parsed text: -2147483648 still fits,
    // -2147483649 is refused.
    const auto value = v.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// Adds to the end of out, so the caller passes an empty list. An empty array is accepted, as for a
// round without a second hand. After a failure, out keeps the cards read before the bad one.
bool Cards(const Json& v, std::vector<CardRead>& out) {
    if (!v.is_array()) return false;
    for (const Json& item : v) {
        if (!item.is_string()) return false;
        auto card = ReadCard(item.get<std::string>());
        if (!card) return false;
        out.push_back(*card);
    }
    return true;
}

// Null leaves out as it was, so it must come in empty for null to read back as "".
bool ShownName(const Json& v, std::string& out) {
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    const auto& text = v.get_ref<const std::string&>();
    if (text != "BLACKJACK" && text != "PUSH" && text != "BUST" && text != "WINNER") return false;
    out = text;
    return true;
}

// An object with exactly the keys player, second, dealer in that order.
bool ThreeHands(const Json& v) {
    if (!v.is_object() || v.size() != 3) return false;
    auto it = v.begin();
    // The iterator moves on inside the condition, left to right. The size test above guarantees
    // that both steps land on a member.
    return it.key() == "player" && (++it).key() == "second" && (++it).key() == "dealer";
}

bool IsText(const Json& v, std::initializer_list<const char*> allowed) {
    if (!v.is_string()) return false;
    const auto& text = v.get_ref<const std::string&>();
    for (const char* word : allowed) {
        if (text == word) return true;
    }
    return false;
}

}  // namespace

// The last character is the suit and everything before it the rank, which is how the two-character
// rank "10" fits in. "10S" gives rank text "10" at index 9 and suit index 2, so the result is {10,
// 2}. Lower-case letters are refused.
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

// Works from the outside in: JSON syntax, repeated keys, key order, then each value. The round is
// filled along the way and its lists are appended to, so pass a fresh one and ignore its contents
// after a false.
bool ReadTranscriptLine(const std::string& line, TranscriptRound& r, std::string& error) {
    // The library keeps the last of a repeated key; the writer never repeats one, so a repeat is
    // caught on the way in.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    std::string repeatedKey;
    // Each open object has its own set of keys, so "player" may stand at the top level and again
    // inside "shown" and "totals". The first repeat is remembered, and returning true keeps every
    // parsed value.
    auto watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end && !keysOfOpenObjects.empty()) {
            keysOfOpenObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !keysOfOpenObjects.empty() &&
                   !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second && repeatedKey.empty()) {
            repeatedKey = parsed.get<std::string>();
        }
        return true;
    };
    Json v;
    try {
        v = Json::parse(line, watchKeys);
    } catch (const Json::parse_error& e) {
        error = std::string("not JSON: ") + e.what();
        return false;
    }
    if (!repeatedKey.empty()) return error = "the key '" + repeatedKey + "' is written twice", false;
    if (!v.is_object()) return error = "not an object", false;
    // With the count right, kKeys[place] stays in range in the loop, and once the loop ends each
    // lookup by name below finds its key.
    if (v.size() != std::size(kKeys)) return error = "expected exactly 15 keys", false;
    size_t place = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++place) {
        if (it.key() != kKeys[place])
            return error = std::string("expected key '") + kKeys[place] + "' at place " + std::to_string(place + 1), false;
    }
    auto bad = [&](const char* key) { error = std::string("bad value for '") + key + "'"; return false; };
    int number = 0;
    if (!Integer(v["round"], number) || number < 1) return bad("round");
    r.round = number;
    if (!Integer(v["credits_start"], r.creditsStart)) return bad("credits_start");
    if (!Integer(v["bet"], r.bet)) return bad("bet");
    if (!IsText(v["offer"], {"none", "insurance", "split", "double"})) return bad("offer");
    r.offer = v["offer"].get<std::string>();
    const Json& answer = v["answer"];
    if (IsText(answer, {"yes", "no"})) {
        r.answer = answer.get<std::string>();
    } else if (!answer.is_null()) {
        return bad("answer");
    }
    // An offer and an answer come together or not at all: "none" with "yes" is refused, and so is
    // "split" with null.
    if ((r.offer == "none") != r.answer.empty()) return bad("answer");
    if (!Integer(v["double_add"], r.doubleAdd)) return bad("double_add");
    if (!Cards(v["player"], r.player)) return bad("player");
    if (!Cards(v["second"], r.second)) return bad("second");
    if (!Cards(v["dealer"], r.dealer)) return bad("dealer");
    const Json& moves = v["moves"];
    if (!moves.is_array()) return bad("moves");
    for (const Json& m : moves) {
        if (!IsText(m, {"hit", "stand"})) return bad("moves");
        r.moves.push_back(m.get<std::string>());
    }
    const Json& shown = v["shown"];
    // ThreeHands must come first: the lookups that follow are on a const object, where a missing
    // key may not be asked for.
    if (!ThreeHands(shown) || !ShownName(shown["player"], r.shownPlayer) ||
        !ShownName(shown["second"], r.shownSecond) || !ShownName(shown["dealer"], r.shownDealer))
        return bad("shown");
    const Json& totals = v["totals"];
    if (!ThreeHands(totals) || !Integer(totals["player"], r.totalPlayer) ||
        !Integer(totals["second"], r.totalSecond) || !Integer(totals["dealer"], r.totalDealer))
        return bad("totals");
    if (!Integer(v["win"], r.win)) return bad("win");
    if (!Integer(v["credits_end"], r.creditsEnd)) return bad("credits_end");
    if (!v["refilled"].is_boolean()) return bad("refilled");
    r.refilled = v["refilled"].get<bool>();
    return true;
}

}  // namespace simtest
