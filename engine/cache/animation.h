// A sprite-frame animation: frames with delays, a loop count and whether to restore the first frame.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/cache/sprite_frame.h"

namespace engine {

class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;  // this frame lasts delayUnits × delayPerUnit seconds
    };

    static Animation* create();  // autoreleased
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    // A delay of 0 units shows the frame for no time; a negative or non-finite one counts as 1.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    const std::vector<Frame>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // How often the frames play; 0 counts as once.
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    float totalDelayUnits() const;
    // One pass through the frames, in seconds.
    float getDuration() const { return totalDelayUnits() * delayPerUnit_; }

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
