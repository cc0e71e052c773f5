// The banner and web-view rectangles and the help page's address.
#include "game/screens/ScreenRects.h"

#include "engine/director/director.h"
#include "engine/director/view_metrics.h"

namespace screens {

ScreenMapping CurrentScreenMapping() {
    const engine::ViewMetrics& view = engine::ViewMetrics::shared();
    ScreenMapping mapping;
    mapping.windowHeight = engine::Director::shared().getWinSize().height;
    mapping.scaleX = view.getScaleX();
    mapping.scaleY = view.getScaleY();
    mapping.originX = view.getViewPortRect().origin.x;
    mapping.originY = view.getViewPortRect().origin.y;
    return mapping;
}

ScreenRect WebViewRect(const Placeholder& node, const ScreenMapping& view) {
    ScreenRect rect;
    rect.left = (node.x - node.width / 2) * view.scaleX + view.originX;
    rect.top = (view.windowHeight - node.y - node.height / 2) * view.scaleY + view.originY;
    rect.width = node.width * view.scaleX;
    rect.height = node.height * view.scaleY;
    return rect;
}

// The banner is the web view's rectangle but for its height, which takes the horizontal factor too
// (under show-all both factors are the same).
ScreenRect BannerRect(const Placeholder& node, const ScreenMapping& view) {
    ScreenRect rect = WebViewRect(node, view);
    rect.height = node.height * view.scaleX;
    return rect;
}

std::string HelpPageAddress(const std::string& resourceFolder, const std::string& languagePrefix, bool handset) {
    return "file:///android_asset/" + resourceFolder + "/Localization/Text/" + languagePrefix +
           (handset ? "/help_handset.html" : "/help.html");
}

}  // namespace screens
