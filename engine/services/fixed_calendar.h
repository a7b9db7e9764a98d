#pragma once

#include "engine/services/calendar.h"

namespace engine {

// A date that a test sets.
class FixedCalendar : public Calendar {
public:
    explicit FixedCalendar(Date date = {2024, 1, 1}) : date_(date) {}

    Date today() const override { return date_; }
    void set(Date date) { date_ = date; }

private:
    Date date_;
};

}  // namespace engine
