// What the recording host classes were asked, in order, and what they answer when the library asks for data.
package bjtest;

import java.util.ArrayList;
import java.util.List;

public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    // Answers the host gives; the driver changes them to feed the library awkward text.
    public static String versionNumber = "2.5.1";
    public static String sdCardPath = "/storage/emulated/0";
    public static String applicationName = "Blackjack";
    public static String[] assetFolders = {"Resource1280x720", "Fonts", "Resource1024x768"};

    // When set to a method name, that host method throws once, as a broken host would.
    public static String throwFrom = null;

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
        if (throwFrom != null && call.startsWith(throwFrom + "(")) {
            throwFrom = null;
            throw new IllegalStateException("host refused " + call);
        }
    }

    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    public static synchronized void clear() {
        calls.clear();
    }

    // Java literal form of a string argument, so a recorded call shows exactly what arrived (null included).
    public static String quote(String text) {
        if (text == null) {
            return "null";
        }
        StringBuilder quoted = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') {
                quoted.append('\\').append(c);
            } else if (c < 0x20 || c > 0x7e) {
                quoted.append(String.format("\\u%04x", (int) c));
            } else {
                quoted.append(c);
            }
        }
        return quoted.append('"').toString();
    }
}
