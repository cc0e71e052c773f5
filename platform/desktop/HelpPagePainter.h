// The help page's drawing side for the HTML layout library: fonts and text through SDL_ttf, boxes, borders, list bullets and pictures onto an SDL surface.
#pragma once

#include <litehtml.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/desktop/HelpPageFonts.h"

namespace desktop_host {

// Draws on the surface handed to litehtml's draw() as its "hdc". Pictures and style sheets the page
// names are read only from inside the assets folder; anything else is logged and left out.
class HelpPagePainter final : public litehtml::document_container {
public:
    // `pageFile`: the page, so its pictures resolve beside it; `assetsRoot`: what they must stay in.
    HelpPagePainter(std::string pageFile, std::string assetsRoot);
    ~HelpPagePainter();
    HelpPagePainter(const HelpPagePainter&) = delete;
    HelpPagePainter& operator=(const HelpPagePainter&) = delete;

    // The size the page is laid out for (what media queries and percentages see).
    void setViewSize(int width, int height);

    static litehtml::uint_ptr asHdc(SDL_Surface* surface) { return reinterpret_cast<litehtml::uint_ptr>(surface); }

    // document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

    // The surface's clip for the draw that is starting (the visible part of the view).
    void beginDraw(const SDL_Rect& visible);

    // What the last draw wrote, for the log and for tests that check the page was laid out as a page.
    struct DrawnText {
        std::string text;
        int x = 0, y = 0;
        int pixelSize = 0;
        bool bold = false;
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }
    int drawnMarkers() const { return drawnMarkers_; }
    int drawnPictures() const { return drawnPictures_; }

private:
    struct FontEntry {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        bool bold = false;
        unsigned decoration = 0;
        int ascent = 0;
        int height = 0;
    };
    // The picture's file for a page reference, or "" when it may not be read.
    std::string resolveFile(const std::string& src, const std::string& baseurl) const;
    std::string resolveAllowedFile(const std::string& src) const;
    SDL_Surface* picture(const std::string& src, const std::string& baseurl) const;
    void applyClip(SDL_Surface* target) const;

    std::string pageFolder_;
    std::string assetsRoot_;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    HelpPageFonts fonts_;
    std::vector<FontEntry> fontEntries_;  // a font handle is its index + 1
    std::map<std::string, SDL_Surface*> pictures_;  // by resolved file; null for one that failed
    mutable std::set<std::string> refused_;          // references already logged as left out
    std::vector<SDL_Rect> clips_;
    SDL_Rect visible_{0, 0, 0, 0};
    std::vector<DrawnText> drawnTexts_;
    int drawnMarkers_ = 0;
    int drawnPictures_ = 0;
};

}  // namespace desktop_host
