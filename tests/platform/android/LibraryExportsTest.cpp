// What libblackjack.so shows a host: only its load entries, its natives and the host functions, with full RELRO and immediate binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines a command prints; empty when it cannot be run.
std::vector<std::string> outputOf(const std::string& command) {
    // Runs the command through the shell. A missing tool therefore also ends in an empty list,
    // because the shell itself still starts; callers must not take an empty answer for a good one.
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    char buffer[4096];
    std::string line;
    // fgets returns at most 4095 characters at a time, so the pieces are joined until a newline
    // arrives. A line of 5000 characters and its newline comes as 4095 and then 906, and is stored
    // as one line. Long mangled C++ names make this matter.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    ::pclose(pipe);
    return lines;
}

// The names of the functions and variables the library defines for others to bind to.
std::set<std::string> exportedNames() {
    std::set<std::string> names;
    // Reads the dynamic symbol table, the one other binaries bind against, without the symbols the
    // library merely imports.
    for (const std::string& line : outputOf(std::string("nm -D --defined-only ") + BJ_JNI_LIBRARY)) {
        std::istringstream fields(line);
        std::string address, type, name;
        // A line looks like "0000000000012340 T JNI_OnLoad", with the name in the third field.
        // Lines with fewer fields are skipped.
        if (fields >> address >> type >> name) names.insert(name);
    }
    return names;
}

// Every function the host-function header declares, read from the header itself, so a function added there
// is expected in the export list too.
std::set<std::string> hostFunctionNames() {
    std::ifstream header(BJ_HOST_FUNCTIONS_HEADER);
    std::stringstream text;
    text << header.rdbuf();
    const std::string source = text.str();
    // Each declaration reads "BJ_HOST_FUNCTION <type> <name>(".
    std::set<std::string> names;
    const std::string mark = "BJ_HOST_FUNCTION ";
    // Moves on by one character after each hit, so the search always advances and ends once no
    // mark is left.
    for (size_t at = source.find(mark); at != std::string::npos; at = source.find(mark, at + 1)) {
        // Looks at no more than 200 characters after the mark, which limits the copying; type and
        // name have to fit within them.
        std::istringstream declaration(source.substr(at + mark.size(), 200));
        std::string type, name;
        declaration >> type >> name;
        // Reading stops at white space, so the first parameter may stick to the name:
        // "setIntJNI(const" is cut to "setIntJNI". A name without a bracket stays whole.
        name = name.substr(0, name.find('('));
        // Sorts out mentions of the mark that are no declaration, such as a macro definition
        // followed by extern "C", where the quotes fail the test. The cast is needed because
        // isalnum is undefined for negative char values.
        const auto isIdentifier = [](const std::string& word) {
            return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                   });
        };
        if (isIdentifier(type) && isIdentifier(name)) names.insert(name);
    }
    return names;
}

// Searching backwards from position 0 can match only at the start, so a name that has "Java_"
// further in does not count.
bool isNative(const std::string& name) { return name.rfind("Java_", 0) == 0; }

TEST(JniLibrary, exports_only_its_load_entries_natives_and_host_functions) {
    const std::set<std::string> exported = exportedNames();
    // Without this check an empty list would hold no unexpected name, and the test would pass
    // without having looked at the library.
    ASSERT_FALSE(exported.empty()) << "nm could not read " << BJ_JNI_LIBRARY;
    const std::set<std::string> hostFunctions = hostFunctionNames();
    // A lower bound that shows the header was really parsed. New functions raise the count without
    // breaking the test; removing one may need a lower number here.
    ASSERT_GE(hostFunctions.size(), 14u) << "the header's declarations were not found";

    std::vector<std::string> unexpected;
    for (const std::string& name : exported) {
        if (!isNative(name) && name != "JNI_OnLoad" && name != "JNI_OnUnload" && hostFunctions.count(name) == 0) {
            unexpected.push_back(name);
        }
    }
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " symbols exported beyond the host contract, the first: "
                                    << unexpected.front();
}

TEST(JniLibrary, exports_every_host_function_the_load_entries_and_the_start_up_natives) {
    const std::set<std::string> exported = exportedNames();
    std::set<std::string> required = hostFunctionNames();
    // Names the VM or the Java side looks up by text. If one were missing, the library would still
    // load, and a Java native would fail only when first called.
    required.insert({"JNI_OnLoad", "JNI_OnUnload", "Java_vosk_qim_startupproject_StartUpProject_readVersionNumber",
                     "Java_vosk_qim_startupproject_StartUpProject_readSDCardPath",
                     "Java_vosk_qim_startupproject_StartUpProject_readApplicationName",
                     "Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders"});
    for (const std::string& name : required) {
        EXPECT_EQ(exported.count(name), 1u) << name << " is not exported";
    }
}

TEST(JniLibrary, is_linked_with_full_relro_and_immediate_binding) {
    bool relroSegment = false;
    // The segment marks what the loader makes read-only after relocation. On its own it does not
    // cover lazily bound function addresses, hence the second check below for immediate binding.
    for (const std::string& line : outputOf(std::string("readelf -lW ") + BJ_JNI_LIBRARY)) {
        relroSegment = relroSegment || line.find("GNU_RELRO") != std::string::npos;
    }
    bool bindNow = false;
    for (const std::string& line : outputOf(std::string("readelf -dW ") + BJ_JNI_LIBRARY)) {
        // Linkers record immediate binding either as BIND_NOW or as NOW among the FLAGS_1 bits.
        // The plain word NOW is accepted only on a FLAGS_1 line, so a library name that contains
        // it does not match.
        bindNow = bindNow || line.find("BIND_NOW") != std::string::npos ||
                  (line.find("FLAGS_1") != std::string::npos && line.find("NOW") != std::string::npos);
    }
    EXPECT_TRUE(relroSegment) << "no GNU_RELRO segment";
    EXPECT_TRUE(bindNow) << "no BIND_NOW / NOW flag";
}

}  // namespace
