#pragma once

#include "engine/prelude.h"

// What a runner wears, rides and casts on the ground.
namespace tobbin::content {

// Both helmets are made to be instantiated turned -90 degrees about x, and then put on the head bone.
TemplatePtr HelmetTemplate();
TemplatePtr MagnetHelmetTemplate();

/// Carries JetpackParticles.
TemplatePtr JetpackTemplate();

/// Carries its three clips and an audio source, which loops `sound`.
TemplatePtr DeathRocketTemplate(AudioClipPtr sound = nullptr);

/// Carries "Chopper" and "Chopper_Idle" and an audio source, which loops `sound`. It hovers above its root.
TemplatePtr HelicopterTemplate(AudioClipPtr sound = nullptr);

TemplatePtr ShadowTemplate();

} // namespace tobbin::content
