// Determinism is pinned: a fixed seed and round count give a transcript with a known hash. A change of the hash is a change of the game, and its commit says so.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "tests/sim/SimRun.h"

namespace {

uint64_t Fnv1a64(const std::vector<std::string>& lines) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::string& line : lines) {
        for (unsigned char c : line + "\n") {
            hash ^= c;
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

std::string Hex(uint64_t v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, v);
    return buffer;
}

// 200 rounds of each strategy at bet 100 from the default clock start (2021-01-01 00:00:00).
// Update these only for an intended change of the game (shuffle, dealing, timings, rules,
// strategies), and say so in the commit.
constexpr const char* kBasicHash = "5b70cb9145734770";
constexpr const char* kRandomHash = "a972e431d3f56bba";

TEST(Determinism, the_transcript_of_a_fixed_seed_hashes_to_its_pinned_value) {
    const auto basic = simtest::RunToTranscript(sim::StrategyKind::Basic, 200, sim::kDefaultSeed, 100, "pin_basic.jsonl");
    const auto random = simtest::RunToTranscript(sim::StrategyKind::Random, 200, sim::kDefaultSeed, 100, "pin_random.jsonl");
    ASSERT_EQ(basic.lines.size(), 200u) << basic.result.error;
    ASSERT_EQ(random.lines.size(), 200u) << random.result.error;
    EXPECT_EQ(Hex(Fnv1a64(basic.lines)), kBasicHash) << "first line: " << basic.lines.front();
    EXPECT_EQ(Hex(Fnv1a64(random.lines)), kRandomHash) << "first line: " << random.lines.front();
}

TEST(Determinism, another_clock_start_deals_other_cards_and_the_same_start_the_same_again) {
    const auto a = simtest::RunToTranscript(sim::StrategyKind::Basic, 30, 1700000000, 50, "seed_a.jsonl");
    const auto again = simtest::RunToTranscript(sim::StrategyKind::Basic, 30, 1700000000, 50, "seed_a2.jsonl");
    const auto other = simtest::RunToTranscript(sim::StrategyKind::Basic, 30, 1700000100, 50, "seed_b.jsonl");
    ASSERT_EQ(a.lines.size(), 30u) << a.result.error;
    EXPECT_EQ(a.lines, again.lines);
    EXPECT_NE(a.lines, other.lines);
}

}  // namespace
