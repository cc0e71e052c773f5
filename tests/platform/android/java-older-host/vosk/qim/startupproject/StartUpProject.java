// An older host's start-up class that never learnt "getInt": the library must log the missing method and go on.
package vosk.qim.startupproject;

import bjtest.HostCalls;

public class StartUpProject {
    public static native void readVersionNumber(String versionNumber);
    public static native void readSDCardPath(String path);
    public static native void readApplicationName(String name);
    public static native void OnWindowsFocusChanged();
    public static native void isScreenOnAndUnlocked(boolean onAndUnlocked);
    public static native void SetHandsetEnabled(boolean enabled);

    public static void GetConfigurationDataJni() {
        HostCalls.record("GetConfigurationDataJni()");
        readVersionNumber(HostCalls.versionNumber);
        readSDCardPath(HostCalls.sdCardPath);
        readApplicationName(HostCalls.applicationName);
    }

    public static void setInt(String key, int value) {
        HostCalls.record("setInt(" + HostCalls.quote(key) + "," + value + ")");
    }
}
