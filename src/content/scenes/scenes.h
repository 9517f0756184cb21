#pragma once

namespace tobbin::content {

void RegisterPreloaderScene();
void RegisterMainScene();

} // namespace tobbin::content
