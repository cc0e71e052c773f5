// Draws the laid-out help page on an SDL surface: text runs from SDL_ttf, filled boxes, solid borders, bullets and the page's pictures.
#include "platform/desktop/HelpPagePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_image.h>

#include "engine/base/log.h"
#include "platform/desktop/HelpPageAddress.h"

namespace desktop_host {
namespace {

// Answers the layout library's calls while a page is laid out and drawn. During layout,
// create_font hands out numbered handles, and text_width and get_image_size measure with the same
// fonts and pictures that drawing uses later. beginDraw must run before the document is drawn,
// because it sets the visible area that applyClip intersects with the stack kept by set_clip and
// del_clip. The drawing methods take the hdc as an SDL surface and end in fill or a blit. Pictures
// and imported style sheets both pass through resolveFile, which decides whether a reference may
// be read.
constexpr const char* kLogTag = "desktop.HelpPage";
// A picture larger than this on a side is refused: a help page has no use for it, and it would
// cost a surface of hundreds of megabytes.
constexpr int kMaxPictureSide = 4096;
// Style sheets a page imports are read up to this size.
constexpr std::streamsize kMaxStyleSheetBytes = 256 * 1024;

SDL_Surface* surfaceOf(litehtml::uint_ptr hdc) {
    return reinterpret_cast<SDL_Surface*>(hdc);
}

SDL_Rect toRect(const litehtml::position& pos) {
    return SDL_Rect{pos.x, pos.y, pos.width, pos.height};
}

SDL_Color toColor(const litehtml::web_color& color) {
    return SDL_Color{color.red, color.green, color.blue, color.alpha};
}

// An opaque fill is a plain fill; a translucent one is blended as a browser would.
void fill(SDL_Surface* target, const SDL_Rect& rect, const litehtml::web_color& color) {
    if (target == nullptr || color.alpha == 0 || rect.w <= 0 || rect.h <= 0) return;
    if (color.alpha == 255) {
        SDL_FillRect(target, &rect, SDL_MapRGBA(target->format, color.red, color.green, color.blue, 255));
        return;
    }
    // SDL_FillRect writes pixels without blending, so the translucent colour goes into a single
    // pixel that is then stretched over the rectangle with blending on. The target's clip holds
    // for both ways of filling.
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (dot == nullptr) return;
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, color.red, color.green, color.blue, color.alpha));
    SDL_SetSurfaceBlendMode(dot, SDL_BLENDMODE_BLEND);
    // SDL_BlitScaled writes the clipped result back into its destination rectangle, so it gets a
    // copy.
    SDL_Rect destination = rect;
    SDL_BlitScaled(dot, nullptr, target, &destination);
    SDL_FreeSurface(dot);
}

// A disc (filled) or a ring one pixel wide, inside `box`.
void drawRound(SDL_Surface* target, const SDL_Rect& box, const litehtml::web_color& color, bool filled) {
    const double radius = std::min(box.w, box.h) / 2.0;
    if (radius <= 0) return;
    const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            // Distances are taken from the pixel's centre, hence the half. In a 6x6 box the radius
            // is 3 and the centre (3, 3): pixel (0, 0) lies 3.54 away and stays empty, (2, 0) lies
            // 2.55 away and is inked in both forms, and (2, 2) at 0.71 is inked only in a disc.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const bool ink = filled ? distance <= radius : (distance <= radius && distance >= radius - 1.2);
            if (ink) fill(target, SDL_Rect{x, y, 1, 1}, color);
        }
    }
}

// A colon counts as the end of a scheme only when no slash comes before it. "data:image/png" has
// one, "img/a:b.png" has none, and a drive letter such as "C:" counts as one too.
bool hasScheme(const std::string& reference) {
    const size_t colon = reference.find(':');
    if (colon == std::string::npos) return false;
    const size_t slash = reference.find('/');
    return slash == std::string::npos || colon < slash;
}

}  // namespace

// Only the page's folder is kept: for "assets/help/rules.html" it is "assets/help", so the
// reference "img/a.png" becomes "assets/help/img/a.png".
HelpPagePainter::HelpPagePainter(std::string pageFile, std::string assetsRoot)
    : pageFolder_(std::filesystem::path(pageFile).parent_path().string()), assetsRoot_(std::move(assetsRoot)) {}

