/*
 * Holds the queued and default answers for each ad unit and hands them out one at a time. Outcomes
 * given to the setters are brought into range as they are stored, so the take methods return them
 * unchanged. A take uses the oldest queued answer first and falls back to the default, which is
 * never used up.
 */
#include "platform/ads/AdScript.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A delay the service can keep: a later frame at the earliest, no negative or
// undefined wait.
AdDelay sane(AdDelay d) {
    // A count of 0 or -3 becomes 1, so afterFrames(0) still answers on the next frame.
    d.frames = std::max(1, d.frames);
    if (!std::isfinite(d.seconds) || d.seconds < 0) d.seconds = 0;
    return d;
}
AdLoadOutcome sane(AdLoadOutcome o) {
    o.delay = sane(o.delay);
    return o;
}
AdShowOutcome sane(AdShowOutcome o) {
    // An empty value stays empty and means no timed close; only a given count is raised to 1.
    if (o.closesAfterFrames) o.closesAfterFrames = std::max(1, *o.closesAfterFrames);
    return o;
}
}  // namespace

AdScript::AdScript() = default;

void AdScript::setLoads(AdUnit unit, AdLoadOutcome outcome) { plan(unit).defaultLoad = sane(std::move(outcome)); }
void AdScript::queueLoad(AdUnit unit, AdLoadOutcome outcome) { plan(unit).loads.push_back(sane(std::move(outcome))); }
void AdScript::setShows(AdUnit unit, AdShowOutcome outcome) { plan(unit).defaultShow = sane(std::move(outcome)); }
void AdScript::queueShow(AdUnit unit, AdShowOutcome outcome) { plan(unit).shows.push_back(sane(std::move(outcome))); }

void AdScript::setReward(std::string name, int amount) {
    rewardName_ = std::move(name);
    rewardAmount_ = amount;
}

AdLoadOutcome AdScript::takeLoad(AdUnit unit) {
    Plan& p = plan(unit);
    if (p.loads.empty()) return p.defaultLoad;
    AdLoadOutcome next = std::move(p.loads.front());
    p.loads.pop_front();
    return next;
}

AdShowOutcome AdScript::takeShow(AdUnit unit) {
    Plan& p = plan(unit);
    if (p.shows.empty()) return p.defaultShow;
    AdShowOutcome next = std::move(p.shows.front());
    p.shows.pop_front();
    return next;
}

}  // namespace platform
