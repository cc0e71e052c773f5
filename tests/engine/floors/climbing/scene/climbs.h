// A fixture for the floor check: a scene header that reaches up to the director.
#pragma once

#include "engine/base/ref.h"
#include "engine/director/director.h"
