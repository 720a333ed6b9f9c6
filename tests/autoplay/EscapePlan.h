#pragma once

#include <string>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace testing_support {

class Autoplayer;

// What a player who has explored the house knows: which tool undoes which
// lock of the final door and where the tools lie. It plays one game from the
// moment the house shows, through the autoplayer's input only, until the
// ending has brought the menu back.
class EscapePlan {
public:
    struct Outcome {
        enum class Kind { Escaped, GameOver, Stuck };
        Kind kind = Kind::Stuck;
        std::string step;  // where a stuck run stopped
        std::string why;
        double escapeTime = 0;  // game seconds from the house to the opened door
        int locks = 0;          // undone by the run
        int catches = 0;
        int threats = 0;  // times the enemy came and the player ran
    };
    // A game not escaped in this much game time is stuck.
    static constexpr double timeLimit = 30 * 60;

    EscapePlan(platform::Engine& engine, Autoplayer& player);

    Outcome run();

    static const char* name(Outcome::Kind kind);

private:
    platform::Engine& engine_;
    Autoplayer& player_;
    std::string step_;

    bool step(const std::string& what);
    bool undoBoard(const platform::SceneObject& board);
    bool undoRedPadlock(const platform::SceneObject& padlock);
    bool undoBluePadlock(const platform::SceneObject& padlock);
    bool undoElectricLock(const platform::SceneObject& lock);
    bool undoHook(const platform::SceneObject& rope);
    bool undoPipe(const platform::SceneObject& pipe);
    // Breaks a painting or a mirror with the hammer, unless it is broken.
    bool breakWithHammer(const platform::SceneObject& cover, const bool& broken);
    template <class T>
    T* inHouse() const;
    template <class T>
    const T* inHand() const;
    bool openFinalDoor();
    platform::SceneObject* findShown(const std::string& name) const;
};

}  // namespace testing_support
