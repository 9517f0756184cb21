#pragma once

#include "engine/prelude.h"

// What a runner wears, rides and casts on the ground.
namespace tobbin::content {

// Both helmets are made to be instantiated turned -90 degrees about x, and then put on the head bone.
TemplatePtr HelmetTemplate();
TemplatePtr MagnetHelmetTemplate();

/// Carries JetpackParticles.
TemplatePtr JetpackTemplate();

/// Carries its three clips and the audio source of its engine.
TemplatePtr DeathRocketTemplate();

/// Carries "Chopper" and "Chopper_Idle" and the audio source of its rotor. It hovers above its root.
TemplatePtr HelicopterTemplate();

TemplatePtr ShadowTemplate();

} // namespace tobbin::content
