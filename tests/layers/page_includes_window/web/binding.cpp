// The page's binding reaching into the window's folder for a picture: the layer check refuses it.
#include "ui/raster_image.h"
