#include "desktop/store_notice.h"

namespace desktop {
namespace {

// The path with a break opportunity (a zero-width space) after each separator and punctuation
// mark, so that a long path wraps inside the card.
std::string breakable(const std::filesystem::path& path)
{
    std::string out;
    for (char c : path.string()) {
        out += c;
        if (c == '/' || c == '.' || c == '-' || c == '_') out += "\u200b";
    }
    return out;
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
                    "壊れたファイルは消さずに、次の場所に残してあります。\n" + breakable(status.movedTo),
                    "OK", "", ""};
    case Kind::readOnly:
        return Card{"進み具合を保存できません",
                    "保存先のファイルに書き込めません。このまま遊べますが、今回の進み具合は保存されません。\n" +
                        breakable(status.file),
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

}  // namespace desktop
