#pragma once

namespace engine {

struct Date {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31

    friend bool operator==(const Date&, const Date&) = default;
};

class Calendar {
public:
    virtual ~Calendar() = default;
    // Today's local date, all three parts from one reading of the clock.
    virtual Date today() const = 0;
};

}  // namespace engine
