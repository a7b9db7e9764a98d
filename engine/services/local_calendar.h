#pragma once

#include "engine/services/calendar.h"

namespace engine {

// The date by the system clock in the local time zone.
class LocalCalendar : public Calendar {
public:
    Date today() const override;
};

}  // namespace engine
