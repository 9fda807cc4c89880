// The error trap of the chart's handlers: a failure ends in the standard
// error message and the handler returns; the nurse can try again.
#pragma once

#include "shared/errors.h"

#include <exception>

namespace chart {

template <class Body>
void trapped(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Show_Error(error);
    }
}

}  // namespace chart
