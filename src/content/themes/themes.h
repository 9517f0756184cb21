#pragma once

namespace tobbin::content {

/// Registers the eight environments, each with its sky, tiles and obstacle pack, at TobbinRunEnvironment::PathOf, and
/// the tiles and obstacles under the paths that the editor asks for.
void RegisterThemes();

} // namespace tobbin::content
