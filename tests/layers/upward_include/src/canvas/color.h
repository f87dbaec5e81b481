// The rendering layer's colour type, as far as the layer check needs it.
#pragma once
