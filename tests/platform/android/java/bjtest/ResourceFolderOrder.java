// The host's listing of its resource folders for the surface, as every host of ours lists them: the largest whose layout fits first, then the larger ones smallest first, folders without a size last.
package bjtest;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

// The library takes the first folder of exactly the surface's shape, so on a 16:9 surface this order alone
// picks Resource1920x1080 over Resource1280x720. A device's host does the same with AssetManager.list("")
// and each folder's res.cfg opened through the AssetManager (platform/android/README.md).
final class ResourceFolderOrder {
    private ResourceFolderOrder() {}

    private static final class Folder {
        final String name;
        final float longSide;
        final float shortSide;

        Folder(String name, float width, float height) {
            this.name = name;
            this.longSide = Math.max(width, height);
            this.shortSide = Math.min(width, height);
        }

        boolean hasSize() {
            return longSide > 0 && shortSide > 0 && Float.isFinite(longSide);
        }
    }

    static String[] forSurface(Path assets, String[] names, int width, int height) {
        float longSide = Math.max(width, height);
        float shortSide = Math.min(width, height);
        List<Folder> folders = new ArrayList<>();
        for (String name : names) folders.add(read(assets, name));
        // 0: fits the surface, 1: larger than it, 2: no size; then the area, growing or shrinking by group.
        Comparator<Folder> order = Comparator.comparingInt((Folder f) -> group(f, longSide, shortSide))
                .thenComparingDouble(f -> {
                    float area = f.longSide * f.shortSide;
                    int group = group(f, longSide, shortSide);
                    return group == 0 ? -area : group == 1 ? area : 0;
                })
                .thenComparing(f -> f.name);
        folders.sort(order);
        String[] ordered = new String[folders.size()];
        for (int i = 0; i < ordered.length; i++) ordered[i] = folders.get(i).name;
        return ordered;
    }

    private static int group(Folder folder, float longSide, float shortSide) {
        if (!folder.hasSize()) return 2;
        return folder.longSide <= longSide && folder.shortSide <= shortSide ? 0 : 1;
    }

    // The layout size in <assets>/<name>/res.cfg; 0 x 0 for a folder without one (no candidate).
    private static Folder read(Path assets, String name) {
        String cfg;
        try {
            cfg = new String(Files.readAllBytes(assets.resolve(name).resolve("res.cfg")), StandardCharsets.UTF_8);
        } catch (IOException | RuntimeException missing) {
            return new Folder(name, 0, 0);
        }
        return new Folder(name, number(cfg, "ResWidth"), number(cfg, "ResHeight"));
    }

    private static float number(String cfg, String key) {
        Matcher value = Pattern.compile("<key>" + key + "</key>\\s*<(?:integer|real|string)>\\s*([^<]*?)\\s*<").matcher(cfg);
        if (!value.find()) return 0;
        try {
            return Float.parseFloat(value.group(1));
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }
}
