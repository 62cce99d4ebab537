#pragma once

#include "engine/core/Background.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Touches.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Picture;
class Renderer;
struct Image;

/// A scene to switch to: how to make it, and the pictures that it draws as it opens and asks for ahead,
/// whose textures are made while the screen is black before it.
struct SceneKind {
    std::function<Ref<Scene>()> make;
    std::function<std::vector<const Picture*>()> pictures;
};

/// Runs one scene at a time, in fixed steps, and passes the player's input to it.
class Director {
public:
    using SceneFactory = std::function<Ref<Scene>()>;
    using CaptureHandler = std::function<void(bool succeeded, const std::filesystem::path& file)>;
    using Clock = std::chrono::steady_clock;

    static constexpr double frameSeconds = 1.0 / 60;

    explicit Director(Size screen) : winSize_(screen) {}
    ~Director();

    /// Fixes the width in points; the height follows the screen's proportions.
    void setDesignWidth(float width) { winSize_ = {width, winSize_.height * width / winSize_.width}; }
    Size winSize() const { return winSize_; }

    /// Ends the running scene, with its timers, touches, captures and requests, and starts another at once.
    /// Not for use from inside a scene.
    void runScene(const SceneFactory& makeScene);
    /// Does the same when the current frame is over, or half way through a fade through black.
    void replaceScene(SceneFactory makeScene, float fadeSeconds = 0);
    /// For a scene whose screen is black from now on: switches to `next` `blackSeconds` later, as the above
    /// does, and meanwhile has the textures of its pictures made, a little each frame from the next drawn on.
    void replaceScene(const SceneKind& next, float blackSeconds, float fadeSeconds = 0);
    /// For a scene as it is made, of the one that is to follow it: has the textures of the next scene's
    /// pictures that cost more than a frame to make (`Textures::costsMoreThanAFrame`) made in this one's
    /// first frame, which is long anyway, rather than in the black before the switch.
    void makeDearRoomFirst(const SceneKind& next);
    /// Has the textures of these pictures made, a little each frame from the next drawn on, until the next
    /// scene begins: for a scene whose screen has gone black before it gives way to one that draws them. A
    /// scene that asks as it is made has them all made in its first frame, which is long anyway.
    void makeRoomAhead(std::vector<const Picture*> pictures) { roomAhead_ = std::move(pictures); }
    /// Null before the first.
    const Ref<Scene>& scene() const { return scene_; }

    /// Scales the game clock: timers, actions, particles and animations.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    Scheduler& gameTime() { return gameTime_; }
    Scheduler& realTime() { return realTime_; }

    /// Either of these holds every clock until it is undone.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isRunning() const { return animating_ && !paused_ && !ended_; }
    /// Asks the host to close the game. The captures drawn by then, and by the drawing after, are not let go
    /// of: their files are finished and handed over first, within a few seconds at the most.
    void end();
    bool hasEnded() const { return ended_; }

    /// Plays one frame, unless the director is held.
    void step();
    /// Draws the scene, and then reads the pixels of the captures asked for since the last drawing.
    void draw(Renderer& renderer);

    /// Saves the next drawn frame under `writablePath()`. The frame only reads its pixels: the file is
    /// written in the background, and `handler` is called on this thread in a later frame, once the file is
    /// whole under its name. Captures are handed over in the order in which they were asked for. `taken` is
    /// called in the drawing itself, once its pixels are read: what it shows stays out of the picture.
    void captureScreen(std::string fileName, CaptureHandler handler, std::function<void()> taken = {});
    /// Whether the next drawing is to be captured.
    bool wantsCapture() const { return !captures_.empty(); }
    /// By default the frame after a capture waits for its file, so that a game played faster than real time
    /// sees its handler in the same frame whatever the machine. A host that plays in real time turns this
    /// off, and each frame hands over only the files that are done.
    void setWaitsForCaptures(bool waits) { waitsForCaptures_ = waits; }

    /// Positions are in points; `finger` tells simultaneous touches apart.
    void touch(TouchPhase phase, Vec2 position, int finger = 0);
    /// A turn of the mouse wheel over a point; positive is away from the player.
    void scroll(Vec2 position, float notches);
    void releaseKey(KeyCode key);

private:
    struct Capture {
        std::string fileName;
        CaptureHandler handler;
        std::function<void()> taken;
    };
    /// Whether the scene that asked for a file still wants it, shared with the thread that writes it, and
    /// how far that thread has got.
    struct Claim {
        std::mutex mutex;
        std::condition_variable settled;
        bool wanted = true, begun = false, done = false;
    };
    /// A drawn capture, whose file is written in the background one at a time.
    struct Save {
        std::filesystem::path file;
        CaptureHandler handler;
        std::shared_ptr<const Image> picture;
        std::shared_ptr<Claim> claim = std::make_shared<Claim>();
        std::optional<Ahead<bool>> writing;
    };

    void endScene();
    /// Hands over the files that are whole, or all of them when frames wait for them.
    void deliverSaves();
    void startSaving(Save& save);
    /// Hands over every file, each as soon as it is whole; what is not by `deadline` is let go of.
    void finishSaves(Clock::time_point deadline);
    /// Takes the first save off the queue, starts the next and tells the first's outcome, if it has one.
    void handOverFirst(std::optional<bool> saved);
    /// The save's outcome, unless it was let go of for not being whole by `deadline`.
    static std::optional<bool> settle(Save& save, Clock::time_point deadline);

    Size winSize_;
    Scheduler gameTime_, realTime_;
    Ref<Scene> scene_;
    SceneFactory nextScene_;
    Touches touches_;
    std::vector<Capture> captures_;
    std::deque<Save> saves_;
    unsigned savesStarted_ = 0;
    std::optional<std::vector<const Picture*>> roomAhead_;
    float timeScale_ = 1;
    bool paused_ = false, animating_ = true, ended_ = false, waitsForCaptures_ = true;
    bool sceneIsNew_ = false; ///< Until it is first drawn.
};

} // namespace engine
