// A session header that reaches into a tool: the layer check must refuse it.
#pragma once
#include "eval/route_eval.h"
