#pragma once

#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

// One thing asked of the recording backend, for tests to read.
struct AudioRequest {
    enum class Kind { Play, OneShot, Stop, PauseAll, ResumeAll };

    Kind kind = Kind::Play;
    double time = 0;          // seconds of game time
    VoiceId voice = noVoice;  // noVoice for pauses
    std::string source;       // the playing object's path; empty for one-shots and pauses
    vec3 point{0};            // where a one-shot or a spatial source plays
    std::string clip;         // the clip's asset path
    float volume = 0;
    bool loop = false;
};

}  // namespace platform
