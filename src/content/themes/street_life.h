#pragma once

#include "engine/resources/handles.h"

#include <vector>

// Templates for the scene's own scenery components.
namespace tobbin::content {

TemplatePtr TrashDumperTemplate();
std::vector<TemplatePtr> TrashItemTemplates();
std::vector<TemplatePtr> CloudTemplates();

} // namespace tobbin::content
