#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;

// The typed key-value map behind every preference store: a key holds one
// value, and a read of a missing key or of the other type gives the default.
class PreferenceValues {
public:
    using Map = std::map<std::string, PreferenceValue, std::less<>>;

    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);

    const Map& all() const { return values_; }
    bool empty() const { return values_.empty(); }
    void clear() { values_.clear(); }

private:
    Map values_;
};

}  // namespace engine
