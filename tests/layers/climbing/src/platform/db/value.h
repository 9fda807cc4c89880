// A value header that reaches up into the shared services: the layer check must refuse it.
#pragma once

#include "shared/globals.h"
