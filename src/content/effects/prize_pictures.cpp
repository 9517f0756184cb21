/*
 * Gives each prize its picture. Some faces reuse board and character pictures from the cast, while
 * the others are modelled in code and rendered to a 256-pixel sprite by PictureOf. A face without
 * a case in PrizePicture counts as coins.
 */
#include "content/cast/machines.h"
#include "content/cast/roster.h"
#include "content/effects/prizes.h"
#include "content/effects/treasure.h"
#include "content/kit/model.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

SpritePtr PictureOf(PrizeFace face, const Drawing& draw, Vec3 viewFrom = {0, 0.5f, 1}) {
    // The face's number is all that tells the names apart. Neither the drawing nor the view is
    // part of it, so a face must have just one of each.
    const std::string name = fmt::format("Prize {}", static_cast<int>(face));
    return Resources::Shared(name, [&] {
        const Portrait portrait{.model = ModelTemplate(name, draw), .viewFrom = viewFrom};
        return Sprite::FromTexture(Texture::FromModel(portrait, 256, 256), name);
    });
}

void DrawGems(const MeshBuilder& m) {
    DrawGem(m.At(0, 0, 0.3f), 0xff4fa8);
    for (const MeshBuilder& side : m.BothSides())
        DrawGem(side.At(0.35f, -0.12f, 0.5f).Rolled(-18).Scaled(0.42f), 0xc42ff0);
}

void DrawHelicopter(const MeshBuilder& m) {
    DrawHelicopterCabin(m);
    DrawHelicopterRotor(m);
}

} // namespace

SpritePtr PrizePicture(PrizeFace face) {
    switch (face) {
    case PrizeFace::Helmet: return BoardPicture(0);
    case PrizeFace::BonusBlast:
        return PictureOf(
            face, [](const MeshBuilder& m) { DrawRocket(m.Rolled(45).Turned(90).Pitched(-90)); }, Axis::Forward);
    case PrizeFace::Helicopter: return PictureOf(face, DrawHelicopter, {1, 0.35f, 1});
    case PrizeFace::Gems: return PictureOf(face, DrawGems, {0, 0.2f, 1});
    case PrizeFace::Pindle: return CharacterFace(CharacterId::Pindle);
    case PrizeFace::Mirelle: return CharacterFace(CharacterId::Mirelle);
    case PrizeFace::Tarquel: return CharacterFace(CharacterId::Tarquel);
    case PrizeFace::MirelleBike: return BoardPicture(1);
    case PrizeFace::PindleBike: return BoardPicture(2);
    case PrizeFace::TarquelBike: return BoardPicture(3);
    default: break;
    }
    // Coins1 gives 1, and the face two places after it gives 3. The coin faces must therefore be
    // consecutive in PrizeFace, and a new face of another kind needs a case above.
    const int size = static_cast<int>(face) - static_cast<int>(PrizeFace::Coins1) + 1;
    return PictureOf(face, [size](const MeshBuilder& m) { DrawCoins(m, size); });
}

} // namespace tobbin::content
