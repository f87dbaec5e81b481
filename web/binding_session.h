// The page's one editing session, shared by the binding's files: made by cn_start (binding.cpp),
// null before it.
#pragma once

#include <memory>

#include "session/editing_session.h"

namespace contournav::page {

std::unique_ptr<EditingSession>& PageSession();

}  // namespace contournav::page
