// Fuzz target: any bytes through the SAX parser, checking that the delegate only ever sees well-formed calls.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/sax_parser.h"
#include "fuzz/support/QuietLog.h"

namespace {

// Aborts on anything a reader of the delegate calls could trip over: a null name, an attribute
// list without its end (however long a well-formed element's list is), an end element that does not close the open one, text of negative length.
class CheckingDelegate : public engine::SaxDelegate {
public:
    std::vector<std::string> open;
    size_t bytesSeen = 0;

    void startElement(void* context, const char* name, const char** attributes) override {
        if (context != this || !name || !attributes) std::abort();
        int i = 0;
        for (; attributes[i] && attributes[i][0] != '\0'; i += 2) {
            if (!attributes[i + 1]) std::abort();  // every name has a value
            bytesSeen += std::strlen(attributes[i]) + std::strlen(attributes[i + 1]);
        }
        // Ended by an empty name with an empty value, then a null.
        if (!attributes[i] || !attributes[i + 1] || attributes[i + 1][0] != '\0' || attributes[i + 2]) std::abort();
        open.emplace_back(name);
    }
    void endElement(void* context, const char* name) override {
        if (context != this || !name || open.empty() || open.back() != name) std::abort();
        open.pop_back();
    }
    void textHandler(void* context, const char* text, int length) override {
        if (context != this || !text || length <= 0) std::abort();
        for (int i = 0; i < length; ++i) bytesSeen += static_cast<unsigned char>(text[i]) != 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingDelegate delegate;
    engine::SaxParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&delegate);
    parser.setContext(&delegate);
    bool ok = parser.parse(reinterpret_cast<const char*>(data), size, "fuzz.xml");
    // A document reported well formed closed every element it opened, and said nothing was wrong.
    if (ok && (!delegate.open.empty() || !parser.lastError().empty())) std::abort();
    if (!ok && parser.lastError().empty()) std::abort();
    return 0;
}
