// Starts the contract test inside its own class loader, as an Android application's classes are: the
// system class loader then cannot see the host classes, so only references cached at load time work.
package bjtest;

import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

public final class Launcher {
    public static void main(String[] args) throws Exception {
        if (args.length < 2) {
            System.err.println("usage: Launcher <mode> <class folder>[" + File.pathSeparator + "<class folder>...]");
            System.exit(2);
        }
        String[] folders = args[1].split(File.pathSeparator);
        URL[] urls = new URL[folders.length];
        for (int i = 0; i < folders.length; i++) {
            urls[i] = new File(folders[i]).toURI().toURL();
        }
        try (URLClassLoader loader = new URLClassLoader("application", urls, ClassLoader.getPlatformClassLoader())) {
            // The driver: the host-contract test unless -Dbjtest.driver names another (the whole game's).
            Class<?> driver = Class.forName(System.getProperty("bjtest.driver", "bjtest.HostContractTest"), true, loader);
            Method main = driver.getMethod("main", String[].class);
            main.invoke(null, (Object) new String[] {args[0]});
        }
    }
}
