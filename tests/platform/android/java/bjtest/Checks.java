// The checks of the JVM tests: the check under way, what failed in it, and the expectations both tests make.
package bjtest;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Supplier;
import java.util.function.UnaryOperator;

final class Checks {
    static final List<String> failures = new ArrayList<>();
    static int checks = 0;
    // Whether a check that fails more than once keeps one entry, its reasons joined by "; ".
    static boolean oneEntryPerCheck = false;
    // What a failed equality adds to say where the game was.
    static Supplier<String> where = () -> "";
    // The part of a log a failed log expectation shows.
    static UnaryOperator<List<String>> shownLog = log -> log;

    private static String currentCheck = "";

    private Checks() {}

    static void check(String description) {
        currentCheck = description;
        checks++;
        System.out.println("- " + description);
        HostCalls.clear();
    }

    static void fail(String why) {
        String failure = currentCheck + ": " + why;
        if (!oneEntryPerCheck || failures.isEmpty() || !failures.get(failures.size() - 1).startsWith(currentCheck + ":")) {
            failures.add(failure);
        } else {
            failures.set(failures.size() - 1, failures.get(failures.size() - 1) + "; " + why);
        }
        System.out.println("    " + why);
    }

    static void expectCalls(String... expected) {
        List<String> actual = HostCalls.take();
        if (!actual.equals(Arrays.asList(expected))) {
            fail("host calls were " + actual + ", expected " + Arrays.asList(expected));
        }
    }

    static void expectEqual(Object actual, Object expected) {
        if (actual == null ? expected != null : !actual.equals(expected)) {
            fail("got " + HostCalls.quote(String.valueOf(actual)) + ", expected " + HostCalls.quote(String.valueOf(expected))
                    + where.get());
        }
    }

    static long countLines(List<String> log, String text) {
        return log.stream().filter(line -> line.contains(text)).count();
    }

    static void expectLine(List<String> log, String text) {
        if (countLines(log, text) == 0) {
            fail("no log line contains \"" + text + "\"; the log was " + shownLog.apply(log));
        }
    }

    static void expectLineCount(List<String> log, String text, long expected) {
        long count = countLines(log, text);
        if (count != expected) {
            fail(count + " log lines contain \"" + text + "\", expected " + expected + "; the log was " + shownLog.apply(log));
        }
    }

    static void expectNoLine(List<String> log, String text) {
        if (countLines(log, text) != 0) {
            fail("a log line contains \"" + text + "\": " + shownLog.apply(log));
        }
    }
}
