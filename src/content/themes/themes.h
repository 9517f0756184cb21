#pragma once

namespace tobbin::content {

/// Registers the eight environments, each with its sky, tiles and obstacle pack, at TobbinRunEnvironment::PathOf.
void RegisterThemes();

} // namespace tobbin::content
