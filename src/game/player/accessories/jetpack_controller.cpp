/*
 * Attaches a jetpack model to the character's bone and switches it against the cape. Setup loads
 * and places the model hidden; ShowJetpack and HideJetpack both go through Wear, and Jump lights
 * the flames found on the model.
 */
#include "game/player/accessories/jetpack_controller.h"

#include "engine/resources/resources.h"
#include "game/player/run_context.h"

namespace tobbin {
namespace {

constexpr std::string_view JetpackPath = "Powerups/Jetpack";
constexpr std::string_view BroadBackedModels[] = {"Wrestler", "Robot", "Iron Avenger", "Monkey", "Clown"};

} // namespace

void JetpackController::Setup() {
    const auto model = Resources::Load<TemplatePtr>(JetpackPath);
    // Without the model, m_flames stays unset and Jump does nothing.
    if (!model) {
        Log::Error(" Issue loading SceneObject from path: {}", JetpackPath);
        return;
    }
    // The object's name must match an entry exactly. A match moves the pack from 0.06 to 0.12
    // along z.
    const bool isBroad = std::ranges::count(BroadBackedModels, Self().Name()) > 0;
    m_jetpack = Instantiate(model, JetpackBone);
    m_jetpack->SetLocalPosition({-0.037f, 0.149f, isBroad ? 0.12f : 0.06f});
    m_jetpack->SetLocalRotation({});
    m_jetpack->SetActive(false);
    m_flames = m_jetpack->Get<JetpackParticles>();
}

void JetpackController::ShowJetpack() {
    Wear(true);
}

void JetpackController::HideJetpack() {
    Wear(false);
}

void JetpackController::Wear(bool worn) {
    m_isActive = worn;
    ShowIfPresent(Cape, !worn);
    ShowIfPresent(m_jetpack, worn);
}

void JetpackController::Jump() {
    if (!m_flames) return;
    m_flames->LeftFlame->SetActive(true);
    m_flames->RightFlame->SetActive(true);
}

} // namespace tobbin
