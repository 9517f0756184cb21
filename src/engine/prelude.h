/*
 * Bundles the core, routine, scene and platform headers for behaviour code and merely declares the
 * component and UI classes below, so code that uses the members of one of those must also include
 * the header that defines it.
 */
#pragma once

// What nearly every behaviour needs.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/resources/handles.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "platform/log.h"
#include "platform/random.h"

namespace tobbin {

class Animation;
class Animator;
class AudioSource;
class BoxCollider;
class Camera;
class MeshRenderer;
class ParticleSystem;
class Tween;

namespace ui {
class Button;
class Canvas;
class GridLayout;
class Group;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class StackLayout;
class Text;
} // namespace ui

} // namespace tobbin
