// Recording stand-in for the host's utility class: lists its asset folders back to the library before returning.
package vosk.qim.integratedqimutils;

import bjtest.HostCalls;

public class QIMUtil {
    public static native void nativeGetAssetFolders(String[] folders);

    public static void initQimUtilsJni() {
        HostCalls.record("initQimUtilsJni()");
        nativeGetAssetFolders(HostCalls.assetFolders);
    }
}
