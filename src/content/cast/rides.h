#pragma once

#include "content/kit/model.h"

namespace tobbin::content {

/// Its top is at its root's height. It carries its half of the rider's clips, and "SelectScreenIdle".
TemplatePtr BoardTemplate(int id);
void DrawBoard(const MeshBuilder& m, int id);

/// Drawn from the feet of the character who hangs under it.
TemplatePtr GliderTemplate(int id);

} // namespace tobbin::content
