// A header of the window's folder, the target of the refused include of the page.
#pragma once
