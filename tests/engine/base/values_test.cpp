// Tests of the reference-counted values: dictionary order, text conversions, arrays and the autorelease pool.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/base/values.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Exercises dictionaries, arrays, strings and the autorelease pool with a headless engine alive
// around each test. Objects from create() start with a reference the pool will release, so they
// last until a drain or the end of a frame unless something retains them. Several tests compare
// Ref::liveObjects before and after a step, which makes it matter exactly where that count is
// taken.
class ValuesTest : public ::testing::Test {
protected:
    testing::HeadlessEngine engine;
};

TEST_F(ValuesTest, a_dictionary_walks_its_keys_in_insertion_order) {
    Dictionary* dict = Dictionary::create();
    // "10" goes in before "2" and "zeta" before "alpha", so sorting by text or by number would
    // break the expected order.
    for (const char* key : {"zeta", "alpha", "10", "2", "mid"}) dict->setObject(String::create(key), key);
    std::vector<std::string> walked;
    for (const auto& entry : *dict) walked.push_back(entry.key);
    EXPECT_EQ(walked, (std::vector<std::string>{"zeta", "alpha", "10", "2", "mid"}));
    EXPECT_EQ(dict->allKeys(), walked);
}

TEST_F(ValuesTest, replacing_a_value_keeps_the_keys_place_and_removing_close_the_gap) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(String::create("1"), "a");
    dict->setObject(String::create("2"), "b");
    dict->setObject(String::create("3"), "c");
    // Setting "a" again changes its value but leaves it first. Once "b" is gone, "c" must still be
    // found although its position has moved.
    dict->setObject(String::create("new"), "a");
    dict->removeObjectForKey("b");
    ASSERT_EQ(dict->allKeys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dict->textForKey("a"), "new");
    EXPECT_EQ(dict->textForKey("c"), "3");
    dict->setObject(String::create("4"), "d");
    EXPECT_EQ(dict->textForKey("d"), "4");
}

TEST_F(ValuesTest, large_and_small_dictionaries_keep_order_and_find_every_key_as_they_grow_and_shrink) {
    // Checked against a plain ordered list, through sizes on both sides of the lookup index.
    Dictionary* dict = Dictionary::create();
    std::vector<std::pair<std::string, std::string>> model;
    // Does the same to the dictionary and the model: a known key keeps its place and takes the new
    // value, an unknown one goes to the end.
    auto set = [&](const std::string& key, const std::string& value) {
        dict->setObject(String::create(value), key);
        for (auto& [k, v] : model)
            if (k == key) {
                v = value;
                return;
            }
        model.emplace_back(key, value);
    };
    // Removing a key that is absent leaves the model as it is, and the dictionary has to do
    // likewise.
    auto remove = [&](const std::string& key) {
        dict->removeObjectForKey(key);
        for (auto it = model.begin(); it != model.end(); ++it)
            if (it->first == key) {
                model.erase(it);
                return;
            }
    };
    // Compares each lookup and the full key order with the model, and makes sure a key that was
    // never set gives null.
    auto check = [&](const char* when) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : model) {
            keys.push_back(k);
            EXPECT_EQ(dict->textForKey(k), v) << when << " key " << k;
        }
        EXPECT_EQ(dict->allKeys(), keys) << when;
        EXPECT_EQ(dict->objectForKey("never-set"), nullptr) << when;
    };
    // Counting down puts node40 first, so insertion order differs from rising order.
    for (int i = 40; i > 0; --i) set("node" + std::to_string(i), std::to_string(i));
    check("after growing");
    for (int i = 1; i <= 40; i += 3) set("node" + std::to_string(i), "replaced");
    check("after replacing");
    // Takes out the 20 even keys and leaves the 20 odd ones, which opens gaps all through the
    // order.
    for (int i = 2; i <= 40; i += 2) remove("node" + std::to_string(i));
    check("after halving");
    // The even keys are already gone, so this also removes absent keys. What stays is node33 with
    // "33", then node7 with "replaced".
    for (int i = 1; i <= 40; ++i)
        if (i != 7 && i != 33) remove("node" + std::to_string(i));
    check("after shrinking to two");
    set("node1", "back");
    // node1 was removed earlier, so it returns as a new key at the end: node33, node7, node1.
    check("after adding again");
}

TEST_F(ValuesTest, a_dictionary_retains_what_it_holds_until_the_entry_goes) {
    // The RefPtr keeps the dictionary itself alive through the drain below.
    RefPtr<Dictionary> dict = Dictionary::create();
    String* value = String::create("kept");
    dict->setObject(value, "k");
    AutoreleasePool::current().drain();  // only the dictionary's reference is left
    ASSERT_EQ(value->retainCount(), 1u);
    EXPECT_EQ(dict->textForKey("k"), "kept");
    // Counted after the drain, so the removal is the one thing that can lower the number.
    int64_t before = Ref::liveObjects();
    dict->removeObjectForKey("k");
    EXPECT_EQ(Ref::liveObjects(), before - 1);
}

