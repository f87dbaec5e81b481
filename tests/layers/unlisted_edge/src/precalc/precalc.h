// The pre-calculation's header, the target of the refused include beside it.
#pragma once
