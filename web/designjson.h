// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/formdesign.h"

#include <string>

namespace web
{

// The form's design as the page builds it: one JSON object, rows in design order.
std::string designJson(const runtime::FormDesign &design);

} // namespace web
