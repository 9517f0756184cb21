#pragma once

#include <memory>

namespace tobbin {

// Resources are built once and shared. Only materials change after that.
struct AnimationClip;
struct AudioClip;
struct Material;
class Mesh;
struct Sky;
struct Sprite;
struct Template;
class Texture;

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using SkyPtr = std::shared_ptr<const Sky>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TemplatePtr = std::shared_ptr<const Template>;
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace tobbin
