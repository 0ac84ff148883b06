#pragma once
// The runtime's skeletons and bone followers that are enabled: each frame, in the Animate stage, every
// skeleton advances by the frame's scaled time, then every follower moves to its bone.
// (Runtime::Current().Service<Skeletons>().)

#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class SkeletonAnimation;
class BoneFollower;

class Skeletons {
public:
    Skeletons();
    ~Skeletons();
    Skeletons(const Skeletons&) = delete;
    Skeletons& operator=(const Skeletons&) = delete;

    static Skeletons& Get();
    static Skeletons* GetOrNull();

    void Add(SkeletonAnimation& s);
    void Remove(SkeletonAnimation& s);
    void Add(BoneFollower& f);
    void Remove(BoneFollower& f);
    std::size_t Count() const;

    void Update();

private:
    template <class T>
    struct List {
        std::vector<T*> items;  // nullptr where one left during a pass
        bool holes = false;
    };
    List<SkeletonAnimation> skeletons;
    List<BoneFollower> followers;
    int hook = 0;
};

}  // namespace Engine