// The map also holds null for pictures that failed; SDL_FreeSurface ignores those.
HelpPagePainter::~HelpPagePainter() {
    for (auto& entry : pictures_) SDL_FreeSurface(entry.second);
}

// Must be called before a document is created, because get_client_rect and get_media_features
// answer from these two numbers during layout.
void HelpPagePainter::setViewSize(int width, int height) {
    viewWidth_ = width;
    viewHeight_ = height;
}

// Starts a draw from a known state: clips left by an earlier draw are dropped and the records
// begin anew. Until it has run once, the visible area is empty and applyClip would hide
// everything.
void HelpPagePainter::beginDraw(const SDL_Rect& visible) {
    visible_ = visible;
    clips_.clear();
    drawnTexts_.clear();
    drawnMarkers_ = 0;
    drawnPictures_ = 0;
}

// Narrows the visible area by each open clip in turn. A visible area of 300x200 at (0, 0) and a
// clip of 100x100 at (250, 50) leave 50x100 at (250, 50).
void HelpPagePainter::applyClip(SDL_Surface* target) const {
    SDL_Rect clip = visible_;
    for (const SDL_Rect& inner : clips_) {
        SDL_Rect both{};
        // Without a common area the clip becomes an empty rectangle, which lets nothing through.
        // It must not become null, which SDL takes as the whole surface.
        if (!SDL_IntersectRect(&clip, &inner, &both)) both = SDL_Rect{0, 0, 0, 0};
        clip = both;
    }
    SDL_SetClipRect(target, &clip);
}

// A font that cannot be opened still gets an entry and a valid handle, with metrics made up from
// the size, so layout can go on. At size 20 these are ascent 16, descent 4, height 20 and x-height
// 8.
litehtml::uint_ptr HelpPagePainter::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                               litehtml::font_style italic, unsigned int decoration,
                                               litehtml::font_metrics* fm) {
    FontEntry entry;
    entry.font = fonts_.open(faceName != nullptr ? faceName : "", size, weight, italic == litehtml::fontStyleItalic);
    entry.decoration = decoration;
    entry.pixelSize = size;
    entry.bold = weight >= 600;
    if (entry.font != nullptr) {
        entry.ascent = TTF_FontAscent(entry.font);
        entry.height = TTF_FontHeight(entry.font);
    } else {
        entry.ascent = size * 4 / 5;
        entry.height = size;
    }
    if (fm != nullptr) {
        fm->ascent = entry.ascent;
        fm->descent = entry.height - entry.ascent;
        fm->height = entry.height;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // The x-height is the top of the letter x above the baseline, or half the ascent when the
        // font cannot tell.
        fm->x_height = entry.font != nullptr && TTF_GlyphMetrics(entry.font, 'x', &minX, &maxX, &minY, &maxY, &advance) == 0
                           ? maxY
                           : entry.ascent / 2;
        fm->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    // The handle is the entry's position plus one, which keeps 0 free to mean no font. Entries are
    // not removed, so a handle stays valid as long as the painter.
    fontEntries_.push_back(entry);
    return static_cast<litehtml::uint_ptr>(fontEntries_.size());
}

// The fonts belong to HelpPageFonts and stay open for the page's life; a handle is only forgotten.
void HelpPagePainter::delete_font(litehtml::uint_ptr) {}

// Uses the font that draw_text will use, so that the room reserved by layout fits the drawn run.
// An unknown handle, a missing font or a failed measurement gives 0.
int HelpPagePainter::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    if (hFont == 0 || hFont > fontEntries_.size() || text == nullptr) return 0;
    const FontEntry& entry = fontEntries_[hFont - 1];
    int width = 0, height = 0;
    if (entry.font == nullptr || TTF_SizeUTF8(entry.font, text, &width, &height) != 0) return 0;
    return width;
}

