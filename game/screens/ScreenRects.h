// The screen-pixel rectangles the host lays over the game (the banner advert, the help page's web view), from a layout placeholder.
#pragma once

#include <string>

namespace screens {

// A layout placeholder: (x, y) its centre in design points, origin bottom left.
struct Placeholder {
    float x = 0, y = 0, width = 0, height = 0;
};

// How design points land on the screen: the view's scale factors and its viewport origin in pixels.
struct ScreenMapping {
    float windowHeight = 0;  // the design area's height
    float scaleX = 1, scaleY = 1;
    float originX = 0, originY = 0;
};

// A rectangle in screen pixels counted from the top left.
struct ScreenRect {
    float left = 0, top = 0, width = 0, height = 0;
};

// The view as it is now.
ScreenMapping CurrentScreenMapping();

// The banner: both sides scaled by the horizontal factor (under show-all the factors are equal).
ScreenRect BannerRect(const Placeholder& node, const ScreenMapping& view);
// The web view: each side by its own factor.
ScreenRect WebViewRect(const Placeholder& node, const ScreenMapping& view);

// The help page's address: "file:///android_asset/<folder>/Localization/Text/<prefix>/help.html",
// or help_handset.html in handset mode. Built whole, whatever the folder name's length.
std::string HelpPageAddress(const std::string& resourceFolder, const std::string& languagePrefix, bool handset);

}  // namespace screens
