// Tests of the SAX parser: the delegate's events, the attribute list, and refusals.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/sax_parser.h"
#include "engine/io/xml_safety.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Records events as text lines: "<name a=1 b=2>", "text:...", "</name>".
class Recorder : public SaxDelegate {
public:
    // One line per event in arrival order, so a test can compare a whole parse with a single
    // expected list.
    std::vector<std::string> events;
    void startElement(void*, const char* name, const char** attributes) override {
        std::string line = std::string("<") + name;
        // Stops at a null pointer or at an empty name. Only names are tested, so an attribute with
        // an empty value does not end the walk: extra="" is recorded as " extra=" and the loop
        // goes on to the next pair.
        for (int i = 0; attributes[i] && attributes[i][0]; i += 2) line += std::string(" ") + attributes[i] + "=" + attributes[i + 1];
        events.push_back(line + ">");
    }
    void endElement(void*, const char* name) override { events.push_back(std::string("</") + name + ">"); }
    void textHandler(void*, const char* text, int length) override {
        std::string t(text, static_cast<size_t>(length));
        // One run of text can arrive in several calls, for example around an entity or a CDATA
        // section. Pieces with no element event between them are joined into one line, so expected
        // lists do not depend on where the parser splits. The rfind from position 0 is a prefix
        // test.
        if (!events.empty() && events.back().rfind("text:", 0) == 0) {
            events.back() += t;
        } else {
            events.push_back("text:" + t);
        }
    }
};

// Googletest builds a new fixture for each test, so each one starts with its own headless engine.
// Tests read the parser's complaints back through engine.log().
class SaxParserTest : public ::testing::Test {
protected:
    testing::HeadlessEngine engine;
};

TEST_F(SaxParserTest, the_delegate_gets_elements_attributes_in_order_and_text) {
    // Covers several sources of text in one note: raw UTF-8 bytes, an entity and a CDATA section
    // whose <raw> must stay text instead of becoming an element. The XML declaration yields no
    // event, and the self-closing item still yields an end event. The space after \xA9 also ends
    // the hex escape.
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<config version=\"2\"><item name=\"splash\" value=\"on\" extra=\"\"/>"
                      "<note>caf\xC3\xA9 &amp; <![CDATA[<raw>]]></note></config>";
    Recorder recorder;
    SaxParser parser;
    // The explicit init is optional before a parse: the other tests here parse without calling it.
    ASSERT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(&recorder);
    ASSERT_TRUE(parser.parse(doc.data(), doc.size(), "config"));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"<config version=2>", "<item name=splash value=on extra=>",
                                                         "</item>", "<note>", "text:caf\xC3\xA9 & <raw>", "</note>",
                                                         "</config>"}));
}

