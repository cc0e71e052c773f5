// Tests of the property-list reader: value types, order, and bad or hostile input.
#include <gtest/gtest.h>

#include "engine/base/values.h"
#include "engine/io/plist_reader.h"
#include "engine/io/xml_safety.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Feeds property lists from files and from memory to the reader and checks the resulting
// dictionary tree, along with the log lines written for bad input. Scalars of every type are kept
// as text and converted only when a number or a boolean is asked for, and keys stay in document
// order. Bad input still gives a dictionary, empty or holding what was read up to the fault, so
// tests tell the faults apart by key count and log text.
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

class PlistReaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine.setAssetsRoot(assets.root()); }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
};

TEST_F(PlistReaderTest, every_scalar_reads_as_text_and_containers_nest) {
    std::string doc = std::string(kHeader) +
                      "<plist version=\"1.0\"><dict>"
                      "<key>name</key><string>btndeal</string>"
                      "<key>x</key><integer>640</integer>"
                      "<key>scale</key><real>0.85</real>"
                      "<key>on</key><true/>"
                      "<key>off</key><false/>"
                      "<key>when</key><date>2021-01-01T00:00:00Z</date>"
                      "<key>blob</key><data>AAEC</data>"
                      "<key>amp</key><string>a &amp; b &lt;c&gt;</string>"
                      "<key>empty</key><string></string>"
                      "<key>list</key><array><string>one</string><integer>2</integer><dict/></array>"
                      "</dict></plist>";
    assets.write("types.plist", doc);
    Dictionary* root = PlistReader::dictionaryFromFile("types.plist");
    EXPECT_EQ(root->textForKey("name"), "btndeal");
    EXPECT_EQ(root->valueForKey("x")->intValue(), 640);
    EXPECT_FLOAT_EQ(root->valueForKey("scale")->floatValue(), 0.85f);
    // An element such as <true/> has no text of its own, so its name becomes the value, and
    // boolValue() then reads that text.
    EXPECT_EQ(root->textForKey("on"), "true");
    EXPECT_TRUE(root->valueForKey("on")->boolValue());
    EXPECT_FALSE(root->valueForKey("off")->boolValue());
    EXPECT_EQ(root->textForKey("when"), "2021-01-01T00:00:00Z");
    EXPECT_EQ(root->textForKey("blob"), "AAEC");
    EXPECT_EQ(root->textForKey("amp"), "a & b <c>");
    // An empty string element must leave an entry behind: a key with empty text is not the same as
    // a missing key, for which a null check would be the natural test.
    EXPECT_NE(root->stringForKey("empty"), nullptr);
    Array* list = root->arrayForKey("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    // The static cast relies on scalar elements being stored as String objects even when the tag
    // was <integer>. The nested dictionary is checked with a dynamic cast because its type is what
    // is being tested.
    EXPECT_EQ(static_cast<String*>(list->objectAtIndex(1))->intValue(), 2);
    EXPECT_NE(dynamic_cast<Dictionary*>(list->objectAtIndex(2)), nullptr);
    EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"name", "x", "scale", "on", "off", "when", "blob", "amp",
                                                         "empty", "list"}));
}

TEST_F(PlistReaderTest, the_same_document_reads_the_same_from_a_buffer) {
    std::string doc = "<plist><dict><key>b</key><string>2</string><key>a</key><string>1</string></dict></plist>";
    Dictionary* root = PlistReader::dictionaryFromBuffer(doc.data(), doc.size(), "inline");
    // The keys come in the order b, a, so the result would differ if they were sorted.
    EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"b", "a"}));
}

// One row of the table of faults. The file name is used twice, to write or open the file and as
// text the log must contain, so that a reader of the log can tell which document was bad. The key
// count covers the top level only.
struct BadInput {
    const char* label;
    const char* file;
    std::string content;  // "" with missing=true: no file at all
    bool missing;
    const char* expectedLog;
    size_t expectedKeys;  // what survives
};

