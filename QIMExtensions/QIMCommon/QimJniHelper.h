// The start-up bridge: configuration data and integers stored by key, asked of the host's start-up class.
#pragma once

namespace QimJniHelper {

class QimJniHelper {
public:
    // Created on first use and never destroyed.
    static QimJniHelper* startupEngine();

    // The host answers, before this returns, with the version number, the external-storage path and the
    // application name, which land in the configuration manager.
    void GetConfigurationData();
    void setIntData(const char* key, int value);
    // The host's stored value, or `defaultValue` as the host applies it; 0 when the host cannot be asked.
    int getIntData(const char* key, int defaultValue);

private:
    QimJniHelper() = default;
};

}  // namespace QimJniHelper
