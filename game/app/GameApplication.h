// The application object: the launch in its fixed order, the background and foreground handlers, the host's focus and screen notices and the language choice.
#pragma once

#include "engine/director/application.h"

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    // The launch, in this order: attach the view; choose the resource folder; read the numbered
    // configuration files; handset mode and (when on) the key map; the language; volumes 1.0; a
    // frame interval of 1/60 s; the advert provider when adverts are on; the host's configuration
    // data; the override file; the first screen. Reports success.
    bool launchFinished() override;
    // Frames stop, the sound pauses; over the table every touch handler is dropped (the table's
    // controls register anew when it is on top again, after the pause popup the focus notice opens).
    void enteredBackground() override;
    // Frames run again; the music comes back with the focus notice that follows.
    void aboutToEnterForeground() override;

    // The focus notice: at the next frame, inside the frame loop, ScheduleOnWindowsFocusChanged.
    virtual void WindowsFocusChanged();
    // The interstitial advert failed or was closed: the running screen's OnAdFailed at the next frame.
    virtual void HandleAdFalied();

    void isScreenOnAndUnlocked(bool onAndUnlocked) { mScreenOnAndUnlocked = onAndUnlocked; }
    // Handset mode is the configuration's alone: this changes nothing.
    void SetHandsetEnabled(bool enabled);
    // Asks the host for its version number, storage path and application name.
    void GetConfigurationData();
    // The music comes back (screen on and unlocked) and, over the table, the pause popup opens.
    void ScheduleOnWindowsFocusChanged(float dt);
    // The host's answers, copied by the configuration manager.
    static void getVersionNumber(const char* text);
    static void setSDCardPath(const char* text);
    static void setApplicationName(const char* text);

    // The language folder for a language value (0 English, 1 Chinese, 2 French, 3 Italian, 4 German,
    // 5 Spanish, 6 Russian): the prefix is set for any of them, and the answer is whether that folder
    // holds a non-empty "Localization/<prefix>/test.lang". Other values: false, prefix unchanged.
    static bool setLanguageType(int language);

    // The one application object, or null before the first surface creation.
    static GameApplication* shared();

    bool mScreenOnAndUnlocked = false;
};

// The key of the zero-delay advert task on the running screen's layer (the focus task's key is the
// table's kWindowsFocusChangedTaskKey, which its back key cancels).
inline constexpr const char* kAdFailedTask = "HandleAdFalied";
