#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A headless engine with audio installed: the recording backend, and clips
// made in code under asset paths that scene data can name.
class AudioFixture : public EngineFixture {
protected:
    AudioFixture() { platform::installAudio(engine()); }

    platform::AudioSystem& audio() { return *engine().subsystem<platform::AudioSystem>(); }
    platform::RecordingBackend& record() { return *audio().recording(); }

    // A mono clip of `seconds` at 1000 Hz, stored under `path`.
    platform::Asset<platform::AudioClip> clip(const std::string& path, double seconds) {
        auto made = std::make_shared<platform::AudioClip>(
            1, 1000, std::vector<std::int16_t>(static_cast<size_t>(seconds * 1000 + 0.5), 1000));
        engine().assets().put<platform::AudioClip>(path, made);
        return {path, made};
    }

    // A clip already stored under `path`.
    platform::Asset<platform::AudioClip> asset(const std::string& path) {
        std::string error;
        auto value = engine().assets().load<platform::AudioClip>(path, error);
        EXPECT_TRUE(value) << error;
        return {path, value};
    }

    std::vector<platform::AudioRequest> requests(platform::AudioRequest::Kind kind) {
        std::vector<platform::AudioRequest> out;
        for (const auto& r : record().requests())
            if (r.kind == kind) out.push_back(r);
        return out;
    }

    platform::AudioSource* source(const std::string& objectName) {
        return component<platform::AudioSource>(objectName);
    }
};

}  // namespace testing_support