TEST_F(SaxParserTest, the_attribute_list_is_name_value_pairs_ended_by_an_empty_name) {
    struct Collector : SaxDelegate {
        std::vector<std::string> pairs;
        // Starts false, so a document that never reaches startElement fails the check instead of
        // passing by default.
        bool nullAfterTheEnd = false;
        void startElement(void*, const char*, const char** attributes) override {
            pairs.clear();
            int i = 0;
            // Reads attributes[i][0] without a null check, so the list must end in an empty string
            // and not in a bare null, even for an element with no attributes.
            for (; attributes[i][0] != '\0'; i += 2) pairs.push_back(std::string(attributes[i]) + "=" + attributes[i + 1]);
            // Checks the whole tail of the list. With x, y and z the pairs fill slots 0 to 5, so i
            // ends at 6: slot 6 is the empty name, slot 7 an empty value and slot 8 the null
            // pointer.
            nullAfterTheEnd = attributes[i + 1] && attributes[i + 1][0] == '\0' && attributes[i + 2] == nullptr;
        }
        void endElement(void*, const char*) override {}
        void textHandler(void*, const char*, int) override {}
    };
    // The namespace case shows that xmlns:q is consumed and not delivered, while q:k keeps its
    // prefix. The last case shows that references are replaced once only: &amp;#38; becomes the
    // text &#38; and is not read again as a character reference, while &#233; becomes the two
    // UTF-8 bytes C3 A9.
    struct Case {
        const char* doc;
        std::vector<std::string> expected;
    } cases[] = {
        {"<a x=\"1\" y=\"two words\" z=\"\"/>", {"x=1", "y=two words", "z="}},
        {"<a/>", {}},
        {"<a xmlns:q=\"urn:q\" q:k=\"v\" b=\"&lt;&amp;&gt;\"/>", {"q:k=v", "b=<&>"}},
        {"<a p=\"Tom &amp; Jerry &amp;#38; &#38; &#x41;&#233;\"/>", {"p=Tom & Jerry &#38; & A\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        Collector collector;
        SaxParser parser;
        parser.setDelegator(&collector);
        ASSERT_TRUE(parser.parse(c.doc, std::strlen(c.doc), "attrs")) << c.doc;
        EXPECT_EQ(collector.pairs, c.expected) << c.doc;
        EXPECT_TRUE(collector.nullAfterTheEnd) << c.doc;
    }
}

TEST_F(SaxParserTest, a_file_is_read_through_the_file_utilities) {
    // This overload takes only a file name, which is looked up under the assets root, so the root
    // has to be set before the parse.
    testing::TempAssets assets;
    engine.setAssetsRoot(assets.root());
    assets.write("01config.xml", "<root><splash>1</splash></root>");
    Recorder recorder;
    SaxParser parser;
    parser.setDelegator(&recorder);
    ASSERT_TRUE(parser.parse("01config.xml"));
    // The five events are <root>, <splash>, text:1, </splash> and </root>.
    EXPECT_EQ(recorder.events.size(), 5u);
    // The second name was never written. The same parser reports failure through its return value
    // and names the file in the log.
    EXPECT_FALSE(parser.parse("02config.xml"));
    EXPECT_TRUE(engine.log().contains("02config.xml"));
}

TEST_F(SaxParserTest, entity_declarations_stop_the_parse_before_any_entity_is_used) {
    // The entity is declared in the DOCTYPE and used inside <r>. An empty event list proves that
    // the refusal comes at the declaration, before even <r> is delivered.
    std::string doc = "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>&e;</r>";
    Recorder recorder;
    SaxParser parser;
    parser.setDelegator(&recorder);
    EXPECT_FALSE(parser.parse(doc.data(), doc.size(), "hostile.xml"));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(engine.log().contains("hostile.xml: the document declares the entity \"e\""));
}

TEST_F(SaxParserTest, a_broken_document_reports_the_line_and_keeps_earlier_events) {
    std::string doc = "<r><a>1</a>\n\n<b>2</c></r>";
    Recorder recorder;
    SaxParser parser;
    parser.setDelegator(&recorder);
    EXPECT_FALSE(parser.parse(doc.data(), doc.size(), "broken.xml"));
    EXPECT_TRUE(engine.log().contains("broken.xml: not well-formed XML at line 3"));
    // A fatal assertion, because the next line indexes into the list.
    ASSERT_GE(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[1], "<a>");
}

TEST_F(SaxParserTest, only_utf8_is_accepted) {
    SaxParser parser;
    EXPECT_TRUE(parser.init("UTF-8"));
    EXPECT_FALSE(parser.init("UTF-16"));
}

TEST_F(SaxParserTest, bad_input_is_logged_with_the_file_name_and_keeps_what_came_before_the_fault) {
    testing::TempAssets assets;
    engine.setAssetsRoot(assets.root());
    // A real DTD on disk that would declare the entity, were it ever loaded.
    std::string dtd = assets.write("evil.dtd", "<!ENTITY undefined \"LEAKED\">");
    // Each row gives a file's content, a piece of text the log must hold and the exact events that
    // may arrive before the failure. The cut document still delivers everything up to <ads>. The
    // document with an external DTD delivers <c> and then fails at the undefined entity, with no
    // text from the DTD on disk. The huge one is 7 bytes over the bound, the length of its two
    // tags.
    struct Case {
        const char* label;
        const char* file;
        std::string content;
        bool missing;
        const char* expectedLog;
        std::vector<std::string> expectedEvents;
    } cases[] = {
        {"missing", "absent.xml", "", true, "cannot read the file", {}},
        {"empty", "empty.xml", "", false, "empty document", {}},
        {"not XML", "words.xml", "splash on, adverts off", false, "not well-formed", {}},
        {"truncated", "cut.xml", "<config><splash>1</splash><ads>", false, "breaks off inside <ads> (truncated)",
         {"<config>", "<splash>", "text:1", "</splash>", "<ads>"}},
        {"external entity", "xxe.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE c [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><c>&x;</c>", false,
         "entity declarations are refused", {}},
        {"external parameter entity", "xxe-param.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE c [<!ENTITY % p SYSTEM \"http://example.invalid/evil.dtd\"> %p;]><c/>",
         false, "entity declarations are refused", {}},
        {"external DTD is never fetched", "dtd.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE c SYSTEM \"file://" + dtd + "\"><c>&undefined;</c>", false,
         "dtd.xml", {"<c>"}},
        {"billion laughs", "lol.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><l>&c;</l>",
         false, "entity declarations are refused", {}},
        {"bytes that are not in the declared encoding", "badenc.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-16\"?><c>\xff\xff\xff</c>", false, "badenc.xml", {}},
        {"an unknown encoding", "nope.xml", "<?xml version=\"1.0\" encoding=\"NOPE-9\"?><c/>", false, "nope.xml", {}},
        {"over the size bound", "huge.xml", "<c>" + std::string(kMaxXmlBytes, ' ') + "</c>", false, "huge.xml", {}},
    };
    for (const Case& c : cases) {
        if (!c.missing) assets.write(c.file, c.content);
        // A fresh capture for each row, so a message logged by an earlier row cannot satisfy this
        // one.
        LogCapture log;
        Recorder recorder;
        SaxParser parser;
        parser.setDelegator(&recorder);
        EXPECT_FALSE(parser.parse(c.file)) << c.label;
        // The failure must also be available from the parser itself, not just from the log.
        EXPECT_FALSE(parser.lastError().empty()) << c.label;
        EXPECT_EQ(recorder.events, c.expectedEvents) << c.label;
        EXPECT_TRUE(log.contains(c.file)) << c.label << "\n" << log.dump();
        EXPECT_TRUE(log.contains(c.expectedLog)) << c.label << "\n" << log.dump();
    }
}

TEST_F(SaxParserTest, a_document_just_under_the_size_bound_is_read) {
    // The tags take 3 + 4 = 7 bytes, so the document is exactly kMaxXmlBytes long. The bound is
    // inclusive: a document of that size is still read.
    std::string doc = "<c>" + std::string(kMaxXmlBytes - 7, ' ') + "</c>";
    ASSERT_EQ(doc.size(), kMaxXmlBytes);
    Recorder recorder;
    SaxParser parser;
    parser.setDelegator(&recorder);
    EXPECT_TRUE(parser.parse(doc.data(), doc.size(), "big"));
    EXPECT_EQ(recorder.events.front(), "<c>");
}

// An element with `count` attributes a0="0" a1="1" …, after a first line.
std::string elementWithAttributes(size_t count) {
    std::string doc = "<c>\n<e";
    for (size_t i = 0; i < count; ++i) doc += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return doc + "/></c>";
}

TEST_F(SaxParserTest, a_readers_attribute_bound_refuses_a_crowded_element_before_parsing_it) {
    struct Case {
        const char* label;
        std::string doc;
        bool read;
    };
    // The rows without a crowded element hold more than 16 equals signs each, so a count of bare
    // signs would refuse them. The quoted row has 2 real attributes, with 2 signs inside the first
    // value and 16 inside the second, which makes 20 in all. It also covers both kinds of quote.
    const std::vector<Case> cases = {
        {"as many attributes as the bound", elementWithAttributes(16), true},
        {"one more than the bound", elementWithAttributes(17), false},
        {"signs inside quoted values do not count", "<c a=\"x=y=z\" b='1=2=3=4=5=6=7=8=9=10=11=12=13=14=15=16=17'/>", true},
        {"signs in comments, CDATA and instructions do not count",
         "<c><!-- " + std::string(40, '=') + " --><![CDATA[" + std::string(40, '=') + "]]><?pi " +
             std::string(40, '=') + "?></c>", true},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        SaxParser parser;
        parser.setDelegator(&recorder);
        parser.setLimits({.maxBytes = kMaxXmlBytes, .maxAttributesPerElement = 16});
        // The rows share the engine's log, so it is emptied to keep one row's refusal from being
        // found by the next.
        engine.log().clear();
        EXPECT_EQ(parser.parse(c.doc.data(), c.doc.size(), "crowded.xml"), c.read) << c.label << "\n" << engine.log().dump();
        if (!c.read) {
            EXPECT_TRUE(recorder.events.empty()) << c.label << ": refused before any element is delivered";
            EXPECT_TRUE(engine.log().contains("crowded.xml: an element at line 2 has 17 attributes, over the limit of 16"))
                << engine.log().dump();
        }
    }
}

TEST_F(SaxParserTest, without_a_bound_of_its_own_a_reader_takes_a_well_formed_element_of_many_attributes) {
    const std::string doc = elementWithAttributes(5000);
    Recorder recorder;
    SaxParser parser;
    parser.setDelegator(&recorder);
    ASSERT_TRUE(parser.parse(doc.data(), doc.size(), "many.xml")) << engine.log().dump();
    // The events are <c>, the newline as text, <e ...>, </e> and </c>, which puts the crowded
    // element at index 2.
    ASSERT_EQ(recorder.events.size(), 5u);
    EXPECT_EQ(recorder.events[2].rfind("<e a0=0 a1=1 ", 0), 0u);
    // The closing bracket in the searched text shows that a4999 is the last attribute and that
    // nothing follows it.
    EXPECT_NE(recorder.events[2].find(" a4999=4999>"), std::string::npos);
}

TEST_F(SaxParserTest, a_readers_size_bound_applies_to_files_and_buffers) {
    // 2000 spaces plus 7 bytes of tags make the 2007 bytes named in the message below.
    const std::string doc = "<c>" + std::string(2000, ' ') + "</c>";
    testing::TempAssets assets;
    engine.setAssetsRoot(assets.root());
    assets.write("sized.xml", doc);
    SaxParser parser;
    // No delegate is set, since both parses are refused on size. The limits stay with the parser,
    // so this one call covers the buffer and the file.
    parser.setLimits({.maxBytes = 1024});
    EXPECT_FALSE(parser.parse(doc.data(), doc.size(), "sized buffer"));
    EXPECT_TRUE(engine.log().contains("sized buffer: document of 2007 bytes is over the limit of 1024")) << engine.log().dump();
    EXPECT_FALSE(parser.parse("sized.xml"));
    // For a file the bound is applied while reading, so the message is the one for a failed read
    // and gives the limit, not the document's size.
    EXPECT_TRUE(engine.log().contains("sized.xml: cannot read the file (missing, unreadable or over 1024 bytes)"))
        << engine.log().dump();
}

}  // namespace
}  // namespace engine