void HelpPagePainter::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                                litehtml::web_color color, const litehtml::position& pos) {
    SDL_Surface* target = surfaceOf(hdc);
    if (target == nullptr || text == nullptr || *text == '\0' || hFont == 0 || hFont > fontEntries_.size()) return;
    const FontEntry& entry = fontEntries_[hFont - 1];
    if (entry.font == nullptr) return;
    applyClip(target);
    // The run is recorded before it is rendered and whatever the clip, so the list also holds text
    // that the clip cuts away.
    drawnTexts_.push_back(DrawnText{text, pos.x, pos.y, entry.pixelSize, entry.bold});
    SDL_Color ink = toColor(color);
    const Uint8 alpha = ink.a;
    // The text is rendered opaque and the colour's alpha is set on the finished surface, so that
    // transparency is applied just once.
    ink.a = 255;
    if (SDL_Surface* run = TTF_RenderUTF8_Blended(entry.font, text, ink)) {
        SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(run, alpha);
        SDL_Rect destination{pos.x, pos.y, run->w, run->h};
        SDL_BlitSurface(run, nullptr, target, &destination);
        const int width = run->w;
        SDL_FreeSurface(run);
        // Lines grow with the font: a height of 32 gives 2 pixels, and anything below 32 gives 1.
        // The underline begins one thickness below the baseline, which lies at the ascent; the
        // strike line sits two thirds of the ascent down.
        const int thickness = std::max(1, entry.height / 16);
        if (entry.decoration & litehtml::font_decoration_underline)
            fill(target, SDL_Rect{pos.x, pos.y + entry.ascent + thickness, width, thickness}, color);
        if (entry.decoration & litehtml::font_decoration_linethrough)
            fill(target, SDL_Rect{pos.x, pos.y + entry.ascent * 2 / 3, width, thickness}, color);
        if (entry.decoration & litehtml::font_decoration_overline)
            fill(target, SDL_Rect{pos.x, pos.y, width, thickness}, color);
    }
}

// Assumes 96 pixels to the inch, the resolution get_media_features reports. Multiplying first
// matters with whole numbers: 12 pt gives 16 and 10 pt gives 13, while 96 / 72 taken first would
// be 1.
int HelpPagePainter::pt_to_px(int pt) const {
    return pt * 96 / 72;
}

int HelpPagePainter::get_default_font_size() const {
    return 16;
}

const litehtml::tchar_t* HelpPagePainter::get_default_font_name() const {
    return "sans-serif";
}

// A bullet picture that cannot be had falls through to the shape named by the marker type. The
// counter rises with every call that has a surface, whatever is then drawn.
void HelpPagePainter::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    SDL_Surface* target = surfaceOf(hdc);
    if (target == nullptr) return;
    applyClip(target);
    ++drawnMarkers_;
    if (!marker.image.empty()) {
        if (SDL_Surface* bullet = picture(marker.image, marker.baseurl != nullptr ? marker.baseurl : "")) {
            SDL_Rect destination = toRect(marker.pos);
            SDL_BlitScaled(bullet, nullptr, target, &destination);
            return;
        }
    }
    const SDL_Rect box = toRect(marker.pos);
    switch (marker.marker_type) {
        case litehtml::list_style_type_circle:
            drawRound(target, box, marker.color, false);
            break;
        case litehtml::list_style_type_square:
            fill(target, box, marker.color);
            break;
        case litehtml::list_style_type_none:
            break;
        default:
            // A disc; the numbered kinds the layout library writes as text itself.
            drawRound(target, box, marker.color, true);
            break;
    }
}

// A refused reference is remembered under the text the page used, so it is logged once and later
// calls return at once. The answer cannot change between calls from a changed folder, because both
// folders are fixed when the painter is made.
std::string HelpPagePainter::resolveFile(const std::string& src, const std::string& baseurl) const {
    (void)baseurl;  // pictures resolve beside the page file itself; the page cannot move its base elsewhere
    if (refused_.count(src) > 0) return {};
    std::string file = resolveAllowedFile(src);
    if (file.empty()) refused_.insert(src);
    return file;
}

std::string HelpPagePainter::resolveAllowedFile(const std::string& src) const {
    // Full asset addresses are tried first and settled by locateHelpPage; they do not reach the
    // rules for relative paths below.
    if (src.rfind(kAssetAddressPrefix, 0) == 0) {
        const HelpPageLocation location = locateHelpPage(src, assetsRoot_);
        if (location.file.empty()) engine::logDebug(kLogTag, "Picture %s: %s", src.c_str(), location.error.c_str());
        return location.file;
    }
    if (src.empty() || hasScheme(src) || src.front() == '/') {
        engine::logDebug(kLogTag, "Picture %s left out: only files beside the page are shown", src.c_str());
        return {};
    }
    // The dots are folded before the folder check, so that it sees where the path really leads.
    // From "assets/help", "../img/a.png" becomes "assets/img/a.png", while "../../a.png" becomes
    // "a.png".
    const std::string file = (std::filesystem::path(pageFolder_) / src).lexically_normal().string();
    if (!isInsideFolder(file, assetsRoot_)) {
        engine::logDebug(kLogTag, "Picture %s left out: it lies outside the assets folder", src.c_str());
        return {};
    }
    return file;
}

