// The logical keys a platform key code can stand for (11 to 26), and -1 for none.
#pragma once

// Unscoped on purpose: key handlers receive them as plain ints (keyClicked(int key, bool released)).
enum EKeyType {
    kTypeNone = -1,
    kTypeKeyboardBackClicked = 11,
    kTypeKeyboardStartClicked = 12,
    kTypeLeftDpadClicked = 13,
    kTypeRightDpadClicked = 14,
    kTypeUpDpadClicked = 15,
    kTypeDownDpadClicked = 16,
    kTypeAClicked = 17,
    kTypeBClicked = 18,
    kTypeXClicked = 19,
    kTypeYClicked = 20,
    kTypeJoyBackClicked = 21,
    kTypeJoyStartClicked = 22,
    kTypeJoyAClicked = 23,
    kTypeJoyBClicked = 24,
    kTypeJoyXClicked = 25,
    kTypeJoyYClicked = 26,
};

inline constexpr int kFirstKeyType = kTypeKeyboardBackClicked;
inline constexpr int kLastKeyType = kTypeJoyYClicked;

// The name under which a logical key stands in the key-map file ("kTypeJoyYClicked"), or null
// for a value outside 11..26.
const char* EKeyTypeName(int key);
