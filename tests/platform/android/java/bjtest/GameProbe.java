// Test-only natives (built into the JVM test's copy of libblackjack.so) that tell the test what the game shows.
package bjtest;

public final class GameProbe {
    private GameProbe() {}

    // The director's stack of screens, bottom first: "table > pause".
    public static native String screens();
    // The focused button's selector on the top screen, or "".
    public static native String focused();
    public static native boolean canPress(String selector);
    // {x, y} of the button's centre in surface pixels from the top left, or null.
    public static native float[] buttonOnSurface(String selector);
    public static native int credits();
    public static native int bet();
    // 11 Deal / Clear, 12 Stand / Hit, 13 Yes / No.
    public static native int buttonState();
    public static native long framesDrawn();
}
