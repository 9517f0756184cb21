/*
 * Registers the models of the cast under resource paths, and takes still pictures of them for the
 * screens. Paths and templates are both derived from the same id, so a path built here leads to
 * the model that RegisterCast put there. Pictures render a template to a texture under a name of
 * their own.
 */
#include "content/cast/roster.h"

#include "content/cast/accessories.h"
#include "content/cast/characters/character_model.h"
#include "content/cast/clips/moves.h"
#include "content/cast/rides.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "game/player/character_costumes.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

constexpr float MidWave = 1; ///< Seconds into the first idle.

SpritePtr CharacterPicture(std::string_view kind, int id, int costume, Bounds frame, float time, glm::ivec2 pixels) {
    // The name leaves out frame, time and pixels, so each kind must keep to one setting of these.
    // A new framing needs a new kind.
    const std::string name = fmt::format("Cast/{}/{}/{}", id, costume, kind);
    return Resources::Shared(name, [&] {
        const auto pose = [=](Object& model) {
            CharacterCostumes::Wear(model, costume);
            // The first clip is the idle, so `time` counts from its start.
            PoseAt(model, CharacterClips().front(), time);
        };
        const Portrait portrait{
            .model = CharacterTemplate(id), .viewFrom{0.28f, 0.1f, 1}, .frame = frame, .pose = pose};
        return Sprite::FromTexture(Texture::FromModel(portrait, pixels.x, pixels.y), name);
    });
}

void Register(std::string path, std::function<TemplatePtr()> make) {
    Resources::Register<TemplatePtr>(std::move(path), std::move(make));
}

} // namespace

std::string CharacterPath(int id) {
    // Ids start at 0 but paths at 1: id 0 is "Pellidor 1".
    return fmt::format("Characters/New Characters/Pellidor {}", id + 1);
}

std::string BoardPath(int id) {
    return fmt::format("Hoverboards/Hoverboard {}", id + 1);
}

void RegisterCast() {
    // `id` is captured by value, since the maker can outlive the loop.
    for (int id = 0; id < CharacterId::Count; ++id) Register(CharacterPath(id), [id] { return CharacterTemplate(id); });
    for (int id = 0; id < BoardCount; ++id) Register(BoardPath(id), [id] { return BoardTemplate(id); });
    for (int id = 0; id < GliderCount; ++id) Register(GliderPath(id), [id] { return GliderTemplate(id); });
    Register("Powerups/Jetpack", JetpackTemplate);
}

SpritePtr CharacterFace(int id, int costume) {
    return CharacterPicture("Face", id, costume, Bounds::Around({0, 1.1f, 0}, {0.86f, 0.86f, 0.1f}), 0, {256, 256});
}

SpritePtr CharacterFigure(int id, int costume) {
    return CharacterPicture("Figure", id, costume, {}, MidWave, {384, 512});
}

SpritePtr BoardPicture(int id) {
    const std::string name = BoardPath(id) + "/Picture";
    return Resources::Shared(name, [&] {
        // A model of its own, under the picture's name, keeps this tilt out of the board that is
        // ridden.
        const TemplatePtr model =
            ModelTemplate(name, [id](const MeshBuilder& m) { DrawBoard(m.Rolled(40).Pitched(-62).Rolled(-20), id); });
        return Sprite::FromTexture(Texture::FromModel({.model = model, .viewFrom{0, 0, -1}}, 256, 256), name);
    });
}

} // namespace tobbin::content
