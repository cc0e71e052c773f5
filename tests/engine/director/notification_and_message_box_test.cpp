// Tests of the notification centre and the message box record.
#include <gtest/gtest.h>

#include "engine/base/values.h"
#include "engine/base/message_box.h"
#include "engine/director/notification_center.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Posts named notifications through the shared centre and collects the callbacks in a local
// vector, so that one comparison checks both who was called and in what order. The message box
// test instead installs a handler, then checks what that handler received and what the headless
// engine recorded.
class NotificationTest : public ::testing::Test {
protected:
    testing::HeadlessEngine engine;
    NotificationCenter& center = NotificationCenter::shared();
};

TEST_F(NotificationTest, a_post_reaches_the_observers_of_its_name_in_order) {
    std::vector<std::string> seen;
    int a = 0, b = 0;
    center.addObserver(&a, "event_come_to_foreground", [&](Ref*) { seen.push_back("a"); });
    center.addObserver(&b, "event_come_to_foreground", [&](Ref*) { seen.push_back("b"); });
    center.addObserver(&b, "other", [&](Ref*) { seen.push_back("other"); });
    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NotificationTest, an_observer_removed_during_a_post_is_not_called) {
    std::vector<std::string> seen;
    int a = 0, b = 0;
    center.addObserver(&a, "n", [&](Ref*) {
        seen.push_back("a");
        // The removal runs inside a's callback while the post is under way, so b has to drop out
        // of a dispatch that has already begun. The second post adds only another "a", because b
        // stays removed.
        center.removeAllObservers(&b);
    });
    center.addObserver(&b, "n", [&](Ref*) { seen.push_back("b"); });
    center.postNotification("n");
    center.postNotification("n");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a"}));
}

TEST_F(NotificationTest, the_message_box_goes_to_the_hosts_handler_and_is_recorded) {
    std::string shown;
    setMessageBoxHandler([&](const std::string& title, const std::string& message) { shown = title + "|" + message; });
    // The call takes the message first and the title second, while the handler gets the title
    // first, so the two texts come out swapped in the joined string.
    showMessageBox("bad id", "QIMExtensions/QIMCommon/Textbox/CCText");
    EXPECT_EQ(shown, "QIMExtensions/QIMCommon/Textbox/CCText|bad id");
    ASSERT_EQ(engine.messageBoxes().size(), 1u);
    EXPECT_EQ(engine.messageBoxes()[0].message, "bad id");
}

}  // namespace
}  // namespace engine
