#pragma once

#include "content/layouts/kit/widget.h"

namespace tobbin::content {

/// The logo and a bar over the whole parent. Its Level() shows the progress.
Widget AddLoadingScreen(Widget parent);

} // namespace tobbin::content
