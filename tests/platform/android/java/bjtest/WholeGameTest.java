// The whole game through the host contract in a real JVM: the host's renderer starts it with nativeInit and drives
// it with frames, keys and touches, as a device would, from the loading screen through a round, the pause popup and
// the help popup; then every hostile call a careless host could make. Mode "complete" has every host class; mode
// "incomplete" is an older host without the advert and utility classes, which must still play.
package bjtest;

import java.io.File;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import static bjtest.Checks.check;
import static bjtest.Checks.expectCalls;
import static bjtest.Checks.expectEqual;
import static bjtest.Checks.expectLine;
import static bjtest.Checks.expectLineCount;
import static bjtest.Checks.expectNoLine;
import static bjtest.Checks.fail;
import static bjtest.Checks.failures;

import vosk.qim.engine.GameRenderer;
import vosk.qim.integratedwebview.QimWebView;
import vosk.qim.startupproject.StartUpProject;

public final class WholeGameTest {
    // Platform key codes: the phone's back key, the D-pad and its centre (the key map's select).
    private static final int BACK = 4;
    private static final int UP = 19;
    private static final int DOWN = 20;
    private static final int LEFT = 21;
    private static final int RIGHT = 22;
    private static final int SELECT = 23;
    private static final int[] DIRECTIONS = {RIGHT, DOWN, LEFT, UP};

    private static final int BETTING = 11;
    private static final int PLAYING = 12;
    private static final int QUESTION = 13;

    private static List<String> launchLog = new ArrayList<>();

