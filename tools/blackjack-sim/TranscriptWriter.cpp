// Writes the transcript lines; the strings in it are fixed words and card names, so nothing needs escaping.
#include "tools/blackjack-sim/TranscriptWriter.h"

#include <cerrno>
#include <cstring>

#include "tools/blackjack-sim/CardNotation.h"

namespace sim {
namespace {

// A settled round becomes one JSON object, appended key by key to a string by TranscriptLine and
// its small helpers, then written to a C stream that TranscriptWriter owns. A short write only
// sets a flag, so write errors surface from close, and a caller who wants to hear of them must
// call it. The destructor closes the stream as well but drops the message.
const char* OfferName(Offer offer) {
    switch (offer) {
        case Offer::Insurance: return "insurance";
        case Offer::Split: return "split";
        case Offer::Double: return "double";
        case Offer::None: break;
    }
    return "none";
}

void AppendQuoted(std::string& out, const std::string& word) {
    out += '"';
    out += word;
    out += '"';
}

// The comma goes before each card but the first, so an empty hand gives [] and two cards give two
// quoted names with one comma between them.
void AppendCards(std::string& out, const std::vector<SeenCard>& cards) {
    out += '[';
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i) out += ',';
        AppendQuoted(out, CardName(cards[i]));
    }
    out += ']';
}

// An empty name becomes a bare null, so a reader can tell a hand with no result shown from one
// with a result word.
void AppendShown(std::string& out, const std::string& name) {
    if (name.empty()) {
        out += "null";
    } else {
        AppendQuoted(out, name);
    }
}

}  // namespace

std::string TranscriptLine(const RoundRecord& r) {
    std::string out;
    out.reserve(320);
    out += "{\"round\":" + std::to_string(r.round);
    out += ",\"credits_start\":" + std::to_string(r.creditsStart);
    out += ",\"bet\":" + std::to_string(r.bet);
    out += ",\"offer\":";
    AppendQuoted(out, OfferName(r.offer));
    out += ",\"answer\":";
    // No answer is written as null, unlike the offer above, where none is the quoted word "none".
    out += r.answer == Answer::Yes ? "\"yes\"" : r.answer == Answer::No ? "\"no\"" : "null";
    out += ",\"double_add\":" + std::to_string(r.doubleAdd);
    out += ",\"player\":";
    AppendCards(out, r.player);
    out += ",\"second\":";
    AppendCards(out, r.second);
    out += ",\"dealer\":";
    AppendCards(out, r.dealer);
    out += ",\"moves\":[";
    for (size_t i = 0; i < r.moves.size(); ++i) {
        if (i) out += ',';
        AppendQuoted(out, r.moves[i] == Move::Hit ? "hit" : "stand");
    }
    out += "],\"shown\":{\"player\":";
    AppendShown(out, r.shownPlayer);
    out += ",\"second\":";
    AppendShown(out, r.shownSecond);
    out += ",\"dealer\":";
    AppendShown(out, r.shownDealer);
    out += "},\"totals\":{\"player\":" + std::to_string(r.totalPlayer);
    out += ",\"second\":" + std::to_string(r.totalSecond);
    out += ",\"dealer\":" + std::to_string(r.totalDealer);
    out += "},\"win\":" + std::to_string(r.win);
    out += ",\"credits_end\":" + std::to_string(r.creditsEnd);
    out += ",\"refilled\":";
    out += r.refilled ? "true" : "false";
    out += '}';
    return out;
}

TranscriptWriter::~TranscriptWriter() {
    std::string ignored;
    close(ignored);
}

bool TranscriptWriter::open(const std::string& path, std::string& error) {
    std::string ignored;
    // Closing first lets a writer be opened again without leaking the earlier stream; any failure
    // of that earlier file is dropped here.
    close(ignored);
    path_ = path;
    failed_ = false;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot create the transcript '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

void TranscriptWriter::write(const RoundRecord& round) {
    // With no open file this does nothing, so the caller can write every round without asking
    // whether a transcript was wanted.
    if (!file_) return;
    const std::string line = TranscriptLine(round) + "\n";
    // The flag stays set until the next open, so one short write makes close fail even if later
    // lines go through.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) failed_ = true;
}

bool TranscriptWriter::close(std::string& error) {
    if (!file_) return true;
    // The two results are taken separately so that fclose runs even after a failed flush; joined
    // by && it would be skipped and the stream leaked.
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    // Cleared before the result is judged, so a second close, such as the destructor's, returns
    // true and does not close the stream twice.
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        error = "writing the transcript '" + path_ + "' failed (disk full?)";
        return false;
    }
    return true;
}

}  // namespace sim
