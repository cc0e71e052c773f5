// The view metrics ("GL view"): frame size, design resolution with its policy, scale, viewport, and touches from window pixels to design coordinates.
#pragma once

#include <map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/touch.h"

namespace engine {

class TouchDispatcher;

enum class ResolutionPolicy {
    ExactFit,  // stretch to fill, each axis on its own
    NoBorder,  // one uniform scale that fills the window; parts of the design area may be cut off
    ShowAll,   // one uniform scale, the design area centred and fully visible
};

class ViewMetrics {
public:
    static ViewMetrics& shared();

    // The window (surface) size in pixels. Also recomputes the design mapping.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    // Without a design resolution the design area equals the frame, scale 1.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the scaled design area lies in the window, in pixels (origin bottom left).
    const Rect& getViewPortRect() const { return viewport_; }
    // The part of the design area that is on screen (all of it under ShowAll).
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // Window pixels (origin top left, y down) to design coordinates (origin bottom left, y up).
    Point windowToDesign(const Point& windowPixels) const;

    // Host touch events, window pixels. Ids not known at a move or end are ignored; a begin with
    // an id already down is ignored. At most 10 touches are tracked at once.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    size_t activeTouchCount() const { return touches_.size(); }

    // Whether the host attached this view to the director (set by the game at launch).
    void setAttached(bool attached) { attached_ = attached; }
    bool isAttached() const { return attached_; }

    // Back to no frame, no design resolution and no touches.
    void reset();

private:
    void recompute();
    // Moves the known touches among ids to their new places, forgets them when the touch is
    // over, and hands them to the dispatcher through `deliver`.
    void moveKnownTouches(const char* call, int count, const int ids[], const float xs[], const float ys[], bool forget,
                          void (TouchDispatcher::*deliver)(const std::vector<Touch*>&));
    Size frameSize_;
    Size designSize_;
    bool hasDesign_ = false;
    bool attached_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
    std::map<int, RefPtr<Touch>> touches_;
};

}  // namespace engine
