// The view metrics: design-resolution mapping and the conversion of host touches.
#include "engine/director/view_metrics.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {
namespace {
// Fits a design area into the host's frame and turns window touches into design points for the
// touch dispatcher. Both size setters go through recompute(), which derives the scales and the
// viewport that windowToDesign() reverses. A beginning touch gets one Touch object, kept in
// touches_ by its id; moves, ends and cancels look it up there, so handlers see the same object
// until an end or cancel forgets it.
constexpr size_t kMaxTouches = 10;
constexpr const char* kLogTag = "engine.view";

// Hosts hand touches over as parallel arrays; a call with a count but a missing array is refused.
bool validTouchArrays(const char* call, int count, const int ids[], const float xs[], const float ys[]) {
    if (count <= 0) return false;
    if (!ids || !xs || !ys) {
        logDebug(kLogTag, "%s: %d touches without their id, x or y array; ignored", call, count);
        return false;
    }
    return true;
}
}  // namespace

ViewMetrics& ViewMetrics::shared() {
    static ViewMetrics* metrics = new ViewMetrics;
    return *metrics;
}

void ViewMetrics::setFrameSize(float width, float height) {
    // Negative sides become 0, which can make the scales 0; the readers of the scales guard
    // against dividing by that.
    frameSize_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    recompute();
}

void ViewMetrics::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        // A design area without size cannot be mapped; keep the frame mapping.
        hasDesign_ = false;
    } else {
        hasDesign_ = true;
        designSize_ = Size(width, height);
    }
    policy_ = policy;
    recompute();
}

void ViewMetrics::recompute() {
    if (!hasDesign_) {
        // Without a design resolution one design unit is one frame pixel.
        designSize_ = frameSize_;
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        return;
    }
    // hasDesign_ is set only together with a positive design size, so neither division is by zero.
    // A design of 800x600 in a 1600x900 frame gives sx = 2 and sy = 1.5.
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::ExactFit:
            scaleX_ = sx;
            scaleY_ = sy;
            break;
        case ResolutionPolicy::NoBorder:
            // The larger scale covers the frame and cuts off the rest: 2 in the example, so the
            // viewport is 1600x1200 and starts at y = -150.
            scaleX_ = scaleY_ = std::max(sx, sy);
            break;
        case ResolutionPolicy::ShowAll:
            // The smaller scale keeps the whole design in view: 1.5 in the example, so the
            // viewport is 1200x900 with bars 200 wide at the left and right.
            scaleX_ = scaleY_ = std::min(sx, sy);
            break;
    }
    float w = designSize_.width * scaleX_;
    float h = designSize_.height * scaleY_;
    viewport_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Size ViewMetrics::getVisibleSize() const {
    // Only NoBorder cuts part of the design off. In the example 1600 / 2 by 900 / 2 leaves 800x450
    // visible, and getVisibleOrigin() gives (0, 75).
    if (hasDesign_ && policy_ == ResolutionPolicy::NoBorder && scaleX_ > 0 && scaleY_ > 0)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Point ViewMetrics::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Point((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Point ViewMetrics::windowToDesign(const Point& windowPixels) const {
    float sx = scaleX_ > 0 ? scaleX_ : 1;
    float sy = scaleY_ > 0 ? scaleY_ : 1;
    // Window y runs down from the top, design y up from the bottom. In the ShowAll example window
    // point (200, 900) becomes design (0, 0) and (1400, 0) becomes (800, 600); a touch on the left
    // bar gets a negative x.
    float fromBottom = frameSize_.height - windowPixels.y;
    return Point((windowPixels.x - viewport_.origin.x) / sx, (fromBottom - viewport_.origin.y) / sy);
}

void ViewMetrics::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    if (!validTouchArrays("handleTouchesBegin", count, ids, xs, ys)) return;
    std::vector<Touch*> began;
    for (int i = 0; i < count; ++i) {
        // An id that is already down keeps its Touch. One refused because ten are down stays
        // unknown, so its later moves and end are skipped as well.
        if (touches_.count(ids[i]) || touches_.size() >= kMaxTouches) continue;
        RefPtr<Touch> touch = adoptRef(new Touch(ids[i], windowToDesign(Point(xs[i], ys[i]))));
        touches_[ids[i]] = touch;
        began.push_back(touch.get());
    }
    if (!began.empty()) Director::shared().getTouchDispatcher().touchesBegan(began);
}

void ViewMetrics::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    moveKnownTouches("handleTouchesMove", count, ids, xs, ys, false, &TouchDispatcher::touchesMoved);
}

void ViewMetrics::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    moveKnownTouches("handleTouchesEnd", count, ids, xs, ys, true, &TouchDispatcher::touchesEnded);
}

void ViewMetrics::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    moveKnownTouches("handleTouchesCancel", count, ids, xs, ys, true, &TouchDispatcher::touchesCancelled);
}

// Touches the view does not know (never began, or already ended) are skipped. The touches are
// held until the dispatch is over, so one that is forgotten here lives while handlers see it.
void ViewMetrics::moveKnownTouches(const char* call, int count, const int ids[], const float xs[], const float ys[],
                                   bool forget, void (TouchDispatcher::*deliver)(const std::vector<Touch*>&)) {
    if (!validTouchArrays(call, count, ids, xs, ys)) return;
    std::vector<Touch*> touched;
    std::vector<RefPtr<Touch>> keep;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        if (it == touches_.end()) continue;
        // Ended and cancelled touches are moved too, so handlers see where the finger last was.
        it->second->moveTo(windowToDesign(Point(xs[i], ys[i])));
        touched.push_back(it->second.get());
        keep.push_back(it->second);
        // Forgotten before the handlers run, so the id is already free for a new touch by then.
        if (forget) touches_.erase(it);
    }
    if (!touched.empty()) (Director::shared().getTouchDispatcher().*deliver)(touched);
}

void ViewMetrics::reset() {
    frameSize_ = Size();
    designSize_ = Size();
    hasDesign_ = false;
    attached_ = false;
    policy_ = ResolutionPolicy::ShowAll;
    scaleX_ = scaleY_ = 1;
    viewport_ = Rect();
    // Dropped without telling the dispatcher; a later move or end for one of these ids is skipped
    // as unknown.
    touches_.clear();
}

}  // namespace engine
