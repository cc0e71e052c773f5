// Recording stand-in for the host's start-up class: configuration data and stored integers, answered as a host would.
package vosk.qim.startupproject;

import bjtest.HostCalls;
import java.util.HashMap;
import java.util.Map;

public class StartUpProject {
    private static final Map<String, Integer> storedIntegers = new HashMap<>();

    public static native void readVersionNumber(String versionNumber);
    public static native void readSDCardPath(String path);
    public static native void readApplicationName(String name);
    public static native void OnWindowsFocusChanged();
    public static native void isScreenOnAndUnlocked(boolean onAndUnlocked);
    public static native void SetHandsetEnabled(boolean enabled);

    // A real host answers through the three natives before this returns.
    public static void GetConfigurationDataJni() {
        HostCalls.record("GetConfigurationDataJni()");
        readVersionNumber(HostCalls.versionNumber);
        readSDCardPath(HostCalls.sdCardPath);
        readApplicationName(HostCalls.applicationName);
    }

    public static void setInt(String key, int value) {
        HostCalls.record("setInt(" + HostCalls.quote(key) + "," + value + ")");
        storedIntegers.put(key, value);
    }

    public static int getInt(String key, int defaultValue) {
        HostCalls.record("getInt(" + HostCalls.quote(key) + "," + defaultValue + ")");
        return storedIntegers.getOrDefault(key, defaultValue);
    }
}