// Loads a picture once and then answers from the map, so two references to the same file share one
// surface. The map owns the surface; callers must not free it.
SDL_Surface* HelpPagePainter::picture(const std::string& src, const std::string& baseurl) const {
    const std::string file = resolveFile(src, baseurl);
    if (file.empty()) return nullptr;
    auto& pictures = const_cast<std::map<std::string, SDL_Surface*>&>(pictures_);
    if (auto it = pictures.find(file); it != pictures.end()) return it->second;
    SDL_Surface* converted = nullptr;
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        if (loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
            engine::logDebug(kLogTag, "Picture %s is %dx%d, more than %d on a side; left out", file.c_str(), loaded->w,
                             loaded->h, kMaxPictureSide);
        } else {
            // One pixel format with blending switched on lets transparent parts show what lies
            // beneath, whatever format the file had.
            converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            if (converted != nullptr) SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
        }
        SDL_FreeSurface(loaded);
    } else {
        engine::logDebug(kLogTag, "Picture %s cannot be read: %s", file.c_str(), IMG_GetError());
    }
    // A null is stored as well, so a picture that failed is neither read nor logged again for each
    // layout and draw.
    pictures[file] = converted;
    return converted;
}

// Only fills the cache. Loading finishes before the call returns, so no later redraw has to be
// asked for.
void HelpPagePainter::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    if (src != nullptr) picture(src, baseurl != nullptr ? baseurl : "");
}

// A picture that cannot be shown reports 0x0.
void HelpPagePainter::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
    sz.width = sz.height = 0;
    if (src == nullptr) return;
    if (SDL_Surface* found = picture(src, baseurl != nullptr ? baseurl : "")) {
        sz.width = found->w;
        sz.height = found->h;
    }
}

void HelpPagePainter::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    SDL_Surface* target = surfaceOf(hdc);
    if (target == nullptr) return;
    // The root's background covers the whole view, as a browser's canvas takes it.
    SDL_Rect area = bg.is_root ? visible_ : toRect(bg.clip_box);
    applyClip(target);
    fill(target, area, bg.color);
    if (bg.image.empty()) return;
    SDL_Surface* image = picture(bg.image, bg.baseurl);
    // Both sizes must be positive: they are the steps of the tiling loops below, which would not
    // advance with 0.
    if (image == nullptr || bg.image_size.width <= 0 || bg.image_size.height <= 0) return;
    ++drawnPictures_;
    SDL_Rect oldClip{};
    SDL_GetClipRect(target, &oldClip);
    SDL_Rect clipped{};
    // The picture is confined to the part of its area that the current clip leaves visible. If
    // nothing is left, the clip has not been touched yet and needs no restoring.
    if (!SDL_IntersectRect(&oldClip, &area, &clipped)) return;
    SDL_SetClipRect(target, &clipped);
    const int w = bg.image_size.width, h = bg.image_size.height;
    const bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
    const bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
    // A repeating picture is moved back until its first tile covers the area's left or top edge:
    // with the area at 10, position 50 and width 30, it goes from 50 to 20 to -10. On an axis
    // without repeat, the loop's limit of start + 1 gives one pass.
    int startX = bg.position_x, startY = bg.position_y;
    if (repeatX) while (startX > area.x) startX -= w;
    if (repeatY) while (startY > area.y) startY -= h;
    for (int y = startY; y < (repeatY ? area.y + area.h : startY + 1); y += h) {
        for (int x = startX; x < (repeatX ? area.x + area.w : startX + 1); x += w) {
            SDL_Rect destination{x, y, w, h};
            SDL_BlitScaled(image, nullptr, target, &destination);
        }
    }
    SDL_SetClipRect(target, &oldClip);
}

