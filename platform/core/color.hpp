#pragma once

// The colour type lives with the other math value types.
#include "platform/core/math.hpp"
