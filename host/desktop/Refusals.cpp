/*
 * Turns a refusal into words for the player. wordsFor picks the text in three languages by kind,
 * and inPlayersLanguage chooses the language and fills in the refusal's parts by number. The
 * result still has the line feeds that suit a message box; onOneLine takes such a sentence and
 * joins its lines for the log.
 */
#include "host/desktop/Refusals.h"

#include "engine/text/TextLayout.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace vortanel::desktop {

LocalizedText wordsFor(engine::RefusalKind kind) {
    using enum engine::RefusalKind;
    // No default: a kind without words does not compile.
    switch (kind) {
    case AlreadyRunning:
        // The texts stand in the order Chinese, English, Japanese. Parts are filled in by number,
        // so each language has to use the same number for the same thing, though its sentence may
        // place it elsewhere.
        return {
            "游戏已经在运行，正在使用\n{0}\n中的存档。请回到那个窗口继续玩，或者先把它关掉。",
            "the game is already running on the save in this folder:\n{0}\nPlay on in that window, or close it "
            "first.",
            "ゲームはすでに起動しており、\n{0}\nのセーブデータを使っています。そちらのウィンドウで続けるか、"
            "先に閉じてください。"};
    // Part 0 is the folder and part 1 the reason, which stays in brackets within the sentence
    // instead of on a line of its own.
    case SaveFolderUnopenable:
        return {
            "无法打开存档文件夹\n{0}\n（{1}）。请确认它存在并且可以读取，或者用 --data-dir 另选一个文件夹。",
            "cannot open the save folder\n{0}\n({1}). Check that it is there and can be read, or choose "
            "another with --data-dir.",
            "セーブデータのフォルダー\n{0}\nを開けません（{1}）。フォルダーの存在と読み取り権限を確認するか、"
            "--data-dir で別のフォルダーを選んでください。"};
    case SaveInUse:
        return {
            "存档文件\n{0}\n正被另一个程序使用。请关闭那个程序，然后重新启动游戏。",
            "another program is using this save file:\n{0}\nClose that program, then start the game again.",
            "セーブデータのファイル\n{0}\nを別のプログラムが使っています。そのプログラムを閉じてから、"
            "もう一度起動してください。"};
    // The kind with the most parts: the save, why it did not open, and why it could not be
    // renamed. A text that used {3} would need the filling up in inPlayersLanguage raised as well.
    case SaveStuck:
        return {
            "无法打开存档\n{0}\n（{1}），也无法把它改名保留下来（{2}）。请确认存档文件夹可以写入，然后重新启动"
            "游戏。",
            "cannot open the save\n{0}\n({1}), nor rename it ({2}). Check that the save folder can be "
            "written to, then start again.",
            "セーブデータ\n{0}\nを開けず（{1}）、別名で残しておくこともできません（{2}）。"
            "セーブデータのフォルダーに書き込めるか確かめてから、もう一度起動してください。"};
    case PlayNotKept:
        return {
            "无法写入\n{0}\n中的存档，上次存档之后的进度没能保存下来。请确认磁盘还有空间、文件夹可以写入。",
            "progress since the last save was lost, as the save in\n{0}\ncannot be written. Check that the "
            "disk has room and the folder can be written to.",
            "{0}\nのセーブデータに書き込めず、前回のセーブ以降の進行は失われました。ディスクの空きと、"
            "フォルダーに書き込めるかを確かめてください。"};
    case PlayNotKeptInUse:
        return {
            "另一个程序占用着\n{0}\n中的存档，上次存档之后的进度没能保存下来。下次玩之前，请先关闭那个程序。",
            "progress since the last save was lost, as another program held the save in this folder:\n{0}\n"
            "Close that program before you play again.",
            "別のプログラムが\n{0}\nのセーブデータを使っていたため、前回のセーブ以降の進行は失われました。"
            "次に遊ぶ前に、そのプログラムを閉じてください。"};
    case NoHome:
        return {
            "找不到主文件夹。请设置 HOME，或者用 --data-dir 指定存档文件夹。",
            "there is no home folder: set HOME, or choose a folder for the save with --data-dir.",
            "ホームフォルダーがありません。HOME を設定するか、--data-dir でセーブデータのフォルダーを選んで"
            "ください。"};
    case NoAssets:
        return {
            "在以下两个文件夹中都找不到游戏的资源文件：\n{0}\n{1}\n请重新安装游戏。",
            "no assets in either of these folders:\n{0}\n{1}\nThe game's files are missing: install the game "
            "again.",
            "次のどちらのフォルダーにもゲームのデータがありません：\n{0}\n{1}\n"
            "ゲームをインストールし直してください。"};
    case NoDisplay:
        return {"无法打开显示（{0}）。请在图形桌面里启动游戏。",
                "cannot open a display ({0}). Start the game from a desktop.",
                "ディスプレイを開けません（{0}）。デスクトップからゲームを起動してください。"};
    case NoWindow:
        return {
            "无法打开 OpenGL ES 2 窗口（{0}）。请更新或安装显卡驱动。",
            "cannot open an OpenGL ES 2 window ({0}). Update or install the graphics driver.",
            "OpenGL ES 2 のウィンドウを開けません（{0}）。グラフィックドライバーを更新するか、インストールして"
            "ください。"};
    case NoShaders:
        return {
            "显卡驱动无法运行 OpenGL ES 2 着色器。请更新显卡驱动。",
            "the graphics driver cannot run OpenGL ES 2 shaders. Update the graphics driver.",
            "グラフィックドライバーが OpenGL ES 2 のシェーダーを実行できません。ドライバーを更新してください。"};
    // Leaves the switch for the words below, which have part 0 as their only detail.
    case Unexpected:
        break;
    }
    // And a kind from nowhere, which cannot be told better.
    return {"游戏遇到了意外的问题，无法继续：\n{0}\n请重新启动游戏；如果问题再次出现，请重新安装游戏。",
            "something unexpected went wrong, and the game cannot go on:\n{0}\nStart the game again, and if "
            "this happens again, install it again.",
            "思いがけない問題が起きて、ゲームを続けられません：\n{0}\nもう一度起動してください。"
            "また起きるときは、ゲームをインストールし直してください。"};
}