// Every visible style is drawn as a solid bar inside the box: in a box 50 high at y 0, a bottom
// border of 3 starts at y 47. Left and right come last and run the full height, so the corners
// take their colours.
void HelpPagePainter::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                   const litehtml::position& draw_pos, bool) {
    SDL_Surface* target = surfaceOf(hdc);
    if (target == nullptr) return;
    applyClip(target);
    auto visible = [](const litehtml::border& side) {
        return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden;
    };
    const SDL_Rect box = toRect(draw_pos);
    if (visible(borders.top)) fill(target, SDL_Rect{box.x, box.y, box.w, borders.top.width}, borders.top.color);
    if (visible(borders.bottom))
        fill(target, SDL_Rect{box.x, box.y + box.h - borders.bottom.width, box.w, borders.bottom.width}, borders.bottom.color);
    if (visible(borders.left)) fill(target, SDL_Rect{box.x, box.y, borders.left.width, box.h}, borders.left.color);
    if (visible(borders.right))
        fill(target, SDL_Rect{box.x + box.w - borders.right.width, box.y, borders.right.width, box.h}, borders.right.color);
}

void HelpPagePainter::set_caption(const litehtml::tchar_t*) {}

// Ignored, so that references keep resolving against the page's own folder.
void HelpPagePainter::set_base_url(const litehtml::tchar_t*) {}

void HelpPagePainter::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

// The help page is a single page: a link leads nowhere, as a device's web view set to stay on the game's files.
void HelpPagePainter::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    engine::logDebug(kLogTag, "Link %s not followed: the help view shows only its own page", url != nullptr ? url : "");
}

void HelpPagePainter::set_cursor(const litehtml::tchar_t*) {}

// Works byte by byte. Capitalizing raises the first byte and each one after white space, so "big
// red" becomes "Big Red".
void HelpPagePainter::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    bool wordStart = true;
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (tt == litehtml::text_transform_uppercase) c = char(std::toupper(u));
        if (tt == litehtml::text_transform_lowercase) c = char(std::tolower(u));
        if (tt == litehtml::text_transform_capitalize && wordStart) c = char(std::toupper(u));
        wordStart = std::isspace(u) != 0;
    }
}

void HelpPagePainter::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
    // Cleared first, so every early return leaves an empty style sheet.
    text.clear();
    const std::string file = resolveFile(url, baseurl);
    if (file.empty()) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::logDebug(kLogTag, "Style sheet %s cannot be read", file.c_str());
        return;
    }
    // One byte more than the limit is asked for: a file of exactly 262144 bytes passes, while a
    // larger one fills the extra byte and is refused without being read to its end.
    std::string css(static_cast<size_t>(kMaxStyleSheetBytes) + 1, '\0');
    in.read(css.data(), kMaxStyleSheetBytes + 1);
    css.resize(static_cast<size_t>(in.gcount()));
    if (static_cast<std::streamsize>(css.size()) > kMaxStyleSheetBytes) {
        engine::logDebug(kLogTag, "Style sheet %s is larger than %ld bytes; left out", file.c_str(),
                         static_cast<long>(kMaxStyleSheetBytes));
        return;
    }
    text = css;
}

// Clips nest, and each call is undone by one del_clip. An axis that is not valid gets the whole
// visible extent, so it limits nothing. Corner radii are not applied.
void HelpPagePainter::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                               bool valid_y) {
    SDL_Rect clip = toRect(pos);
    if (!valid_x) {
        clip.x = visible_.x;
        clip.w = visible_.w;
    }
    if (!valid_y) {
        clip.y = visible_.y;
        clip.h = visible_.h;
    }
    clips_.push_back(clip);
}

void HelpPagePainter::del_clip() {
    if (!clips_.empty()) clips_.pop_back();
}

// The origin is 0, 0 because the page is laid out in its own coordinates; the view's place in the
// window comes in only when the finished picture is copied there.
void HelpPagePainter::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, viewWidth_, viewHeight_);
}

// Null tells the library to build its own element for the tag.
std::shared_ptr<litehtml::element> HelpPagePainter::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                   const std::shared_ptr<litehtml::document>&) {
    return nullptr;
}

// The device size is given as the view's size, so a page's media queries treat the view as the
// whole screen: in a view 300 wide, a rule for at most 320px applies.
void HelpPagePainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewWidth_;
    media.height = media.device_height = viewHeight_;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HelpPagePainter::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

}  // namespace desktop_host
