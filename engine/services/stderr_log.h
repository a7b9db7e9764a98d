/*
 * A Log whose lines go to the process's standard error.
 */
#pragma once

#include "engine/services/log.h"

namespace engine {

class StderrLog : public Log {
public:
    void write(std::string_view line) override;
};

}  // namespace engine
