// The string, formatting and data caches: what they keep from the three text files, what they reject and how they report it.
#include <optional>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/Textbox/Data.h"
#include "QIMExtensions/QIMCommon/Textbox/DataCache.h"
#include "QIMExtensions/QIMCommon/Textbox/FormattingCache.h"
#include "QIMExtensions/QIMCommon/Textbox/Text.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFormatting.h"
#include "tests/qim/textbox/TextFixture.h"

namespace {

using TextCaches = TextFixture;

// Exercises three shared caches that one CacheTextFromFile call on the text cache fills together:
// data, formatting, and the texts that link to both. Most tests load from the fixture's folder,
// then look entries up by id or read the message boxes that the headless engine collected. The
// caches outlive a single test, so the fixture empties them before and after each one. The message
// boxes also pile up, so a test that wants to see only later messages clears them after loading.
// Expected ids and values come from the fixture's text files and must change with them.
std::vector<std::pair<std::string, std::string>> shownBoxes(const engine::testing::HeadlessEngine& engine) {
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const auto& box : engine.messageBoxes()) boxes.emplace_back(box.title, box.message);
    return boxes;
}

// Compares the whole list at once, so a missing, extra, repeated or reordered message fails the
// test, not just a wrong one.
TEST_F(TextCaches, every_rejected_entry_is_reported_once_under_its_caches_title_in_file_order) {
    qim::TextCache::sharedTextCache()->CacheTextFromFile();

    const std::string data = qim::kDataCacheTitle, formatting = qim::kFormattingCacheTitle,
                      strings = qim::kTextCacheTitle;
    // The expected list below is built from these same constants, so without the literals a
    // changed title would alter both sides and go unnoticed.
    EXPECT_EQ(data, "QIMExtensions/QIMCommon/Textbox/DataCache");
    EXPECT_EQ(formatting, "QIMExtensions/QIMCommon/Textbox/FormattingCache");
    EXPECT_EQ(strings, "QIMExtensions/QIMCommon/Textbox/TextCache");
    // Data first, then formatting, then strings; an entry whose data is missing is skipped silently.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {data, "unknown type Text for capital"},
        {data, "type for notype not found"},
        {data, "text for noresource not found"},
        {data, "Invalid id in data.xml"},
        {formatting, "size for fmt_bmp_nosize not found"},
        {formatting, "font for fmt_nofont not found"},
        {formatting, "type for fmt_notype not found"},
        {formatting, "unknown type TTF for fmt_upper"},
        {formatting, "Invalid id in formating.xml"},
        {strings, "formating-id fmt_nosuch for  formatting_missing not found"},
        {strings, "formating-id for  formatting_absent not found"},
        {strings, "Invalid id in string.xml"},
    };
    // The match is exact to the character, including the two spaces after "for" in the string
    // messages. A report does not always mean removal: formatting_missing is reported here and
    // still kept as a text, while formatting_absent is reported and left out.
    EXPECT_EQ(shownBoxes(engine_), expected);
}

// One id and what a search for it must give. A row with found false needs nothing more, because
// the loop skips the other fields; a found row must set shown, and font and size too when
// formattingKind is not 0.
struct Lookup {
    const char* id;
    bool found;
    const char* shown = nullptr;      // the data entry's value
    int formattingKind = 0;           // 0: no formatting
    const char* font = nullptr;
    float size = 0;
    // No value means getAlignment must return null, which is different from returning an empty
    // string.
    std::optional<std::string> alignment = std::nullopt;
};