    public static void main(String[] args) {
        String mode = args.length > 0 ? args[0] : "complete";
        Checks.where = () -> " (screens: " + GameProbe.screens() + ", focus: " + GameProbe.focused() + ")";
        Checks.shownLog = WholeGameTest::tail;
        // The test's copy of the library (the probes built in); it captures its log from its load on.
        System.loadLibrary("blackjack");
        String assets = System.getenv("BLACKJACK_ASSETS");
        String[] found = listFolders(assets);
        // As a device's host lists them: ordered for the surface it is about to report (nativeInit below).
        HostCalls.assetFolders = assets == null ? found : ResourceFolderOrder.forSurface(Paths.get(assets), found, 1280, 720);

        foldersAreListedAsOurOtherHostsListThem(assets, found);
        callsBeforeTheGameStarts();
        launch(mode);
        if (mode.equals("complete")) {
            loadingScreenThenMenu();
            menuToTableByKeys();
            aWholeRoundByKeys();
            pauseAndHelpByKeys();
            aTouchPressesAButton();
            pauseResumeAndFocusOverTheTable();
            aSecondSurfaceRestoresOnly();
            hostileCallsChangeNothing();
            leavingTheGame();
        } else {
            anOlderHostStillPlays();
        }

        System.out.println(failures.isEmpty() ? "PASSED" : failures.size() + " check(s) FAILED:");
        for (String failure : failures) System.out.println("  " + failure);
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    // --- the game, step by step ---

    private static void foldersAreListedAsOurOtherHostsListThem(String assets, String[] found) {
        check("the host orders its folders for the surface as the desktop and headless hosts do");
        if (assets == null) {
            fail("BLACKJACK_ASSETS is not set");
            return;
        }
        int[][] surfaces = {{1920, 1080}, {1080, 1920}, {1280, 720}, {1024, 768}, {800, 600}, {3840, 2160}, {1366, 768}};
        for (int[] surface : surfaces) {
            expectEqual(Arrays.asList(ResourceFolderOrder.forSurface(Paths.get(assets), found, surface[0], surface[1])),
                    Arrays.asList(Bridge.folderOrderOfOurHosts(assets, found, surface[0], surface[1])));
        }
        // The point of the order: a full-HD surface gets the full-HD folder first.
        expectEqual(ResourceFolderOrder.forSurface(Paths.get(assets), found, 1920, 1080)[0], "Resource1920x1080");
        expectEqual(HostCalls.assetFolders[0], "Resource1280x720");
    }

    private static void callsBeforeTheGameStarts() {
        check("calls before nativeInit are logged and do nothing");
        GameRenderer.nativeRender();
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        expectEqual(GameRenderer.nativeKeyDown(BACK), false);
        GameRenderer.nativeKeyUp(BACK);
        GameRenderer.nativeTouchesBegin(0, 10, 10);
        GameRenderer.nativeTouchesMove(new int[] {0}, new float[] {12}, new float[] {12});
        StartUpProject.OnWindowsFocusChanged();
        QimWebView.OnHelpInitialized();
        interstitialFailed();
        expectCalls();
        List<String> log = takeLog();
        expectLine(log, "drawFrame before the first surfaceCreated");
        expectLine(log, "keyDown before the first surfaceCreated");
        expectLine(log, "windowFocusChanged before the first surfaceCreated");
        expectLine(log, "helpPageReady before the first surfaceCreated");

        check("a surface no screen has is refused, and nothing launches");
        GameRenderer.nativeInit(0, 720);
        GameRenderer.nativeInit(-1280, 720);
        GameRenderer.nativeInit(1280, 1 << 30);
        expectCalls();
        expectLineCount(takeLog(), "cannot be drawn on; ignored", 3);
        expectEqual(GameProbe.screens(), "");
    }

    private static void launch(String mode) {
        check("nativeInit launches the game: the resource folders, then the configuration data");
        GameRenderer.nativeInit(1280, 720);
        if (mode.equals("complete")) {
            expectCalls("initQimUtilsJni()", "GetConfigurationDataJni()");
        } else {
            expectCalls("GetConfigurationDataJni()");
        }
        expectEqual(Bridge.versionNumber(), HostCalls.versionNumber);
        launchLog = takeLog();
        expectNoLine(launchLog, "ignored");
        frames(1);
        expectEqual(GameProbe.screens(), "loading");
    }

    private static void loadingScreenThenMenu() {
        check("the loading screen is drawn for 100 frames, then the main menu");
        // The first frame already drew it (the launch's scene change takes effect inside that frame).
        int loadingFrames = 1;
        while (loadingFrames < 400) {
            frames(1);
            if (!GameProbe.screens().equals("loading")) break;
            loadingFrames++;
        }
        expectEqual(loadingFrames, 100);
        expectEqual(GameProbe.screens(), "main menu");
        frames(30);
    }

    private static void menuToTableByKeys() {
        check("by keys from the main menu to the table");
        expectEqual(moveFocusTo("btnplay"), true);
        press(SELECT);
        waitFor("table", 120);
        expectEqual(GameProbe.credits(), 1000);
        expectEqual(GameProbe.bet(), 0);
        expectCalls();
    }

    private static void aWholeRoundByKeys() {
        check("a whole round by keys: a chip, Deal, Stand (No to any offer), the payout and the next bet");
        expectEqual(moveFocusTo("btnchip10"), true);
        press(SELECT);
        expectEqual(GameProbe.credits(), 990);
        expectEqual(GameProbe.bet(), 10);
        expectEqual(moveFocusTo("btndeal"), true);
        press(SELECT);
        boolean settled = false;
        for (int step = 0; step < 40 && !settled; step++) {
            frames(60);
            int state = GameProbe.buttonState();
            if (state == BETTING && GameProbe.bet() == 0) {
                settled = true;
            } else if (state == PLAYING && GameProbe.canPress("btndeal") && moveFocusTo("btndeal")) {
                press(SELECT);  // Stand
            } else if (state == QUESTION && GameProbe.canPress("btnbet") && moveFocusTo("btnbet")) {
                press(SELECT);  // No
            }
        }
        expectEqual(settled, true);
        int credits = GameProbe.credits();
        if (credits < 980 || credits > 1020) fail("after one round of 10 the credits are " + credits);
        expectEqual(GameProbe.canPress("btnchip10"), true);
    }

    private static void pauseAndHelpByKeys() {
        check("the back key over the table opens the pause popup");
        press(BACK);
        frames(2);
        expectEqual(GameProbe.screens(), "table > pause");

        check("help from the pause popup asks the host's web view for the page at the layout's rectangle");
        HostCalls.clear();
        expectEqual(moveFocusTo("btnhelp"), true);
        press(SELECT);
        waitFor("table > pause > help", 60);
        frames(2);
        expectCalls("initWebView(100,88,1000,520,"
                + "\"file:///android_asset/Resource1280x720/Localization/Text/EN/help_handset.html\")");

        check("until the host reports the page loaded, the help popup takes no key");
        press(BACK);
        frames(2);
        expectEqual(GameProbe.screens(), "table > pause > help");
        expectCalls();

        check("OnHelpInitialized switches its keys on: the back key closes it and removes the web view");
        QimWebView.OnHelpInitialized();
        frames(2);
        press(BACK);
        frames(2);
        expectEqual(GameProbe.screens(), "table > pause");
        expectCalls("removeWebView()");

        check("continue returns to the table");
        expectEqual(moveFocusTo("btncontinue"), true);
        press(SELECT);
        waitFor("table", 60);
    }

    private static void aTouchPressesAButton() {
        check("a touch on the pause button opens the pause popup; a touch on continue closes it");
        frames(30);
        touch("btnpause");
        waitFor("table > pause", 60);
        frames(30);
        touch("btncontinue");
        waitFor("table", 60);
    }

    private static void pauseResumeAndFocusOverTheTable() {
        check("pause stops the frames; resume and the focus notice open the pause popup at the next frame");
        frames(30);
        GameRenderer.nativeOnPause();
        long before = GameProbe.framesDrawn();
        frames(10);
        expectEqual(GameProbe.framesDrawn(), before);
        GameRenderer.nativeOnResume();
        StartUpProject.isScreenOnAndUnlocked(true);
        StartUpProject.OnWindowsFocusChanged();
        expectEqual(GameProbe.screens(), "table");
        frames(2);
        expectEqual(GameProbe.screens(), "table > pause");

        check("a second focus notice over the open pause popup opens nothing more");
        StartUpProject.OnWindowsFocusChanged();
        frames(3);
        expectEqual(GameProbe.screens(), "table > pause");
        press(BACK);
        waitFor("table", 60);
    }

    private static void aSecondSurfaceRestoresOnly() {
        check("a second nativeInit restores the graphics: no second launch, the table stays");
        HostCalls.clear();
        takeLog();
        GameRenderer.nativeInit(1280, 720);
        frames(2);
        expectCalls();
        expectEqual(GameProbe.screens(), "table");
        List<String> log = takeLog();
        expectLine(log, "The surface was created again");
        expectNoLine(log, "Launch");
        StartUpProject.SetHandsetEnabled(false);
        frames(1);
    }

    private static void hostileCallsChangeNothing() {
        check("hostile touches, keys and switches are logged and change nothing");
        takeLog();
        String screens = GameProbe.screens();
        int credits = GameProbe.credits();
        float[] chip = GameProbe.buttonOnSurface("btnchip10");
        float x = chip == null ? 300 : chip[0];
        float y = chip == null ? 600 : chip[1];
        GameRenderer.nativeTouchesBegin(0, Float.NaN, y);
        GameRenderer.nativeTouchesEnd(0, x, Float.POSITIVE_INFINITY);
        GameRenderer.nativeTouchesBegin(-3, x, y);
        GameRenderer.nativeTouchesMove(null, new float[] {x}, new float[] {y});
        GameRenderer.nativeTouchesMove(new int[] {0}, null, new float[] {y});
        GameRenderer.nativeTouchesCancel(new int[] {0}, new float[] {x}, null);
        GameRenderer.nativeTouchesMove(new int[] {0, 1}, new float[] {x}, new float[] {y, y});
        GameRenderer.nativeTouchesMove(new int[0], new float[0], new float[0]);
        int[] many = new int[64];
        float[] manyX = new float[64];
        float[] manyY = new float[64];
        for (int i = 0; i < many.length; i++) {
            many[i] = i;
            manyX[i] = x;
            manyY[i] = y;
        }
        GameRenderer.nativeTouchesMove(many, manyX, manyY);
        GameRenderer.nativeTouchesCancel(new int[] {0}, new float[] {Float.NaN}, new float[] {y});
        GameRenderer.nativeTouchesEnd(Integer.MAX_VALUE, x, y);
        GameRenderer.nativeKeyDown(-1);
        GameRenderer.nativeKeyUp(Integer.MIN_VALUE);
        GameRenderer.nativeKeyDown(Integer.MAX_VALUE);
        GameRenderer.nativeKeyUp(Integer.MAX_VALUE);
        QimWebView.OnHelpInitialized();  // no help popup open
        interstitialFailed();            // no screen waits for an advert
        StartUpProject.isScreenOnAndUnlocked(false);
        StartUpProject.SetHandsetEnabled(true);
        StartUpProject.readSDCardPath(null);
        frames(30);
        expectEqual(GameProbe.screens(), screens);
        expectEqual(GameProbe.credits(), credits);
        expectEqual(GameProbe.bet(), 0);
        List<String> log = takeLog();
        expectLineCount(log, "not a number; event dropped", 3);
        expectLineCount(log, "negative id", 1);
        expectLineCount(log, "array; event dropped", 3);
        expectLine(log, "2 ids but 1 x and 2 y coordinates; event dropped");
        expectLine(log, "0 touches in one event");
        expectLine(log, "64 touches in one event");
        expectCalls();
    }

    private static void leavingTheGame() {
        check("the main menu's back key ends the game; every call after that is logged and does nothing");
        press(BACK);
        waitFor("table > pause", 60);
        expectEqual(moveFocusTo("btnmainmenu"), true);
        press(SELECT);
        waitFor("main menu", 120);
        frames(30);
        press(BACK);
        frames(3);
        takeLog();
        HostCalls.clear();
        GameRenderer.nativeRender();
        GameRenderer.nativeKeyDown(BACK);
        GameRenderer.nativeTouchesBegin(0, 10, 10);
        StartUpProject.OnWindowsFocusChanged();
        QimWebView.OnHelpInitialized();
        GameRenderer.nativeOnResume();
        List<String> log = takeLog();
        expectLine(log, "drawFrame after the game ended");
        expectLine(log, "keyDown after the game ended");
        expectLine(log, "windowFocusChanged after the game ended");
        expectCalls();
    }

    private static void anOlderHostStillPlays() {
        check("an older host without the utility and advert classes: logged, and the game still runs to its menu");
        // Without the utility class there is no list of resource folders: the screens find no layouts,
        // and the game still runs, frame after frame, from the top of the assets.
        expectLine(launchLog, "Failed to find class of vosk/qim/integratedqimutils/QIMUtil");
        frames(120);
        expectEqual(GameProbe.screens(), "main menu");
        interstitialFailed();
        frames(2);
        expectCalls();
    }

    // --- helpers ---

    // The advert class is missing in the older host; its native is then reached through the bridge's
    // own declaration of it on that class name.
    private static void interstitialFailed() {
        try {
            Class.forName("vosk.qim.integratedads.QimIntegratedAds", true, WholeGameTest.class.getClassLoader())
                    .getMethod("OnInterstitialAdFailed")
                    .invoke(null);
        } catch (ReflectiveOperationException missing) {
            // An older host has no advert class at all: nothing to report.
        }
    }

    private static String[] listFolders(String root) {
        File[] entries = root == null ? null : new File(root).listFiles(File::isDirectory);
        if (entries == null) return new String[0];
        String[] names = new String[entries.length];
        for (int i = 0; i < entries.length; i++) names[i] = entries[i].getName();
        Arrays.sort(names);
        return names;
    }

    private static void frames(int count) {
        for (int i = 0; i < count; i++) GameRenderer.nativeRender();
    }

    // A key pressed and let go, a frame after each, as a remote's press arrives.
    private static void press(int code) {
        GameRenderer.nativeKeyDown(code);
        frames(1);
        GameRenderer.nativeKeyUp(code);
        frames(1);
    }

    private static void touch(String selector) {
        float[] at = GameProbe.buttonOnSurface(selector);
        if (at == null) {
            fail("no button " + selector + " on " + GameProbe.screens());
            return;
        }
        GameRenderer.nativeTouchesBegin(0, at[0], at[1]);
        frames(1);
        GameRenderer.nativeTouchesEnd(0, at[0], at[1]);
        frames(1);
    }

    private static void waitFor(String screens, int maxFrames) {
        for (int i = 0; i < maxFrames && !GameProbe.screens().equals(screens); i++) frames(1);
        expectEqual(GameProbe.screens(), screens);
    }

    // Walks the focus with the D-pad, as a player with a remote does, until `selector` has it: depth first over the
    // tab file's neighbours, stepping back with the opposite key.
    private static boolean moveFocusTo(String selector) {
        return walk(selector, new HashSet<>());
    }

    private static boolean walk(String selector, Set<String> visited) {
        String here = GameProbe.focused();
        if (here.equals(selector)) return true;
        visited.add(here);
        for (int direction : DIRECTIONS) {
            press(direction);
            String there = GameProbe.focused();
            if (there.equals(selector)) return true;
            if (!there.equals(here) && !visited.contains(there) && walk(selector, visited)) return true;
            if (!GameProbe.focused().equals(here)) press(opposite(direction));
            if (!GameProbe.focused().equals(here)) return walk(selector, visited);
        }
        return false;
    }

    private static int opposite(int direction) {
        switch (direction) {
            case RIGHT: return LEFT;
            case LEFT: return RIGHT;
            case UP: return DOWN;
            default: return UP;
        }
    }

    private static List<String> takeLog() {
        return Arrays.asList(Bridge.takeLog());
    }

    // The log without the key map's line per key looked up, which would bury the rest.
    private static List<String> tail(List<String> log) {
        List<String> kept = new ArrayList<>();
        for (String line : log) {
            if (!line.contains("MapCorrespondingHandSetValues")) kept.add(line);
        }
        return kept.size() > 60 ? kept.subList(kept.size() - 60, kept.size()) : kept;
    }
}
