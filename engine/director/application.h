// The application base: the object a game derives from so the engine can tell it that it launched, went to the background and is coming back.
#pragma once

namespace engine {

// Where the library runs; the game only reads it.
enum class TargetPlatform { Linux, Android };

// One application object per process. Its constructor makes it the shared one; run() hands it the
// launch. The host reports the device language (as the game numbers languages) before the launch.
class Application {
public:
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // --- engine callbacks, in slot order ---
    // The launch; true when the game could start.
    virtual bool launchFinished() = 0;
    // The host paused the application.
    virtual void enteredBackground() = 0;
    // The host is resuming the application.
    virtual void aboutToEnterForeground() = 0;
    // The director's frame interval in seconds.
    virtual void setAnimationInterval(double seconds);
    // The device language as the host reported it (0 English, 1 Chinese, 2 French, 3 Italian,
    // 4 German, 5 Spanish, 6 Russian, any other value a language the game does not know).
    virtual int getCurrentLanguage() const;
    virtual TargetPlatform getTargetPlatform() const;

    // Runs the launch once; later calls do nothing and return the first result.
    bool run();
    bool hasRun() const { return ran_; }

    // The application object that exists now, or null.
    static Application* sharedApplication();

    // The host's report of the device language; kept for the process, 0 until reported.
    static void setDeviceLanguage(int language);
    static int deviceLanguage();

protected:
    Application();

private:
    bool ran_ = false;
    bool launched_ = false;
};

}  // namespace engine
