// The application base: the shared application object, its one launch and the host's language report.
#include "engine/director/application.h"

#include "engine/base/log.h"
#include "engine/director/director.h"

namespace engine {

namespace {
// Holds the process-wide application pointer and the host's language number, and guards the
// launch. The constructor publishes the object, and run() calls launchFinished() once and
// remembers its result. The language lives outside the object, so it can be reported before an
// application exists.
constexpr const char* kLogTag = "engine.Application";
Application* sharedApp = nullptr;
int reportedLanguage = 0;
}  // namespace

Application::Application() {
    if (sharedApp != nullptr) logDebug(kLogTag, "A second application object replaces the first as the shared one");
    sharedApp = this;
}

Application::~Application() {
    // When a newer object has taken over, destroying the older one leaves the shared pointer
    // alone.
    if (sharedApp == this) sharedApp = nullptr;
}

void Application::setAnimationInterval(double seconds) { Director::shared().setAnimationInterval(seconds); }

int Application::getCurrentLanguage() const { return reportedLanguage; }

TargetPlatform Application::getTargetPlatform() const {
#ifdef __ANDROID__
    return TargetPlatform::Android;
#else
    return TargetPlatform::Linux;
#endif
}

bool Application::run() {
    if (ran_) return launched_;
    // Set before the launch, so a nested run() inside launchFinished() returns false instead of
    // launching again.
    ran_ = true;
    launched_ = launchFinished();
    if (!launched_) logDebug(kLogTag, "The launch reported a failure");
    return launched_;
}

Application* Application::sharedApplication() { return sharedApp; }

void Application::setDeviceLanguage(int language) { reportedLanguage = language; }

int Application::deviceLanguage() { return reportedLanguage; }

}  // namespace engine
