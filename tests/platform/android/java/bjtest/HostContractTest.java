// The host contract in a real JVM: which host methods the library calls, with which arguments, and how it
// copes with a host that lacks a class or a method. Mode "complete" has every host class; mode
// "incomplete" is an older host: no advert or utility class, no "getInt", "scrollWebView" with a long.
package bjtest;

import java.util.Arrays;
import java.util.List;

import static bjtest.Checks.check;
import static bjtest.Checks.checks;
import static bjtest.Checks.expectCalls;
import static bjtest.Checks.expectEqual;
import static bjtest.Checks.expectLine;
import static bjtest.Checks.expectLineCount;
import static bjtest.Checks.expectNoLine;
import static bjtest.Checks.fail;
import static bjtest.Checks.failures;

public final class HostContractTest {

    public static void main(String[] args) {
        String mode = args.length > 0 ? args[0] : "complete";
        Checks.oneEntryPerCheck = true;
        // The test's copy of the library, with the natives of Bridge built in; it captures its log from
        // the moment it is loaded, before its own load entry runs.
        System.loadLibrary("blackjack");
        if (mode.equals("complete")) {
            completeHost();
        } else if (mode.equals("incomplete")) {
            incompleteHost();
        } else {
            fail("unknown mode " + mode);
        }
        System.out.println();
        System.out.println("Host contract (" + mode + " host): " + (checks - failures.size()) + " of " + checks
                + " checks passed");
        for (String failure : failures) {
            System.out.println("  FAILED " + failure);
        }
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void completeHost() {
        check("the library loads and finds every host class");
        List<String> loadLog = Arrays.asList(Bridge.takeLog());
        expectNoLine(loadLog, "missing at load");

        // First of all calls on the advert class: no call from the main thread can have found it yet, and
        // a natively attached thread's FindClass only sees the system class loader.
        check("a thread the VM has never seen is attached and reaches the host through the class cached at load");
        Bridge.removeAdsFromNativeThread();
        expectCalls("removeAdsJni()");
        expectNoLine(Arrays.asList(Bridge.takeLog()), "Failed");

        check("the asset folders are asked for once and filtered to the Resource folders");
        // Forty more folders than the VM's 32 guaranteed local references: each element must be let go.
        String[] folders = new String[45];
        String[] named = {"Resource1280x720", "Fonts", null, "Resource1024x768", "Resource\u00e9t\u00e9"};
        System.arraycopy(named, 0, folders, 0, named.length);
        for (int i = named.length; i < folders.length; i++) {
            folders[i] = String.format("Sound%02d", i);
        }
        HostCalls.assetFolders = folders;
        expectArray(Bridge.assetFolders(), "Resource1280x720", "Resource1024x768", "Resource\u00e9t\u00e9");
        expectCalls("initQimUtilsJni()");
        List<String> log = Arrays.asList(Bridge.takeLog());
        expectLine(log, "Eneter here string count = 45");
        expectLine(log, "Asset Folders 3 =  Resource1024x768");
        expectLine(log, "1 of 45 elements are null; skipped (the first is element 2)");
        Bridge.assetFolders();
        expectCalls();

        check("the configuration data arrives through the three natives, text intact");
        HostCalls.versionNumber = "2.5.1-\u03b2";
        HostCalls.sdCardPath = "/storage/emulated/0/Download/\ud83c\udca1 cards";
        HostCalls.applicationName = "Blackjack";
        Bridge.getConfigurationData();
        expectCalls("GetConfigurationDataJni()");
        expectEqual(Bridge.versionNumber(), "2.5.1-\u03b2");
        expectEqual(Bridge.sdCardPath(), "/storage/emulated/0/Download/\ud83c\udca1 cards");
        expectEqual(Bridge.applicationName(), "Blackjack");

        check("a null from the host leaves the stored text as it was");
        HostCalls.versionNumber = null;
        Bridge.getConfigurationData();
        expectCalls("GetConfigurationDataJni()");
        expectEqual(Bridge.versionNumber(), "2.5.1-\u03b2");
        expectLine(Arrays.asList(Bridge.takeLog()), "libQimAndroidJniHelper: readVersionNumber: the host passed no string");

        check("adverts: each request is one call with the arguments in order");
        Bridge.showBannerAds(1, 2, 3, 4, "ignored before registration");
        Bridge.registerAds("AdMob");
        Bridge.showBannerAds(12, 640, 468, 60, "0123456789abcdef");
        Bridge.setAdsVisibility(true);
        Bridge.setAdsPosition(-1, 0, Integer.MAX_VALUE, 5);
        Bridge.showInterstitialAds("ca0123456789abcdefghijklmnopqrstuv");
        Bridge.setAdsVisibility(false);
        Bridge.removeAds();
        Bridge.unRegisterAds();
        Bridge.showBannerAds(0, 0, 320, 50, null);
        expectCalls("initAdsJni(1)", "showBannerAdsJni(12,640,468,60,\"0123456789abcdef\")", "SetAdsVisibilityJni(true)",
                "SetAdsPositionJni(-1,0,2147483647,5)", "showInterstitialAdsJni()", "SetAdsVisibilityJni(false)",
                "removeAdsJni()", "disableAdsJni()", "showBannerAdsJni(0,0,320,50,\"\")");

        check("text that is not valid UTF-8 reaches the host as a valid string");
        Bridge.showBannerWithRawUnitId(new byte[] {'a', (byte) 0xC3, 'b', (byte) 0xF0, (byte) 0x9F, (byte) 0x82, (byte) 0xA1});
        expectCalls("showBannerAdsJni(0,0,0,0,\"a\\ufffdb\\ud83c\\udca1\")");

        check("the web view is called even without an open view");
        Bridge.scrollWebView(2);
        Bridge.removeWebView();
        Bridge.initWebView(140, 60, 1000, 600, "file:///android_asset/Resource1280x720/Localization/Text/EN/help.html");
        Bridge.scrollWebView(1);
        Bridge.removeWebView();
        expectCalls("scrollWebView(2)", "removeWebView()",
                "initWebView(140,60,1000,600,\"file:///android_asset/Resource1280x720/Localization/Text/EN/help.html\")",
                "scrollWebView(1)", "removeWebView()");

        check("stored integers: the host's value, or the default for a key never stored");
        Bridge.setInteger("credits", 1250);
        expectEqual(Bridge.getInteger("credits", 1000), 1250);
        expectEqual(Bridge.getInteger("never-stored", 77), 77);
        expectCalls("setInt(\"credits\",1250)", "getInt(\"credits\",1000)", "getInt(\"never-stored\",77)");

        check("a host method that throws is logged and cleared, and the next call works");
        Bridge.takeLog();
        HostCalls.throwFrom = "removeAdsJni";
        Bridge.removeAds();
        Bridge.removeAds();
        expectCalls("removeAdsJni()", "removeAdsJni()");
        expectLine(Arrays.asList(Bridge.takeLog()), "libQimAndroidIntegratedAds: Host method removeAdsJni threw "
                + "java.lang.IllegalStateException: host refused removeAdsJni(); exception cleared");
        HostCalls.throwFrom = "getInt";
        expectEqual(Bridge.getInteger("credits", 1000), 0);
        expectEqual(Bridge.getInteger("credits", 1000), 1250);
        HostCalls.take();

        // Last, as it lists the asset folders again a hundred times over.
        check("a hundred rounds of every host call in one native frame leave no local reference behind");
        HostCalls.assetFolders = new String[] {"Resource1280x720"};
        HostCalls.versionNumber = "2.5.1";
        Bridge.repeatEveryHostCall(100);
        List<String> calls = HostCalls.take();
        List<String> oneRound = Arrays.asList("initAdsJni(0)", "showBannerAdsJni(12,640,468,60,\"0123456789abcdef\")",
                "SetAdsPositionJni(1,2,3,4)", "showInterstitialAdsJni()", "SetAdsVisibilityJni(true)", "removeAdsJni()",
                "disableAdsJni()", "initWebView(140,60,1000,600,\"file:///android_asset/help.html\")", "scrollWebView(1)",
                "removeWebView()", "GetConfigurationDataJni()", "setInt(\"credits\",0)", "getInt(\"credits\",0)",
                "initQimUtilsJni()");
        expectEqual(calls.size(), 100 * oneRound.size());
        expectEqual(calls.subList(0, Math.min(calls.size(), oneRound.size())), oneRound);
    }

    private static void incompleteHost() {
        check("host classes missing at load are logged each once, and the rest still load");
        List<String> loadLog = Arrays.asList(Bridge.takeLog());
        expectLineCount(loadLog, "Host class vosk/qim/integratedads/QimIntegratedAds is missing at load", 1);
        expectLineCount(loadLog, "Host class vosk/qim/integratedqimutils/QIMUtil is missing at load", 1);
        expectLineCount(loadLog, "missing at load", 2);

        check("calls on the missing advert class are logged with its name and skipped");
        Bridge.registerAds("AdMob");
        Bridge.showBannerAds(12, 640, 468, 60, "0123456789abcdef");
        Bridge.removeAds();
        expectCalls();
        List<String> log = Arrays.asList(Bridge.takeLog());
        expectLineCount(log, "libQimAndroidIntegratedAds: Failed to find class of vosk/qim/integratedads/QimIntegratedAds", 3);

        check("without the utility class there are no asset folders, and the request is logged, not fatal");
        expectArray(Bridge.assetFolders());
        expectCalls();
        expectLineCount(Arrays.asList(Bridge.takeLog()),
                "libBlackjackJniLookup: Failed to find class of vosk/qim/integratedqimutils/QIMUtil", 1);

        check("a missing getInt is logged and answers 0 whatever the default");
        expectEqual(Bridge.getInteger("credits", 55), 0);
        expectEqual(Bridge.getInteger("credits", -3), 0);
        expectCalls();
        expectLineCount(Arrays.asList(Bridge.takeLog()), "libQimAndroidJniHelper: Failed to find static method id of getInt", 2);

        check("a host method with another signature is not called, and is logged as missing");
        Bridge.scrollWebView(2);
        expectCalls();
        expectLineCount(Arrays.asList(Bridge.takeLog()), "libBlackjackJniLookup: Failed to find static method id of scrollWebView", 1);

        check("the methods the older host has still work");
        Bridge.setInteger("credits", 3);
        Bridge.getConfigurationData();
        Bridge.initWebView(0, 0, 640, 480, "file:///android_asset/Resource1280x720/Localization/Text/EN/help.html");
        Bridge.removeWebView();
        expectCalls("setInt(\"credits\",3)", "GetConfigurationDataJni()",
                "initWebView(0,0,640,480,\"file:///android_asset/Resource1280x720/Localization/Text/EN/help.html\")",
                "removeWebView()");
        expectEqual(Bridge.applicationName(), "Blackjack");
        expectNoLine(Arrays.asList(Bridge.takeLog()), "Failed");
    }

    private static void expectArray(String[] actual, String... expected) {
        if (!Arrays.equals(actual, expected)) {
            fail("got " + Arrays.toString(actual) + ", expected " + Arrays.toString(expected));
        }
    }
}
