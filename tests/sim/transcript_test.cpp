// The transcript line: exactly the keys in their order, the card notation, nulls and empty lists, read back by an independent reader.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/sim/TranscriptCheck.h"
#include "tests/sim/TranscriptRound.h"
#include "tools/blackjack-sim/CardNotation.h"
#include "tools/blackjack-sim/TranscriptWriter.h"

namespace {

using sim::SeenCard;

// The numbers agree with each other: 8 and 10 make 18, 8 with an ace and a queen makes 19, and
// both beat the dealer's 17. Each hand wins its 50, so 400 credits become 500. The totals are
// written in by hand, so a change to the cards needs a change here too. The second hand's shown
// verdict is left unset on purpose of the null in the expected line.
sim::RoundRecord SplitRound() {
    sim::RoundRecord r;
    r.round = 7;
    r.creditsStart = 400;
    r.bet = 50;
    r.offer = sim::Offer::Split;
    r.answer = sim::Answer::Yes;
    r.player = {{8, 2}, {10, 3}};
    r.second = {{8, 3}, {1, 0}, {12, 1}};
    r.dealer = {{13, 1}, {7, 0}};
    r.moves = {sim::Move::Stand, sim::Move::Hit, sim::Move::Stand};
    r.shownPlayer = "WINNER";
    r.shownDealer = "PUSH";
    r.totalPlayer = 18;
    r.totalSecond = 19;
    r.totalDealer = 17;
    r.win = 100;
    r.creditsEnd = 500;
    return r;
}

// The comparison is of the whole string, so a changed order, an added space or a renamed key fails
// it. Fields the round leaves unset must still be written: double_add as 0, the second verdict as
// null and refilled as false.
TEST(TranscriptLine, writes_exactly_the_keys_in_their_order) {
    EXPECT_EQ(sim::TranscriptLine(SplitRound()),
              "{\"round\":7,\"credits_start\":400,\"bet\":50,\"offer\":\"split\",\"answer\":\"yes\",\"double_add\":0,"
              "\"player\":[\"8S\",\"10H\"],\"second\":[\"8H\",\"AC\",\"QD\"],\"dealer\":[\"KD\",\"7C\"],"
              "\"moves\":[\"stand\",\"hit\",\"stand\"],"
              "\"shown\":{\"player\":\"WINNER\",\"second\":null,\"dealer\":\"PUSH\"},"
              "\"totals\":{\"player\":18,\"second\":19,\"dealer\":17},\"win\":100,\"credits_end\":500,\"refilled\":false}");
}

TEST(TranscriptLine, a_round_without_offer_has_a_null_answer_and_an_empty_second_hand) {
    sim::RoundRecord r;
    r.round = 1;
    r.player = {{1, 3}, {13, 2}};
    r.dealer = {{9, 1}, {5, 0}};
    r.refilled = true;
    simtest::TranscriptRound read;
    std::string error;
    // The expectations below look at what was read, so a line that cannot be read ends the test
    // here with the reader's reason.
    ASSERT_TRUE(simtest::ReadTranscriptLine(sim::TranscriptLine(r), read, error)) << error;
    EXPECT_EQ(read.offer, "none");
    // The reader hands back a null as an empty string, both here and for the shown verdict below.
    EXPECT_EQ(read.answer, "");
    EXPECT_TRUE(read.second.empty());
    EXPECT_TRUE(read.moves.empty());
    EXPECT_EQ(read.shownPlayer, "");
    EXPECT_TRUE(read.refilled);
}

// Writing and reading are checked against each other for all 4 times 13 cards, and the set exposes
// two cards sharing a name because it would then hold fewer than 52. The fixed names further down
// are needed as well: a suit mix-up made alike on both sides would survive the round trip.
TEST(CardNotation, names_every_card_of_the_deck_once_and_reads_it_back) {
    std::set<std::string> names;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const std::string name = sim::CardName(SeenCard{rank, suit});
            names.insert(name);
            auto back = simtest::ReadCard(name);
            // The optional is dereferenced next, so an unread name must end the test.
            ASSERT_TRUE(back.has_value()) << name;
            EXPECT_EQ(back->rank, rank);
            EXPECT_EQ(back->suit, suit);
        }
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(sim::CardName(SeenCard{1, 3}), "AH");
    EXPECT_EQ(sim::CardName(SeenCard{10, 0}), "10C");
    EXPECT_EQ(sim::CardName(SeenCard{11, 1}), "JD");
    // Rank 0 and suit 4 lie just outside the valid ranges and give a placeholder name.
    EXPECT_EQ(sim::CardName(SeenCard{0, 0}), "?");
    EXPECT_EQ(sim::CardName(SeenCard{5, 4}), "?");
}

