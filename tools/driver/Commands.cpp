/*
 * Turns a line of text into an action on the game and a line of JSON. answerCommand() takes the
 * first word, finds it in the table and calls its handler, which reads its arguments from the same
 * Words and may add to the answer. Bad input is reported by throwing std::runtime_error, whose
 * text becomes the answer. Handlers read the line to its end before they act, so one with a word
 * too many runs no action.
 */
#include "tools/driver/Commands.h"

#include "tools/driver/Runner.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>

namespace vortanel {

const char* const commandSummary =
    R"(Reads one command a line and answers each with a line of JSON. Positions are points from the bottom left.
  set KEY int|float|double|string VALUE    get KEY
  launch    wait SECONDS    back    background    foreground SECONDS_AWAY
  down X Y    move X Y    up X Y    tap X Y
  video available N    video result N
  nodes    events    shot FILE.png)";

namespace {

using Json = nlohmann::ordered_json;

/// The words of a command, taken from the left. Whatever does not fit throws std::runtime_error.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line.substr(0, line.size() - line.ends_with('\r'))) {}

    std::string_view word() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        if (rest_.empty())
            throw std::runtime_error("too few words");
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(blanks));
        // Removes the word and just one blank after it, so text() keeps any others: if two blanks
        // follow `string` in a `set`, the stored value starts with a blank.
        rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
        return taken;
    }

    template <class T>
    T number() {
        const std::string_view text = word();
        T value{};
        const auto [end, failure] = std::from_chars(text.begin(), text.end(), value);
        // The whole word must be used up: as an int, "1.5" stops at the point and is refused, as
        // is a number too large for T.
        if (failure != std::errc() || end != text.end())
            throw std::runtime_error(fmt::format("bad number: {}", text));
        return value;
    }

    double numberWithin(double least, double greatest) {
        const auto value = number<double>();
        // The negation also refuses NaN, which from_chars() can read and which fails both
        // comparisons.
        if (!(value >= least && value <= greatest))
            throw std::runtime_error(fmt::format("{} is not from {} to {}", value, least, greatest));
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no such order.
    engine::Vec2 point() {
        return {static_cast<float>(numberWithin(-1e9, 1e9)), static_cast<float>(numberWithin(-1e9, 1e9))};
    }

    /// All that is left, blanks included.
    std::string text() { return std::string(std::exchange(rest_, {})); }

    /// Passes on the command's last argument, once it is sure that nothing follows.
    template <class T>
    T last(T argument) const {
        end();
        return argument;
    }

    void end() const {
        if (rest_.find_first_not_of(blanks) != std::string_view::npos)
            throw std::runtime_error("too many words");
    }

private:
    static constexpr std::string_view blanks = " \t";
    std::string_view rest_;
};

