// The animation cache.
#include "engine/cache/animation_cache.h"

namespace engine {

// Keeps animations in a retaining Dictionary under names the caller chooses, behind one instance
// that is created on first use and never deleted.
AnimationCache& AnimationCache::shared() {
    static AnimationCache* cache = new AnimationCache;
    return *cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Without this check a null would reach setObject, which would remove the animation already
    // under that name.
    if (animation) animations_->setObject(animation, name);
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    return dynamic_cast<Animation*>(animations_->objectForKey(name));
}

void AnimationCache::removeAnimationByName(const std::string& name) { animations_->removeObjectForKey(name); }

void AnimationCache::removeAll() { animations_->removeAllObjects(); }

}  // namespace engine