TEST(TranscriptReader, refuses_lines_that_are_not_transcript_objects) {
    const std::string good = sim::TranscriptLine(SplitRound());
    simtest::TranscriptRound read;
    std::string error;
    // The unchanged line must pass first; otherwise the refusals below would prove nothing about
    // the edits.
    ASSERT_TRUE(simtest::ReadTranscriptLine(good, read, error)) << error;
    // Each entry spoils the good line in one place. Cutting the last character removes the closing
    // brace, which the extra keys then put back after themselves. The lambdas replace a piece by
    // its exact length, such as 8 characters for the bet: 5.5 is not whole, 9999999999 is beyond a
    // 32-bit int, and 1S is no card because the ace is written A.
    const std::vector<std::string> bad = {
        "",
        "[]",
        good.substr(0, good.size() - 1),
        "{\"credits_start\":400," + good.substr(1),            // a key out of place
        good.substr(0, good.size() - 1) + ",\"extra\":1}",    // a key too many
        good.substr(0, good.size() - 1) + ",\"round\":8}",    // a key twice
        [&] { std::string s = good; s.replace(s.find("\"bet\":50"), 8, "\"bet\":5.5"); return s; }(),
        [&] { std::string s = good; s.replace(s.find("\"bet\":50"), 8, "\"bet\":9999999999"); return s; }(),
        [&] { std::string s = good; s.replace(s.find("\"8S\""), 4, "\"1S\""); return s; }(),
        [&] { std::string s = good; s.replace(s.find("\"WINNER\""), 8, "\"LOSER\""); return s; }(),
    };
    for (const std::string& line : bad) EXPECT_FALSE(simtest::ReadTranscriptLine(line, read, error)) << line;
}

TEST(TranscriptCheck, reports_a_malformed_line_with_its_line_number_and_reads_on) {
    const std::string good = sim::TranscriptLine(SplitRound());
    // Cutting the second line at 40 characters leaves broken JSON, while the fourth is valid JSON
    // of the wrong kind, so the two get different messages. The good third line shows that reading
    // goes on after a failure.
    std::istringstream transcript(good + "\n" + good.substr(0, 40) + "\n" + good + "\n[1,2]\n");
    std::ostringstream report;
    const simtest::TranscriptCheckCounts counts = simtest::CheckTranscript(transcript, report);
    // Unreadable lines are counted among the lines too, hence 4 and not 2.
    EXPECT_EQ(counts.lines, 4);
    EXPECT_EQ(counts.unreadable, 2);
    EXPECT_NE(report.str().find("line 2: not JSON"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("line 4: not an object"), std::string::npos) << report.str();
    EXPECT_EQ(report.str().find("line 1:"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("4 rounds, 2 unreadable"), std::string::npos) << report.str();
}

TEST(TranscriptWriter, writes_one_line_per_round_and_names_a_file_it_cannot_create) {
    const std::string path = std::string(BJ_BINARY_DIR) + "/sim_transcript_writer_test.jsonl";
    std::string error;
    {
        sim::TranscriptWriter writer;
        ASSERT_TRUE(writer.open(path, error)) << error;
        writer.write(SplitRound());
        writer.write(SplitRound());
        // The file is closed before it is read back, so buffered lines have reached it and a
        // failure while finishing is reported.
        ASSERT_TRUE(writer.close(error)) << error;
    }
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    int newlines = 0;
    // The character is held in an int so that EOF stays distinct from every byte value. Counting
    // newlines also shows that the last line is ended.
    for (int c; (c = std::fgetc(f)) != EOF;) newlines += c == '\n';
    std::fclose(f);
    EXPECT_EQ(newlines, 2);
    std::remove(path.c_str());

    sim::TranscriptWriter writer;
    // The parent folder does not exist, so the open must fail, and its message must carry the
    // path.
    EXPECT_FALSE(writer.open("/nonexistent-folder/t.jsonl", error));
    EXPECT_NE(error.find("/nonexistent-folder/t.jsonl"), std::string::npos) << error;
}

}  // namespace
