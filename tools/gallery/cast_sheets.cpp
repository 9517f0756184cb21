/*
 * Fills contact sheets with characters, animation strips, equipment, prizes, houses and effects.
 * The three functions outside the unnamed namespace open sheets through Studio::Sheet, and the
 * helpers run inside its callback, where each picture is appended to the studio's list. Loop order
 * therefore decides where a picture lands in the grid, and several column counts are chosen to
 * match it. Single models go through ShootModel, which clears the stage itself; scenes and
 * canvases are built on a stage cleared first and then shot with ShootScene.
 */
#include "studio.h"

#include "content/cast/accessories.h"
#include "content/cast/characters/character_model.h"
#include "content/cast/clips/moves.h"
#include "content/cast/rides.h"
#include "content/cast/roster.h"
#include "content/effects/chests.h"
#include "content/effects/effects.h"
#include "content/effects/prizes.h"
#include "content/houses/houses.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sky.h"
#include "engine/ui/ui.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/accessories/jetpack_controller.h"
#include "game/player/character_costumes.h"

#include <fmt/core.h>

namespace tobbin {

using namespace content;

namespace {

// Directions from the model towards the camera, not positions. ShootModel normalizes them and
// works out the distance from the model's bounds, so their lengths do not matter.
constexpr Vec3 FromFront{0.35f, 0.15f, 1}, FromBehind{0.15f, 0.5f, -1}, FromSide{1, 0.2f, -0.35f};
constexpr Viewpoint MenuView{{7.55f, 2.9f, 9}, {-12.3f, 0.65f, 9.87f}};
constexpr Viewpoint RunView{{0, 2.65f, -4.4f}, {0, 1.4f, 0.6f}, 60};
constexpr int StripFrames = 8;

void Freeze(Object& model, std::string_view clip, float share) {
    Animation& animation = *model.Get<Animation>();
    animation.SetEnabled(false);
    if (const Ref<AnimationState> state = animation.State(clip)) PoseAt(model, state->clip, share * state->Length());
}

void ShootCharacters(Studio& studio, Vec3 from, std::string_view clip) {
    for (int id = 0; id < CharacterId::Count; ++id) {
        for (int costume = 0; costume < Roster[id].costumes; ++costume) {
            studio.ShootModel(CharacterTemplate(id), Roster[id].name, from, [&](Object& model) {
                CharacterCostumes::Wear(model, costume);
                Freeze(model, clip, 0.25f);
            });
        }
    }
}

void ShootStrips(Studio& studio, const std::string& name, const std::vector<Move>& moves, bool onBoard) {
    studio.Sheet("clips-" + name, StripFrames, [&] {
        for (const Move& move : moves) {
            for (int frame = 0; frame < StripFrames; ++frame) {
                // A looping move ends where it begins, so its frames are eighths, from 0 to 7/8,
                // and the first pose is not shown twice. Other moves are cut into sevenths, so the
                // eighth frame is the very end of the clip.
                const float share = static_cast<float>(frame) / (move.loops ? StripFrames : StripFrames - 1);
                studio.ShootModel(CharacterTemplate(CharacterId::Sophie), move.name, FromSide, [&](Object& model) {
                    Freeze(model, move.name, share);
                    // The board becomes a child of the character and is posed at the same share of
                    // the clip of the same name, so the two stay in step. Being added within the
                    // pose callback, it also counts towards the bounds that frame the picture.
                    if (onBoard) Freeze(Instantiate(BoardTemplate(0), model), move.name, share);
                });
            }
        }
    });
}

void ShootEquipment(Studio& studio) {
    for (int id = 0; id < BoardCount; ++id) studio.ShootModel(BoardTemplate(id), BoardNames[id], {0.7f, 1, -1});
    for (int id = 0; id < GliderCount; ++id) studio.ShootModel(GliderTemplate(id), {}, FromBehind);
    for (const TemplatePtr& model : {DeathRocketTemplate(), HelicopterTemplate(), ShadowTemplate()}) {
        studio.ShootModel(model, model->name, {1, 0.4f, 0.6f});
    }
    for (const TemplatePtr& helmet : {HelmetTemplate(), MagnetHelmetTemplate()}) {
        for (const Vec3& from : {FromFront, FromBehind}) {
            studio.ShootModel(CharacterTemplate(CharacterId::Sophie), helmet->name, from, [&](Object& model) {
                const HelmetController& head = *model.Get<HelmetController>();
                head.HatHair->SetActive(false);
                Instantiate(helmet, head.HelmetBone).SetLocalEulerAngles({-90, 0, 0});
                model.Get<JetpackController>()->Setup();
                model.Get<JetpackController>()->ShowJetpack();
            });
        }
    }
}

/// Shoots what `build` puts on a canvas after each of the waits.
void ShootCanvas(Studio& studio, const std::function<void(Object&)>& build, const std::vector<float>& waits = {0}) {
    // The waits add up, as nothing is reset between the pictures: {0.4, 1.7} shoots at about 0.4
    // and 2.1 seconds.
    studio.ClearStage();
    Object& canvas = Object::Create("Canvas");
    canvas.Add<ui::Canvas>();
    build(canvas);
    for (const float seconds : waits) studio.ShootScene(RunView, nullptr, seconds);
    // The canvas is not a child of the stage, so ClearStage would leave it lying over later
    // pictures.
    canvas.Destroy();
}

void ShootPictures(Studio& studio, const std::vector<SpritePtr>& pictures, int columns) {
    ShootCanvas(studio, [&](Object& canvas) {
        const float cell = ui::Canvas::DesignSize.x / static_cast<float>(columns);
        // Places count from the middle of the canvas with y upwards, and this is the centre of the
        // top left cell. On a canvas 800 wide, four columns give cells of 200 and a first x of
        // -300. Picture 5 then goes to column 1 of row 1, one cell right and one down.
        const Vec2 first{(cell - ui::Canvas::DesignSize.x) / 2, (ui::Canvas::DesignSize.y - cell) / 2};
        for (int i = 0; i < std::ssize(pictures); ++i) {
            const Vec2 place = first + cell * Vec2(i % columns, -(i / columns));
            ui::AddRect(canvas, "Picture", Vec2(cell), place).Self().Add<ui::Image>(pictures[i]).preserveAspect = true;
        }
    });
}

void ShootPrizes(Studio& studio) {
    std::vector<SpritePtr> pictures;
    for (int face = 0; face < static_cast<int>(PrizeFace::Count); ++face)
        pictures.push_back(PrizePicture(PrizeFace(face)));
    for (const ChestLook look : {ChestLook::Free, ChestLook::Standard, ChestLook::Premium}) {
        pictures.push_back(ChestPicture(look));
    }
    ShootPictures(studio, pictures, 4);
    ShootCanvas(studio,
                [](Object& canvas) {
                    AddStarburst(canvas, 900, {0, 200});
                    AddPrizeWheel(canvas, {0, 200});
                    AddMysteryCard(ui::AddRect(canvas, "Holder", {}, {-150, -300}).Self(), "Card");
                    AddMysteryCard(ui::AddRect(canvas, "Holder", {}, {130, -300}).Self(), "Card")
                        .card.Get<Animation>()
                        ->Play("Rotate");
                },
                {1});
}

} // namespace

void ShootCast(Studio& studio) {
    studio.Sheet("cast-front", 7, [&] { ShootCharacters(studio, FromFront, "Idle_Inter1"); });
    studio.Sheet("cast-behind", 7, [&] { ShootCharacters(studio, FromBehind, "Running_Run"); });
    studio.Sheet("cast-equipment", 7, [&] { ShootEquipment(studio); });
    // Two pages, so Tiled narrows the sheet to two columns.
    studio.Sheet("cast-portraits", 3, [&] {
        for (const auto picture : {CharacterFace, CharacterFigure}) {
            std::vector<SpritePtr> pictures;
            for (int id = 0; id < CharacterId::Count; ++id) pictures.push_back(picture(id, 0));
            ShootPictures(studio, pictures, 4);
        }
    });
    ShootStrips(studio, "idle", IdleMoves(), false);
    ShootStrips(studio, "running", RunningMoves(), false);
    ShootStrips(studio, "crash", CrashMoves(), false);
    ShootStrips(studio, "board", BoardMoves(), true);
}

void ShootHouses(Studio& studio) {
    const SkyPtr sky = std::make_shared<Sky>();
    studio.Sheet("houses", static_cast<int>(Houses.size()), [&] {
        for (int house = 0; house < std::ssize(Houses); ++house) {
            for (const HouseStage& stage : BuildHouseModel(studio.ClearStage(), house))
                stage.animator->Play(HouseStepStates.back(), 1);
            studio.ShootScene(MenuView, sky);
        }
    });
    studio.Sheet("house-steps", static_cast<int>(Houses.size()), [&] {
        for (int house = 0; house < std::ssize(Houses); ++house) {
            std::vector<SpritePtr> pictures;
            // One row per upgrade: were HouseSteps 5, step 7 would be step 2 of upgrade 1. The
            // rows come out full, so the showcase starts a row of its own.
            for (int step = 0; step < Houses[house].upgrades * HouseSteps; ++step) {
                pictures.push_back(HouseStepPicture(house, step / HouseSteps, step % HouseSteps));
            }
            pictures.push_back(HouseShowcase(house));
            ShootPictures(studio, pictures, HouseSteps);
        }
    });
}

void ShootEffects(Studio& studio) {
    studio.Sheet("effects", 7, [&] {
        for (int kind = 0; kind < static_cast<int>(Effect::Count); ++kind) {
            const auto effect = static_cast<Effect>(kind);
            const auto setOff = [&](Object& parent) {
                Object& copy = AddEffect(parent, effect);
                copy.SetActive(true);
                copy.GetInChildren<ParticleSystem>()->Play();
            };
            if (effect == Effect::Confetti) {
                ShootCanvas(studio, setOff, {0.6f});
                continue;
            }
            Object& stage = studio.ClearStage();
            Instantiate(CharacterTemplate(CharacterId::Leon), stage);
            // Camera smoke is put where the camera of RunView stands; the other effects sit half a
            // unit above the stage's origin.
            Object& holder =
                stage.AddChild("Effect", effect == Effect::CameraSmoke ? RunView.position : Vec3(0, 0.5f, 0));
            setOff(holder);
            studio.ShootScene(RunView, nullptr, 0.18f);
        }
    });
    studio.Sheet("chest-openings", 6, [&] {
        for (const ChestLook look : {ChestLook::Free, ChestLook::Standard, ChestLook::Premium}) {
            // Six waits fill one row of the six columns, at roughly 0.4, 2.1, 4.1, 4.4, 4.8 and 6
            // seconds after the chest is added.
            ShootCanvas(studio, [&](Object& canvas) { Instantiate(ChestOpening(look), canvas); },
                        {0.4f, 1.7f, 2, 0.3f, 0.4f, 1.2f});
        }
    });
    studio.Sheet("prizes", 2, [&] { ShootPrizes(studio); });
}

} // namespace tobbin