// Ids and alignments keep their letter case: TTF_RIGHTBOTTOM must miss although ttf_RightBottom
// exists, and the alignment "righttop" must come back in lower case. The percent_text row checks
// that %d and %s pass through as plain characters.
TEST_F(TextCaches, text_ids_find_their_data_formatting_and_alignment_exactly_as_written) {
    const Lookup cases[] = {
        {"ttf_RightBottom", true, "Hello", qim::TextFormatting::kTTF, "Arial", 20, "RightBottom"},
        {"bmp_LeftMiddle", true, "Hello", qim::TextFormatting::kBMP, "Fonts/tiny.fnt", 2.5f, "LeftMiddle"},
        {"ttf_plain", true, "Hello", qim::TextFormatting::kTTF, "Arial", 20, std::nullopt},
        {"ttf_lowercase", true, "Hello", qim::TextFormatting::kTTF, "Arial", 20, "righttop"},
        {"percent_text", true, "100% sure %d %s", qim::TextFormatting::kTTF, "Arial", 20, std::nullopt},
        {"multi_text", true, "Line one\nLine two", qim::TextFormatting::kTTF, "Arial", 20, std::nullopt},
        {"file_from_sheet", true, "ignored by the text node", qim::TextFormatting::kBMP,
         "Sprites/tiny.plist;k2vstar", 1, std::nullopt},
        // A formatting id that names nothing: kept, without formatting.
        {"formatting_missing", true, "Hello", 0, nullptr, 0, std::nullopt},
        {"formatting_absent", false},
        {"data_missing", false},
        {"data_absent", false},
        {"data_rejected", false},
        {"TTF_RIGHTBOTTOM", false},
        {"nosuch", false},
    };
    qim::TextCache* cache = qim::TextCache::sharedTextCache();
    cache->CacheTextFromFile();
    // Loading reports the rejected entries, so those messages are dropped here; otherwise the
    // check after the loop could not tell them from messages shown by a lookup.
    engine::clearShownMessageBoxes();
    for (const Lookup& c : cases) {
        SCOPED_TRACE(c.id);
        // The id goes in as an engine::String here, while the other tests search with a
        // std::string, so both ways of calling the search are covered.
        engine::RefPtr<engine::String> id = engine::adoptRef(new engine::String(c.id));
        qim::Text* text = cache->searchTextForID(*id);
        // A failed ASSERT leaves the whole test, so later rows do not run after a mismatch. Past
        // this line a null text can only be an expected miss.
        ASSERT_EQ(text != nullptr, c.found);
        if (!text) continue;
        EXPECT_EQ(text->getId(), c.id);
        ASSERT_NE(text->getData(), nullptr);
        EXPECT_EQ(text->getData()->getValue()->str(), c.shown);
        // A text may exist without formatting, as formatting_missing does; the getter must then
        // return null and not a default entry.
        if (c.formattingKind == 0) {
            EXPECT_EQ(text->getFormatting(), nullptr);
        } else {
            ASSERT_NE(text->getFormatting(), nullptr);
            EXPECT_EQ(text->getFormatting()->getKind(), c.formattingKind);
            EXPECT_EQ(text->getFormatting()->getFont()->str(), c.font);
            EXPECT_FLOAT_EQ(text->getFormatting()->getSize(), c.size);
        }
        if (c.alignment) {
            ASSERT_NE(text->getAlignment(), nullptr);
            // getAlignment returns a C string, so the characters are compared and not the
            // pointers.
            EXPECT_STREQ(text->getAlignment(), c.alignment->c_str());
        } else {
            EXPECT_EQ(text->getAlignment(), nullptr);
        }
    }
    EXPECT_TRUE(engine_.messageBoxes().empty()) << "lookups show no message";
}

TEST_F(TextCaches, image_formattings_keep_size_one_and_file_data_keeps_its_resource) {
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    auto* formatting = qim::FormattingCache::sharedFormattingCache();
    // Both ids must end up with the same size of 1, the value a new formatting entry starts with.
    for (const char* id : {"fmt_image", "fmt_image_sized"}) {
        SCOPED_TRACE(id);
        qim::TextFormatting* entry = formatting->searchTextFormattingForID(std::string(id));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getKind(), qim::TextFormatting::kImage);
        EXPECT_EQ(entry->getFont()->str(), "Sprites/picture.png");
        EXPECT_FLOAT_EQ(entry->getSize(), 1.0f);
    }
    qim::Data* file = qim::DataCache::sharedDataCache()->searchDataForID(std::string("sheetpic"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getKind(), qim::Data::kFile);
    // The load reports capital for its unknown type, and this checks that a reported data entry is
    // not left behind in the cache.
    EXPECT_EQ(qim::DataCache::sharedDataCache()->searchDataForID(std::string("capital")), nullptr);
}