TEST_F(ValuesTest, an_absent_or_non_text_value_reads_as_the_empty_text) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(Dictionary::create(), "inner");
    EXPECT_EQ(dict->textForKey("missing"), "");
    // valueForKey can be read even when the entry is not text and yields 0, whereas stringForKey
    // gives null for the same entry. Callers of the latter must check.
    EXPECT_EQ(dict->valueForKey("inner")->intValue(), 0);
    EXPECT_EQ(dict->stringForKey("inner"), nullptr);
    EXPECT_NE(dict->dictionaryForKey("inner"), nullptr);
}

TEST_F(ValuesTest, text_converts_to_numbers_as_the_c_library_does) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    } cases[] = {
        {"42", 42, 42, true},       {"  -7", -7, -7, true},  {"12abc", 12, 12, true},
        {"abc", 0, 0, false},       {"", 0, 0, false},       {"3.75", 3, 3.75f, true},
        {"true", 0, 0, true},       {"false", 0, 0, false},  {"0", 0, 0, false},
        {"99999999999", INT32_MAX, 99999999999.0f, true},   {"+5", 5, 5, true},
        // Numbers no file means: past the float range they stop at its end; not-a-number and
        // infinity read as 0, so nothing downstream converts them to an integer.
        {"1e300", 1, FLT_MAX, true},                        {"-1e300", -1, -FLT_MAX, true},
        {"nan", 0, 0, false},                               {"inf", 0, 0, false},
        {"-Infinity", 0, 0, false},
    };
    // The three conversions can disagree on one text. "true" is 0 as a number yet true as a bool,
    // and "1e300" is 1 as an integer, because reading stops at the "e", but FLT_MAX as a float.
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.intValue(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(s.floatValue(), c.asFloat) << c.text;
        EXPECT_EQ(s.boolValue(), c.asBool) << c.text;
    }
}

TEST_F(ValuesTest, the_autorelease_pool_frees_an_object_at_the_end_of_the_frame_unless_retained) {
    int64_t before = Ref::liveObjects();
    String* dropped = String::create("gone");
    RefPtr<String> kept = String::create("kept");
    (void)dropped;
    EXPECT_EQ(Ref::liveObjects(), before + 2);
    engine.tick();  // the director drains the pool after the frame
    EXPECT_EQ(Ref::liveObjects(), before + 1);
    // The pool's reference went with the frame, leaving the one held by the RefPtr.
    EXPECT_EQ(kept->retainCount(), 1u);
}

TEST_F(ValuesTest, an_object_autoreleased_twice_is_released_twice) {
    int64_t before = Ref::liveObjects();
    String* s = String::create("twice");
    // create() already left one release pending. This extra reference pays for the second one;
    // without it the drain would release the string once too often.
    s->retain();
    s->autorelease();
    // The count of 2 also needs the pool to be empty when the test begins.
    EXPECT_EQ(AutoreleasePool::current().pendingCount(), 2u);
    AutoreleasePool::current().drain();
    EXPECT_EQ(Ref::liveObjects(), before);
}

// The log and String::createWithFormat format through one helper: a long text comes out whole and
// an empty one empty, in both.
TEST_F(ValuesTest, formatted_text_comes_out_whole_whatever_its_length) {
    const std::string longWord(5000, 'x');
    struct Case {
        const char* what;
        std::string argument;
        std::string expected;
    } cases[] = {
        {"short", "seven", "<seven>"},
        {"empty", "", "<>"},
        {"longer than any fixed buffer", longWord, "<" + longWord + ">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        String* text = String::createWithFormat("<%s>", c.argument.c_str());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->str(), c.expected);
        // Started after the string is made, so the one line expected comes from logDebug.
        LogCapture log;
        logDebug("engine.test", "<%s>", c.argument.c_str());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, c.expected);
    }
    EXPECT_EQ(String::createWithFormat("%s", "")->str(), "");  // nothing to write at all
}

TEST_F(ValuesTest, an_array_keeps_order_and_ignores_null) {
    Array* array = Array::create();
    String* a = String::create("a");
    String* b = String::create("b");
    array->addObject(a);
    array->addObject(nullptr);
    array->addObject(b);
    // Inserting at 0 shifts the others up: "first", "a", "b". The null took no place, so the count
    // is 3 and b has index 2.
    array->insertObject(String::create("first"), 0);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(static_cast<String*>(array->objectAtIndex(0))->str(), "first");
    EXPECT_EQ(array->indexOfObject(b), 2u);
    array->removeObject(a);
    EXPECT_EQ(array->lastObject(), b);
    // An index past the end gives null.
    EXPECT_EQ(array->objectAtIndex(7), nullptr);
}

}  // namespace
}  // namespace engine
