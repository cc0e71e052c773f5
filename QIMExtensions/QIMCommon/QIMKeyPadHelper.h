// The key map: platform key codes of remotes and game pads to logical keys, read from the key-map file at launch.
#pragma once

#include <map>

#include "QIMExtensions/QIMCommon/EKeyType.h"

// The files, relative to the resource folder; the Android one wins when both exist.
inline constexpr const char* kKeypadValuesAndroidFile = "Raw/Generic/KeypadValues_Android.xml";
inline constexpr const char* kKeypadValuesQIMFile = "Raw/Generic/KeypadValues_QIM.xml";

class QIMKeyPadHelper {
public:
    // Logical key → platform key code. Empty until ReadHandSetValues fills it; a logical key that
    // the file does not name has no entry and so matches no code.
    static std::map<EKeyType, int> keyValues;

    // Reads the key map (handset mode, at launch). Without a readable file the map keeps its
    // contents.
    static void ReadHandSetValues();

    // The logical key of a platform key code, or -1. Two logical keys with one code: the lower wins.
    static int MapCorrespondingHandSetValues(int code);

    // Plugs MapCorrespondingHandSetValues into the engine's key dispatcher, which otherwise maps
    // every code to -1. The application calls it once at launch (the dispatcher's reset drops it).
    static void InstallKeyMapper();

    // Empties keyValues (tests).
    static void resetForTesting();
};
