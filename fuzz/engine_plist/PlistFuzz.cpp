// Fuzz target: any bytes as a property list, read into values and walked the way the layout loader reads them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/base/autorelease_pool.h"
#include "engine/base/ref.h"
#include "engine/base/values.h"
#include "engine/io/plist_reader.h"
#include "fuzz/support/QuietLog.h"

namespace {

// Reads every value as text and number, every key, to the bottom; returns a checksum so the
// walk is not optimised away.
size_t walk(const engine::Ref* value, int depth) {
    if (!value) return 0;
    if (depth > 1000) std::abort();  // the reader promised a bounded depth
    size_t sum = 0;
    if (auto* s = dynamic_cast<const engine::String*>(value)) {
        sum += s->length() + static_cast<size_t>(s->intValue()) + static_cast<size_t>(s->boolValue());
        sum += static_cast<size_t>(s->doubleValue() != 0);
        // Layouts cut numbers to integers: every number read must be finite.
        if (!std::isfinite(s->floatValue()) || !std::isfinite(s->doubleValue())) std::abort();
        if (std::strlen(s->getCString()) > s->length()) std::abort();
    } else if (auto* a = dynamic_cast<const engine::Array*>(value)) {
        for (size_t i = 0; i < a->count(); ++i) sum += walk(a->objectAtIndex(i), depth + 1);
        if (a->objectAtIndex(a->count()) != nullptr) std::abort();
    } else if (auto* d = dynamic_cast<const engine::Dictionary*>(value)) {
        for (const auto& entry : *d) {
            if (d->objectForKey(entry.key) == nullptr) std::abort();  // every walked key is found again
            sum += entry.key.size() + d->textForKey(entry.key).size() + walk(entry.object.get(), depth + 1);
        }
        sum += d->valueForKey("an absent key")->length();
    } else {
        std::abort();  // the reader makes only strings, arrays and dictionaries
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    engine::RefPtr<engine::Ref> root = engine::adoptRef(engine::PlistReader::readRootFromBuffer(text, size, "fuzz.plist"));
    volatile size_t sink = walk(root.get(), 0);
    engine::Dictionary* dict = engine::PlistReader::dictionaryFromBuffer(text, size, "fuzz.plist");
    if (!dict) std::abort();  // never null: an empty dictionary at worst
    sink = sink + walk(dict, 0);
    (void)sink;
    root = nullptr;
    engine::AutoreleasePool::current().drain();
    return 0;
}
