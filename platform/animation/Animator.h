#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimatableProperties.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentClass.h"

namespace platform {

// An animation state machine on a scene object: it plays the states of its
// controller on the object and its descendants, follows the controller's
// transitions on its integer parameters and fires the clips' events.
//
// While enabled and active it writes, at every advance, the whole pose of
// every property its controller's clips animate: the current state's values,
// and the captured initial value where that state's clip has no track.
// Disabled, it writes nothing and its playhead stands (physics may own the
// bones); enabled again it writes the whole pose at once. State, time and
// parameters are kept across disable and enable.
//
// It advances in step 7 of the frame by the frame time times its speed times
// the state's speed; events whose time the playhead passes fire once each
// pass (a long step or a loop wrap included), in time order, after the pose
// is written. An event calls its method by name, with its integer when it has
// one, on every component of the animated object that has the method. When a
// call disables the animator, deactivates its object, plays a state or
// rebinds, the remaining events of that frame are dropped.
//
// A cross-fade blends from the pose at the moment of the transition (held
// still) to the new state over the fade time; only the new state's events
// fire. Transitions may interrupt a cross-fade.
class Animator : public Component {
public:
    static void declare(ClassBuilder<Animator>& c);

    // Scene data: "controller", the path of a controller file.
    Asset<AnimatorController> controller;

    // Plays a state from its start, at once (no cross-fade). An unknown name
    // is a warning and changes nothing.
    void play(std::string_view state);
    void setInteger(std::string_view parameter, int value);
    int getInteger(std::string_view parameter) const;
    // A factor on the frame time. A negative factor holds the playhead.
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }
    // Back to the captured initial pose (written at once while enabled), the
    // default state from its start and the initial parameters.
    void rebind();

    // "" without a controller.
    const std::string& currentState() const;
    bool hasState(std::string_view state) const;
    // Time into the state over its clip's length: 0.5 halfway through; a
    // looping state counts its rounds (1.5 is halfway through the second),
    // a state that does not loop stops at 1; a clip of no length reads 1.
    double normalizedTime() const;
    bool inTransition() const { return fadeLength_ > 0 && fadeTime_ < fadeLength_; }

    // Engine side: one frame of `seconds` of game time.
    void advance(double seconds);
    // Problems of its data against the objects it animates: a controller or
    // clip that did not load, a track whose object, component or property is
    // missing, an event method that no component of the object has.
    std::vector<std::string> check() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    // One animated property of one object, shared by every clip that animates it.
    struct Binding {
        AnimationClip::Channel channel = AnimationClip::Channel::Position;
        Ref<SceneObject> target;
        Ref<Component> owner;  // property tracks
        const AnimatableProperties::Property* property = nullptr;
        vec4 initial{0, 0, 0, 1};
    };
    struct StateClip {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> bindingOfTrack;  // -1 where a track could not be bound
        bool loop = false;
    };
    struct FiredEvent {
        int state;
        size_t event;
    };

    void resolve(std::vector<Binding>& bindings, std::vector<StateClip>& clips, std::vector<std::string>& problems) const;
    int bindTrack(const AnimationClip::Track& track, std::vector<Binding>& bindings, std::string& problem) const;
    bool hasReceiver(const AnimationClip::Event& event) const;

    void enter(int state, float fade);
    int findTransition(bool atClipEnd) const;
    // Moves the current state's playhead by `seconds`; returns the transition
    // that waits at the clip's end (or -1) and the seconds left after it.
    std::pair<int, double> run(double seconds, std::vector<FiredEvent>& fired);
    void collect(int state, double from, double to, bool includeFrom, std::vector<FiredEvent>& fired) const;
    double clipLength() const;
    void evaluate(std::vector<vec4>& pose) const;
    // False when a write switched this animator off.
    bool write(const std::vector<vec4>& pose);
    void fire(const FiredEvent& fired);

    std::shared_ptr<const AnimatorController> bound_;
    std::vector<Binding> bindings_;
    std::vector<StateClip> clips_;
    std::vector<int> parameters_;
    int state_ = -1;
    double time_ = 0;         // seconds into the current round of the clip
    long long rounds_ = 0;    // rounds completed by a looping state
    bool atStart_ = true;     // events at the playhead's time are still due
    float speed_ = 1;
    std::vector<vec4> fadeFrom_;
    double fadeTime_ = 0, fadeLength_ = 0;
    unsigned generation_ = 0;  // bumped by play and rebind
    std::vector<vec4> pose_;
    std::set<std::pair<const AnimationClip*, size_t>> warnedEvents_;
};

}  // namespace platform
