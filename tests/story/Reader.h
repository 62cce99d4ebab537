#pragma once

#include "Classes/app/Keys.h"
#include "Classes/story/EpisodeScene.h"
#include "tools/player/Player.h"

namespace vortanel {

/// Somebody who sits through one episode and taps whatever the story is waiting for.
class Reader : public Player {
public:
    using Player::Player;

    void open(int episodeNo, int storyNo = 0) {
        set(keys::episodeNo, episodeNo);
        set(keys::story, storyNo);
        launchInto<EpisodeScene>();
    }

    bool isInStory() const { return scene<EpisodeScene>() != nullptr; }
    EpisodeScene& story() const { return *scene<EpisodeScene>(); }
    std::string_view stepId() const {
        return isInStory() && story().currentStep() ? story().currentStep()->id : "";
    }

    /// Each stops in the frame in which it gets there, and throws when it never does.
    void readUntil(const std::function<bool()>& condition) {
        for (const double deadline = time() + 300; !waitUntil(condition, 0.3); readOn())
            if (time() > deadline)
                throw std::runtime_error("the story is stuck at " + std::string(stepId()));
    }
    void readTo(std::string_view id) {
        readUntil([&] { return stepId() == id; });
    }
    void readToMainScene() {
        readUntil([&] { return !isInStory(); });
    }
    /// Closes the chat unread.
    void skipChat() {
        readUntil([&] { return stepId().starts_with("onLime"); });
        wait(0.7);
        tap("line_close.png");
    }
    /// To the end card, with its buttons in full view.
    void readToEndCard() {
        readUntil([&] {
            return story().currentStep() && story().currentStep()->kind == StoryStepKind::EpisodeEnding;
        });
        waitUntil([&] { return find(restart).has_value(); });
        wait(9);
    }

    /// The texts given to the host's share dialog since the events were last taken.
    std::vector<std::string> takeSharedTexts() {
        std::vector<std::string> texts;
        for (const TimedEvent& event : takeEvents())
            if (event.kind == engine::EventKind::Host && event.name == "openTweetDialog")
                texts.push_back(std::get<std::string>(event.args.at(0)));
        return texts;
    }

    static constexpr std::string_view ok = "cm_alertBtn_ok.png", next = "lime_nextBtn.png",
                                      balloon = "epsode_fukidashi_btn.png", restart = "pause_resumeBtn.png",
                                      skip = "event_skipBtn.png";
};

} // namespace vortanel
