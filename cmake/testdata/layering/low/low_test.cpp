#include "low/base.hpp"
#include <string>
