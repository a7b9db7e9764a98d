/*
 * Turns a std::exception thrown by the opener into an empty store and a card, so a failed opening
 * does not stop the caller.
 */
#include "desktop/opened_store.h"

#include <exception>
#include <ostream>

#include "desktop/store_notice.h"
#include "engine/services/memory_preferences.h"

namespace desktop {

OpenedStore openStore(const StoreOpener& open, const std::filesystem::path& file, std::ostream& err)
{
    try {
        return {open(), std::nullopt};
    } catch (const std::exception& error) {
        err << "lexigrid: " << error.what() << "\n";
        return {std::make_unique<engine::MemoryPreferences>(), storeRefusal(error, file)};
    }
}

}  // namespace desktop
