// The animation cache: animations kept under a name.
#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"
#include "engine/cache/animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& shared();

    void addAnimation(Animation* animation, const std::string& name);
    Animation* animationByName(const std::string& name) const;  // null when absent
    void removeAnimationByName(const std::string& name);
    void removeAll();
    size_t count() const { return animations_->count(); }

private:
    RefPtr<Dictionary> animations_ = adoptRef(new Dictionary);
};

}  // namespace engine