// Nested entities that grow tenfold at each level: lol2 stands for 10 copies of the three-letter
// text and lol3 for 100, or 300 characters. That is small enough to expand without harm, so an
// empty result shows that the declarations themselves are refused, whatever size they would reach.
std::string billionLaughs() {
    return "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
           "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
           "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
           "<plist><dict><key>k</key><string>&lol3;</string></dict></plist>";
}

TEST_F(PlistReaderTest, bad_input_is_logged_with_the_file_name_and_gives_an_empty_or_partial_result) {
    // The filler alone is as long as the bound, so the tags around it push the document over,
    // whatever value the constant has.
    std::string oversized = "<plist><dict><key>k</key><string>" + std::string(kMaxXmlBytes, 'x') +
                            "</string></dict></plist>";
    // In the truncated row both top-level keys survive: "first" is complete, and "second" keeps
    // its unfinished dictionary. The rows with a count of zero yield an empty dictionary, not a
    // null pointer.
    BadInput cases[] = {
        {"missing", "nothere.plist", "", true, "nothere.plist", 0},
        {"empty", "empty.plist", "", false, "empty document", 0},
        {"not XML", "text.plist", "just some words, not markup", false, "not well-formed", 0},
        {"root not a dictionary", "array.plist", "<plist><array><string>a</string></array></plist>", false,
         "root value is not a dictionary", 0},
        {"truncated", "cut.plist",
         "<plist><dict><key>first</key><string>1</string><key>second</key><dict><key>x</key><string>9</string>",
         false, "breaks off inside <dict> (truncated)", 2},
        {"external entity", "xxe.plist",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>"
         "<plist><dict><key>k</key><string>&xxe;</string></dict></plist>",
         false, "entity declarations are refused", 0},
        {"billion laughs", "lol.plist", billionLaughs(), false, "entity declarations are refused", 0},
        {"over the size bound", "huge.plist", oversized, false, "huge.plist", 0},
    };
    for (const BadInput& c : cases) {
        if (!c.missing) assets.write(c.file, c.content);
        // A new capture for each row keeps a message logged for an earlier document from
        // satisfying the checks of a later one.
        LogCapture log;
        Dictionary* root = PlistReader::dictionaryFromFile(c.file);
        ASSERT_NE(root, nullptr) << c.label;
        EXPECT_EQ(root->count(), c.expectedKeys) << c.label;
        EXPECT_TRUE(log.contains(c.file)) << c.label << "\n" << log.dump();
        EXPECT_TRUE(log.contains(c.expectedLog)) << c.label << "\n" << log.dump();
    }
}

TEST_F(PlistReaderTest, a_truncated_document_keeps_what_was_read_before_the_break) {
    std::string doc = "<plist><dict><key>first</key><string>1</string><key>inner</key><dict><key>x</key><string>9</string>";
    Dictionary* root = PlistReader::dictionaryFromBuffer(doc.data(), doc.size(), "cut");
    EXPECT_EQ(root->textForKey("first"), "1");
    // The inner dictionary was never closed, yet it is attached under its key and holds the pair
    // read before the text ran out.
    ASSERT_NE(root->dictionaryForKey("inner"), nullptr);
    EXPECT_EQ(root->dictionaryForKey("inner")->textForKey("x"), "9");
}

TEST_F(PlistReaderTest, a_value_without_a_key_is_skipped_and_the_rest_is_kept) {
    std::string doc = "<plist><dict><string>orphan</string><key>k</key><string>v</string></dict></plist>";
    Dictionary* root = PlistReader::dictionaryFromBuffer(doc.data(), doc.size(), "orphan");
    // The stray value is dropped without shifting the pairing of what follows, so "k" still gets
    // "v".
    EXPECT_EQ(root->allKeys(), std::vector<std::string>{"k"});
    EXPECT_TRUE(engine.log().contains("without a key"));
}

}  // namespace
}  // namespace engine
