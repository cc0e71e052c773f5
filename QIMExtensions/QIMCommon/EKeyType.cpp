// The names of the logical keys as the key-map file writes them.
#include "QIMExtensions/QIMCommon/EKeyType.h"

// Looks the name up by position, so the table must list the names in the order of the EKeyType
// values, without gaps.
const char* EKeyTypeName(int key) {
    static const char* const kNames[] = {
        "kTypeKeyboardBackClicked", "kTypeKeyboardStartClicked", "kTypeLeftDpadClicked",
        "kTypeRightDpadClicked",    "kTypeUpDpadClicked",        "kTypeDownDpadClicked",
        "kTypeAClicked",            "kTypeBClicked",             "kTypeXClicked",
        "kTypeYClicked",            "kTypeJoyBackClicked",       "kTypeJoyStartClicked",
        "kTypeJoyAClicked",         "kTypeJoyBClicked",          "kTypeJoyXClicked",
        "kTypeJoyYClicked",
    };
    if (key < kFirstKeyType || key > kLastKeyType) return nullptr;
    // Key 11 reads entry 0 and key 26 entry 15, the last one.
    return kNames[key - kFirstKeyType];
}
