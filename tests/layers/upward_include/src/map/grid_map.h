// A model header that names the rendering layer's colour type: what the layer check refuses.
#pragma once

#include "canvas/color.h"
