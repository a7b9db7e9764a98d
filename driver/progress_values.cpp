/*
 * Reads each progress value with the getter for its key's type; slot i belongs to
 * progressKeys()[i], so that list must cover every slot.
 */
#include "driver/progress_values.h"

#include "driver/key_formats.h"

namespace driver {

ProgressValues progressValues(const engine::Preferences& prefs)
{
    ProgressValues values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ProgressKey& key = progressKeys()[i];
        if (key.type == ValueType::integer) {
            values[i] = prefs.getInt(key.key);
        } else {
            values[i] = prefs.getString(key.key);
        }
    }
    return values;
}

}  // namespace driver