std::string inPlayersLanguage(const engine::Refusal& refusal) {
    // The store keeps its own copy of a pushed std::string, so the temporary empty ones below last
    // until the formatting.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& part : refusal.parts())
        arguments.push_back(part);
    // A refusal thrown with too few parts still says what it can.
    for (std::size_t missing = refusal.parts().size(); missing < 3; ++missing)
        arguments.push_back(std::string());
    // The parts go in as arguments after the language is chosen, so a brace in a folder's name is
    // plain text. vformat throws for a number without an argument, which the filling up to three
    // prevents: with one part, {1} and {2} become empty.
    return fmt::vformat(Localize::localize(wordsFor(refusal.kind())), arguments);
}

// With LF for a line feed, "folder:LF/saves" becomes "folder: /saves", while "：LF/saves", with the
// wide colon, becomes "：/saves".
std::string onOneLine(std::string_view sentence) {
    // Read by the letter around each line feed only: a part need not be UTF-8, and is kept as it is.
    const auto isWidePunctuation = [](std::string_view bytes) {
        const std::u32string letter = engine::decodeUtf8(bytes);
        return letter.size() == 1 &&
               ((letter[0] >= 0x3000 && letter[0] <= 0x303f) || (letter[0] >= 0xff00 && letter[0] <= 0xff65));
    };
    const auto letterBefore = [&](std::size_t at) {
        std::size_t begin = at;
        // Steps back over continuation bytes (10xxxxxx) to the byte that begins the letter: for EF
        // BC 9A, the wide colon, that is three steps. At the start of the sentence it stops with
        // nothing.
        while (begin > 0 && (sentence[--begin] & 0xc0) == 0x80) {
        }
        return sentence.substr(begin, at - begin);
    };
    // The leading ones of the first byte give the letter's length: EF is 11101111, so 3. ASCII has
    // none and counts as one byte, and substr shortens a letter that is cut off at the end.
    const auto letterAfter = [&](std::size_t at) {
        return at < sentence.size()
                   ? sentence.substr(at,
                                     std::max(1, std::countl_one(static_cast<unsigned char>(sentence[at]))))
                   : std::string_view();
    };
    std::string line;
    // A blank is also left out at either end and after another blank, so two line feeds in a row
    // give one.
    for (std::size_t i = 0; i < sentence.size(); ++i)
        if (sentence[i] != '\n')
            line += sentence[i];
        else if (!isWidePunctuation(letterBefore(i)) && !isWidePunctuation(letterAfter(i + 1)) &&
                 !line.empty() && !line.ends_with(' ') && i + 1 < sentence.size())
            line += ' ';
    return line;
}

} // namespace vortanel::desktop
