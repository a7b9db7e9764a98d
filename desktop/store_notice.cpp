#include "desktop/store_notice.h"

#include <algorithm>

#include "engine/services/store_open_error.h"

namespace desktop {
namespace {

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The text with its middle left out when it is longer than `bytes`, so that it stays within the
// card; cut between whole UTF-8 characters, and keeping more of the end, which names the file or
// the reason.
std::string shortened(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes) return text;
    std::size_t head = bytes / 3;
    while (head > 0 && !startsCharacter(text[head])) --head;
    std::size_t tail = text.size() - (bytes - head);
    while (tail < text.size() && !startsCharacter(text[tail])) ++tail;
    return text.substr(0, head) + "…" + text.substr(tail);
}

// The message with each long word (a path, say) shortened, so that the words around it stay.
std::string withShortWords(const std::string& message, std::size_t wordBytes)
{
    std::string out;
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t end = std::min(message.find(' ', start), message.size());
        out += shortened(message.substr(start, end - start), wordBytes);
        if (end < message.size()) out += ' ';
        start = end + 1;
    }
    return out;
}

// The text (a path, say), shortened to `bytes`, with a break opportunity (a zero-width space)
// after each separator and punctuation mark, and between the characters of a long run without
// one, so that it wraps inside the card.
std::string breakable(const std::string& text, std::size_t bytes)
{
    constexpr std::size_t longRun = 16;
    std::string out;
    std::size_t run = 0;
    for (char c : shortened(text, bytes)) {
        if (run >= longRun && startsCharacter(c)) out += "\u200b";
        out += c;
        ++run;
        if (c == ' ') run = 0;
        if (c == '/' || c == '.' || c == '-' || c == '_') {
            out += "\u200b";
            run = 0;
        }
    }
    return out;
}

// How many bytes of a path or an error message a card shows whole (longer ones lose their
// middle); a refusal leaves room for its reason.
constexpr std::size_t pathBytes = 120;
constexpr std::size_t refusedPathBytes = 80;
constexpr std::size_t errorBytes = 80;
constexpr std::size_t errorWordBytes = 20;

std::string refusalReason(const engine::StoreOpenError* known, const std::exception& error)
{
    using Cause = engine::StoreOpenError::Cause;
    switch (known ? known->cause() : Cause::other) {
    case Cause::noPermission:
        return "保存先のファイルやフォルダーを読み書きする権限がありません。";
    case Cause::readOnlyPlace:
        return "保存先のフォルダーは読み取り専用で、書き込めません。";
    case Cause::diskFull:
        return "ディスクの空き容量が足りません。";
    case Cause::pathTooLong:
        return "保存先のパスが長すぎます。";
    case Cause::noDescriptors:
        return "開いているファイルが多すぎて、これ以上開けません。";
    case Cause::other:
        break;
    }
    const std::string detail = breakable(withShortWords(error.what(), errorWordBytes), errorBytes);
    return "予期しないエラーが起きました（" + detail + "）。";
}

}  // namespace

std::optional<Card> storeNotice(const engine::PreferenceStatus& status)
{
    using Kind = engine::PreferenceStatus::Kind;
    switch (status.kind) {
    case Kind::fresh:
    case Kind::opened:
        return std::nullopt;
    case Kind::damagedMovedAside:
        return Card{"保存データが壊れていました",
                    "これまでの進み具合を読み込めなかったため、最初から始めます。\n"
                    "壊れたファイルは消さずに、次の場所に残してあります。\n" +
                        breakable(status.movedTo.string(), pathBytes),
                    "OK", "", ""};
    case Kind::damagedLogCopiedAside:
        return Card{"保存データが一部壊れていました",
                    "読み込めたところまでの進み具合で続けます。\n"
                    "壊れる前のファイルは消さずに、次の場所に残してあります。\n" +
                        breakable(status.movedTo.string(), pathBytes),
                    "OK", "", ""};
    case Kind::readOnly:
        return Card{"進み具合を保存できません",
                    "保存先のファイルに書き込めません。このまま遊べますが、今回の進み具合は保存されません。\n" +
                        breakable(status.file.string(), pathBytes),
                    "OK", "", ""};
    case Kind::lockedByAnotherInstance:
        break;
    }
    return Card{"LexiGrid は起動中です",
                "同じ保存データを使う LexiGrid が、ほかのウィンドウで動いています。そちらのウィンドウで遊んでください。",
                "終了", "", ""};
}

bool refusesToRun(const engine::PreferenceStatus& status)
{
    return status.kind == engine::PreferenceStatus::Kind::lockedByAnotherInstance;
}

Card storeRefusal(const std::exception& error, const std::filesystem::path& file)
{
    const auto* known = dynamic_cast<const engine::StoreOpenError*>(&error);
    const std::filesystem::path& named = known && !known->file().empty() ? known->file() : file;
    return Card{"保存データを開けません",
                refusalReason(known, error) + "\nこのため、ゲームを始められません。\n" +
                    breakable(named.string(), refusedPathBytes),
                "終了", "", ""};
}

Toast savingToast(bool failing)
{
    if (failing) {
        return {"進み具合を保存できません",
                "保存先に書き込めません。\nいま終了すると、ここまでの進み具合が失われます。"};
    }
    return {"保存できるようになりました", "ここまでの進み具合は保存されています。"};
}

}  // namespace desktop