// Works on caches that were never loaded, so creating an entry must not depend on the files.
// Calling create twice with one id has to give the same pointer, since a second object would split
// later changes between two entries.
TEST_F(TextCaches, new_entries_start_with_the_defaults_and_create_returns_an_existing_entry) {
    auto* data = qim::DataCache::sharedDataCache();
    qim::Data* fresh = data->createDataForID(std::string("new"));
    EXPECT_EQ(fresh->getKind(), qim::Data::kNone);
    EXPECT_EQ(fresh->getValue()->str(), "");
    EXPECT_EQ(data->createDataForID(std::string("new")), fresh);

    auto* formatting = qim::FormattingCache::sharedFormattingCache();
    qim::TextFormatting* style = formatting->createTextFormattingForID(std::string("new"));
    EXPECT_EQ(style->getKind(), qim::TextFormatting::kNone);
    EXPECT_EQ(style->getFont()->str(), "default text");
    EXPECT_FLOAT_EQ(style->getSize(), 1.0f);
    EXPECT_EQ(formatting->createTextFormattingForID(std::string("new")), style);

    auto* texts = qim::TextCache::sharedTextCache();
    qim::Text* text = texts->createTextForID(std::string("new"));
    // The data and formatting caches already hold an entry called "new", yet the text starts
    // unlinked: sharing an id does not connect entries across caches.
    EXPECT_EQ(text->getData(), nullptr);
    EXPECT_EQ(text->getFormatting(), nullptr);
    EXPECT_EQ(text->getAlignment(), nullptr);
    EXPECT_EQ(texts->createTextForID(std::string("new")), text);
    // Two create calls with one id leave a single entry.
    EXPECT_EQ(texts->count(), 1u);
}

TEST_F(TextCaches, a_second_load_reads_no_file_and_shows_no_message) {
    qim::TextCache* cache = qim::TextCache::sharedTextCache();
    cache->CacheTextFromFile();
    const size_t texts = cache->count();
    // Without this check a first load that found nothing would let the count comparison below pass
    // as 0 == 0.
    ASSERT_GT(texts, 0u);
    engine::clearShownMessageBoxes();

    // Pointing at other files proves nothing is read again.
    useTexts("texts-without-data");
    cache->CacheTextFromFile();
    EXPECT_EQ(cache->count(), texts);
    EXPECT_TRUE(engine_.messageBoxes().empty());
    EXPECT_EQ(cache->searchTextForID(std::string("hello_text")), nullptr);
}

TEST_F(TextCaches, a_missing_data_file_leaves_every_text_out_but_the_formatting_is_still_read) {
    // Replaces the folder chosen by the fixture's constructor, so it has to run before the load.
    useTexts("texts-without-data");
    qim::TextCache::sharedTextCache()->CacheTextFromFile();

    EXPECT_EQ(qim::TextCache::sharedTextCache()->searchTextForID(std::string("hello_text")), nullptr);
    EXPECT_EQ(qim::DataCache::sharedDataCache()->count(), 0u);
    EXPECT_NE(qim::FormattingCache::sharedFormattingCache()->searchTextFormattingForID(std::string("fmt_ttf")), nullptr);
    // A missing file goes to the log and not to a message box, and the texts that lose their data
    // because of it are dropped without a message.
    EXPECT_TRUE(engine_.messageBoxes().empty());
    EXPECT_TRUE(engine_.log().contains("Localization/Text/EN/data.xml not found")) << engine_.log().dump();
}

TEST_F(TextCaches, reset_for_testing_empties_the_caches_and_allows_a_fresh_load) {
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    // The reset has to clear the loaded flags as well as the entries, because a cache that counts
    // as loaded does not read its files again.
    qim::resetTextCachesForTesting();
    for (bool loaded : {qim::TextCache::sharedTextCache()->isLoaded(),
                        qim::FormattingCache::sharedFormattingCache()->isLoaded(),
                        qim::DataCache::sharedDataCache()->isLoaded()})
        EXPECT_FALSE(loaded);
    EXPECT_EQ(qim::TextCache::sharedTextCache()->count(), 0u);

    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    // Finding an entry proves that the files were read a second time; had the loaded flag survived
    // the reset, the emptied cache would have stayed empty.
    EXPECT_NE(qim::TextCache::sharedTextCache()->searchTextForID(std::string("ttf_plain")), nullptr);
}

}  // namespace
