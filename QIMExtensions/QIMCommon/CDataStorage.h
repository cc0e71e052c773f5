// Stored values by key: integers kept by the host, strings not kept at all.
#pragma once

#include <string>

class CDataStorage {
public:
    static void setInteger(const char* key, int value);
    // The stored value, `defaultValue` for a key never stored, 0 when the host cannot be asked.
    static int getInteger(const char* key, int defaultValue);
};

// Strings have no storage: setString stores nothing and getString leaves `value` as it is.
void setString(const char* key, std::string& value);
void getString(const char* key, std::string& value);