template <class... Types>
Json toJson(const std::variant<Types...>& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

engine::StoredValue readValue(Words& words) {
    const std::string_view type = words.word();
    if (type == "int")
        return words.number<std::int64_t>();
    if (type == "float")
        return words.number<float>();
    if (type == "double")
        return words.number<double>();
    if (type == "string")
        return words.text();
    throw std::runtime_error(fmt::format("unknown type: {}", type));
}

void set(Runner&, Words& words, Json&) {
    // The key is read in a statement of its own, since the order in which call arguments are
    // evaluated is not fixed and the value comes after it in the line.
    const std::string_view key = words.word();
    engine::store().setRaw(key, words.last(readValue(words)));
}

void get(Runner&, Words& words, Json& answer) {
    const auto value = engine::store().getRaw(words.last(words.word()));
    // A key without a value answers null, not an error.
    answer["value"] = value ? toJson(*value) : Json();
}

void video(Runner&, Words& words, Json&) {
    const std::string_view report = words.word();
    if (report != "available" && report != "result")
        throw std::runtime_error("video takes 'available' or 'result'");
    (report == "result" ? nativeMioCallbackComplete
                        : nativeMioCallbackCanShow)(words.last(words.number<int>()));
}

void nodes(Runner& game, Words& words, Json& answer) {
    // In the order of NodeInfo::Kind, whose values are the index; at() throws for a kind past the
    // end.
    constexpr std::array kindNames{"picture", "text", "animation"};
    words.end();
    answer["scene"] = game.sceneName();
    answer["timeScale"] = std::round(engine::director().timeScale() * 1e6) / 1e6;
    // Starts as an empty array, so that no nodes does not read as null. Other fields of the answer
    // belong above: an ordered_json object keeps its members in a vector, and adding one could
    // leave `list` dangling.
    Json& list = answer["nodes"] = Json::array();
    for (const NodeInfo& node : game.nodes()) {
        Json& entry = list.emplace_back(Json{{kindNames.at(static_cast<std::size_t>(node.kind)), node.name},
                                             {"x", node.center.x},
                                             {"y", node.center.y},
                                             {"w", node.size.width},
                                             {"h", node.size.height},
                                             {"opacity", node.opacity},
                                             {"touchable", node.touchable}});
        if (node.kind == NodeInfo::Kind::Text)
            entry["lines"] = node.lines;
    }
}

void events(Runner& game, Words& words, Json& answer) {
    constexpr std::array kindNames{"sound", "music", "host", "link", "missing"};
    words.end();
    Json& list = answer["events"] = Json::array();
    for (const TimedEvent& event : game.takeEvents()) {
        Json entry{{"t", event.time},
                   {"kind", kindNames.at(static_cast<std::size_t>(event.kind))},
                   {"name", event.name}};
        // A host call has `args` even when it passes none; another event gets the field only if it
        // has arguments.
        if (event.kind == engine::EventKind::Host)
            entry["args"] = Json::array();
        for (const engine::EventArg& argument : event.args)
            entry["args"].push_back(toJson(argument));
        list.push_back(std::move(entry));
    }
}

// Fits a member function without arguments to the table's signature, as touch() does for one that
// takes a point.
template <void (Runner::*action)()>
void plain(Runner& game, Words& words, Json&) {
    words.end();
    (game.*action)();
}

template <void (Runner::*action)(engine::Vec2)>
void touch(Runner& game, Words& words, Json&) {
    (game.*action)(words.last(words.point()));
}

void wait(Runner& game, Words& words, Json&) {
    game.wait(words.last(words.numberWithin(0, 1e9)));
}

/// A negative time away is a clock that was moved back.
void foreground(Runner& game, Words& words, Json&) {
    game.foreground(words.last(words.numberWithin(-1e12, 1e12)));
}

void shot(Runner& game, Words& words, Json&) {
    game.shot(words.text());
}

struct Command {
    void (*run)(Runner&, Words&, Json& answer);
    bool needsLaunch = true;
};

// Those marked false also work before the launch, so a save can be prepared with `set`.
const std::map<std::string_view, Command> commands{
    {"set", {set, false}},
    {"get", {get, false}},
    {"launch", {plain<&Runner::launch>, false}},
    {"wait", {wait}},
    {"back", {plain<&Runner::back>}},
    {"background", {plain<&Runner::background>}},
    {"foreground", {foreground}},
    {"down", {touch<&Runner::down>}},
    {"move", {touch<&Runner::move>}},
    {"up", {touch<&Runner::up>}},
    {"tap", {touch<&Runner::tap>}},
    {"video", {video, false}},
    {"nodes", {nodes}},
    {"events", {events, false}},
    {"shot", {shot}},
};

} // namespace

std::string answerCommand(Runner& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string_view name = words.word();
        const auto command = commands.find(name);
        if (command == commands.end())
            throw std::runtime_error(fmt::format("unknown command: {}", name));
        if (command->second.needsLaunch && !game.isLaunched())
            throw std::runtime_error("the game is not launched");
        command->second.run(game, words, answer);
    } catch (const std::runtime_error& error) {
        // Replaces the whole answer, so neither `ok` nor a half-filled list is left beside the
        // error.
        answer = {{"error", error.what()}};
    }
    // No frame may follow for a long time, and what the command changed should still be saved.
    engine::store().endFrame();
    // Text in the answer need not be valid UTF-8; replacing the bad bytes keeps dump() from
    // throwing. Line breaks within strings are escaped, so the answer stays on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vortanel
