// A tool writing its picture through the window's folder: the layer check refuses it.
#include "eval/heatmap.h"
#include "ui/picture_file.h"
