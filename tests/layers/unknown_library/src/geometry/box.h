// A header of a folder that the layer graph does not list: its includes would go unchecked, so
// the check refuses the folder itself.
#pragma once
