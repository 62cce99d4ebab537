#include "host/desktop/Refusals.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <optional>
#include <vector>

namespace vortanel::desktop {
namespace {

constexpr Refusal known[] = {
    {"the game is already running on the save in {}",
     {"游戏已经在运行，正在使用 {} 中的存档。请回到那个窗口继续玩，或者先把它关掉。",
      "the game is already running on the save in {}. Play on in that window, or close it first.",
      "ゲームはすでに起動していて、{} のセーブデータを使っています。そちらのウィンドウで続けるか、先に閉じて"
      "ください。"}},
    {"cannot open the save folder {}: {}",
     {"无法打开存档文件夹 {}（{}）。请确认它存在并且可以读取，或者用 --data-dir 另选一个文件夹。",
      "cannot open the save folder {} ({}). Check that it is there and can be read, or choose another "
      "with --data-dir.",
      "セーブデータのフォルダー {} を開けません（{}）。フォルダーがあって読み取れるか確かめるか、--data-dir "
      "で別のフォルダーを選んでください。"}},
    {"cannot open the save ({}), nor set it aside ({})",
     {"无法打开存档（{}），也无法把它改名保留下来（{}）。请确认存档文件夹可以写入，然后重新启动游戏。",
      "cannot open the save ({}), nor set it aside ({}). Check that the save folder can be written to, "
      "then start again.",
      "セーブデータを開けず（{}）、別の名前に移しておくこともできません（{}）。"
      "セーブデータのフォルダーに書き込めるか確かめてから、もう一度起動してください。"}},
    {"the play since the last save could not be kept, as the save in {} cannot be written",
     {"无法写入 {} 中的存档，上次存档之后的进度没能保存下来。请确认磁盘还有空间、文件夹可以写入。",
      "the play since the last save could not be kept, as the save in {} cannot be written. Check that "
      "the disk has room and the folder can be written to.",
      "{} のセーブデータに書き込めず、前回のセーブ以降のプレイを残せませんでした。ディスクの空きと、"
      "フォルダーに書き込めるかを確かめてください。"}},
    {"there is no home folder: set HOME",
     {"找不到主文件夹。请设置 HOME，或者用 --data-dir 指定存档文件夹。",
      "there is no home folder: set HOME, or choose a folder for the save with --data-dir.",
      "ホームフォルダーがありません。HOME を設定するか、--data-dir でセーブデータのフォルダーを選んで"
      "ください。"}},
    {"no assets in {} or {}",
     {"在 {} 和 {} 中都找不到游戏的资源文件。请重新安装游戏。",
      "no assets in {} or {}: the game's files are missing. Install the game again.",
      "{} にも {} にもゲームのデータがありません。ゲームをインストールし直してください。"}},
    {"cannot open a display: {}",
     {"无法打开显示（{}）。请在图形桌面里启动游戏。",
      "cannot open a display ({}). Start the game from a desktop.",
      "ディスプレイを開けません（{}）。デスクトップからゲームを起動してください。"}},
    {"cannot open an OpenGL ES 2 window: {}",
     {"无法打开 OpenGL ES 2 窗口（{}）。请更新或安装显卡驱动。",
      "cannot open an OpenGL ES 2 window ({}). Update or install the graphics driver.",
      "OpenGL ES 2 のウィンドウを開けません（{}）。グラフィックドライバーを更新するか、インストールして"
      "ください。"}},
    {"the graphics driver cannot run OpenGL ES 2 shaders",
     {"显卡驱动无法运行 OpenGL ES 2 着色器。请更新显卡驱动。",
      "the graphics driver cannot run OpenGL ES 2 shaders. Update the graphics driver.",
      "グラフィックドライバーが OpenGL ES 2 のシェーダーを実行できません。ドライバーを更新してください。"}},
};

/// The parts that `sentence` fills into the "{}" of `thrown`, if it is that refusal.
std::optional<std::vector<std::string>> partsOf(std::string_view sentence, std::string_view thrown) {
    constexpr std::string_view gap = "{}";
    std::size_t split = thrown.find(gap);
    if (!sentence.starts_with(thrown.substr(0, split)))
        return std::nullopt;
    sentence.remove_prefix(std::min(split, thrown.size()));
    std::vector<std::string> parts;
    while (split != std::string_view::npos) {
        thrown.remove_prefix(split + gap.size());
        split = thrown.find(gap);
        const std::string_view next = thrown.substr(0, split);
        // The last part runs to the end of the sentence, any other to the first words that follow it.
        const std::size_t end =
            split == std::string_view::npos
                ? (sentence.ends_with(next) ? sentence.size() - next.size() : sentence.npos)
                : sentence.find(next);
        if (end == std::string_view::npos)
            return std::nullopt;
        parts.emplace_back(sentence.substr(0, end));
        sentence.remove_prefix(end + next.size());
    }
    if (!sentence.empty())
        return std::nullopt;
    return parts;
}

} // namespace

std::span<const Refusal> refusals() {
    return known;
}

std::string inPlayersLanguage(std::string_view sentence) {
    for (const Refusal& refusal : known)
        if (const auto parts = partsOf(sentence, refusal.thrown)) {
            fmt::dynamic_format_arg_store<fmt::format_context> arguments;
            for (const std::string& part : *parts)
                arguments.push_back(part);
            return fmt::vformat(Localize::localize(refusal.words), arguments);
        }
    return std::string(sentence);
}

} // namespace vortanel::desktop
